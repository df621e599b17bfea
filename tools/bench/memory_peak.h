#pragma once

#include "platform/memory.h"

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>

namespace pellivant {

/// The most memory that the process has held, found by reading what it holds now a couple of thousand times a second.
/// The system's own high-water mark is kept from counters that each processor updates in batches, and it can be a
/// mebibyte or two below the truth: more than the difference between two rounds that it is meant to tell.
class MemoryPeak {
public:
    MemoryPeak() : sampler_([this] { sample(); }) {}
    MemoryPeak(const MemoryPeak&) = delete;
    MemoryPeak& operator=(const MemoryPeak&) = delete;
    ~MemoryPeak() {
        stopping_ = true;
        sampler_.join();
    }

    double inMiB() const {
        if (const std::size_t bytes = mostBytes_; bytes > 0)
            return static_cast<double>(bytes) / (1024.0 * 1024.0);
        rusage usage{}; // where the process cannot read its own size
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<double>(usage.ru_maxrss) / 1024;
    }

private:
    void sample() {
        while (!stopping_) {
            if (const std::size_t bytes = residentMemory().all; bytes > mostBytes_)
                mostBytes_ = bytes;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    std::atomic<std::size_t> mostBytes_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread sampler_; ///< last, so that it starts once all else is ready
};

} // namespace pellivant
