#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace pellivant {

/// What the process holds in memory that only it can fill, such as its heap and its pictures' pixels: what a player's
/// system cannot simply drop and read again from a file, as it can the code. In bytes, 0 where the system does not
/// tell. It reads a file that is opened once, and takes nothing from the heap, so that it may be asked very often.
inline std::size_t anonymousMemory() {
    static const int statm = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); // what the file counts in
    std::array<char, 96> text{};
    if (statm < 0 || pread(statm, text.data(), text.size() - 1, 0) <= 0)
        return 0;
    char* field = text.data();
    std::strtoul(field, &field, 10); // the size of what is mapped
    const std::size_t resident = std::strtoul(field, &field, 10);
    const std::size_t shared = std::strtoul(field, nullptr, 10); // the pages of files, and memory shared with others
    return resident > shared ? (resident - shared) * page : 0;
}

/// The most anonymous memory that the process has held, found by reading what it holds now a couple of thousand times
/// a second. The system keeps no high-water mark of that alone, and its mark of all that the process holds is kept from
/// counters that each processor updates in batches: a mebibyte or two below the truth, more than the difference
/// between two rounds that it is meant to tell.
class MemoryPeak {
public:
    MemoryPeak() {
        if (anonymousMemory() == 0)
            throw std::runtime_error("the system does not tell what the process holds in memory");
        sampler_ = std::thread([this] { sample(); });
    }
    MemoryPeak(const MemoryPeak&) = delete;
    MemoryPeak& operator=(const MemoryPeak&) = delete;
    ~MemoryPeak() {
        stopping_ = true;
        sampler_.join();
    }

    double inMiB() const { return static_cast<double>(mostBytes_) / (1024.0 * 1024.0); }

private:
    void sample() {
        while (!stopping_) {
            if (const std::size_t bytes = anonymousMemory(); bytes > mostBytes_)
                mostBytes_ = bytes;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    std::atomic<std::size_t> mostBytes_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread sampler_;
};

} // namespace pellivant
