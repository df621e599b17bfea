#include "platform/memory.h"

#include <array>
#include <cstdlib> // says which C library this is

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <fcntl.h>
#include <unistd.h>
#endif

namespace pellivant {

void reuseLargeBlocks() {
#ifdef __GLIBC__
    constexpr int mebibyte = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, 32 * mebibyte); // the most that it accepts
    mallopt(M_TRIM_THRESHOLD, 256 * mebibyte);
    mallopt(M_ARENA_MAX, 1);
#endif
}

ResidentMemory residentMemory() {
#ifdef __linux__
    static const int statm = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); // what the file counts in
    std::array<char, 96> text{};
    if (statm < 0 || pread(statm, text.data(), text.size() - 1, 0) <= 0)
        return {};
    char* field = text.data();
    std::strtoul(field, &field, 10); // the size of what is mapped
    const std::size_t all = std::strtoul(field, &field, 10);
    const std::size_t files = std::strtoul(field, nullptr, 10);
    return {all * page, files * page};
#else
    return {};
#endif
}

} // namespace pellivant
