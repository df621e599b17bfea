#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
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
        if (const long pages = mostPages_; pages > 0)
            return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
        rusage usage{}; // where the process cannot read its own size
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<double>(usage.ru_maxrss) / 1024;
    }

private:
    /// Resident pages, or 0 if they cannot be read.
    static long residentPages() {
        std::FILE* statm = std::fopen("/proc/self/statm", "r");
        if (!statm)
            return 0;
        long size = 0;
        long resident = 0;
        const bool read = std::fscanf(statm, "%ld %ld", &size, &resident) == 2;
        std::fclose(statm);
        return read ? resident : 0;
    }

    void sample() {
        while (!stopping_) {
            if (const long pages = residentPages(); pages > mostPages_)
                mostPages_ = pages;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    std::atomic<long> mostPages_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread sampler_; ///< last, so that it starts once all else is ready
};

} // namespace pellivant
