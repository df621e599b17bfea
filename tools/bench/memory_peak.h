#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace pellivant {

/// The most memory that the process has held, found by reading what it holds now a couple of thousand times a second.
/// The system's own high-water mark is kept from counters that each processor updates in batches, and it can be a
/// mebibyte or two below the truth: more than the difference between two rounds that it is meant to tell.
class MemoryPeak {
public:
    MemoryPeak() : statm_(open("/proc/self/statm", O_RDONLY | O_CLOEXEC)), sampler_([this] { sample(); }) {}
    MemoryPeak(const MemoryPeak&) = delete;
    MemoryPeak& operator=(const MemoryPeak&) = delete;
    ~MemoryPeak() {
        stopping_ = true;
        sampler_.join();
        if (statm_ >= 0)
            close(statm_);
    }

    double inMiB() const {
        if (const long pages = mostPages_; pages > 0)
            return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
        rusage usage{}; // where the process cannot read its own size
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<double>(usage.ru_maxrss) / 1024;
    }

private:
    /// Resident pages, or 0 if they cannot be read. Read without the heap, which the game's own memory is measured in.
    long residentPages() const {
        std::array<char, 64> text{};
        const ssize_t read = statm_ < 0 ? -1 : pread(statm_, text.data(), text.size() - 1, 0);
        if (read <= 0)
            return 0;
        char* end = nullptr;
        std::strtol(text.data(), &end, 10); // the size, and then what of it is resident
        return std::strtol(end, nullptr, 10);
    }

    void sample() {
        while (!stopping_) {
            if (const long pages = residentPages(); pages > mostPages_)
                mostPages_ = pages;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    int statm_; ///< of the file that tells what the process holds
    std::atomic<long> mostPages_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread sampler_; ///< last, so that it starts once all else is ready
};

} // namespace pellivant
