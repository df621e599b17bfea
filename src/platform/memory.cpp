#include "platform/memory.h"

#include <cstdlib> // says which C library this is

#ifdef __GLIBC__
#include <malloc.h>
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

} // namespace pellivant
