#pragma once

#include <unistd.h>

namespace pellivant {

/// Owns a file descriptor. A negative number is that of a call that failed, and whatever is tried with it fails too.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0)
            ::close(number_);
    }

    int number() const { return number_; }

private:
    int number_;
};

} // namespace pellivant
