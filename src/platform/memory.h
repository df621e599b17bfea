#pragma once

#include <cstddef>

namespace pellivant {

/// Makes the process keep the large blocks that it frees, for use by any thread. Left to itself the allocator gives
/// each picture's memory back to the system, and getting it again takes several times as long as decoding the picture.
void reuseLargeBlocks();

/// What the process holds in memory now, as the system counts it, in bytes.
struct ResidentMemory {
    std::size_t all = 0;
    std::size_t files = 0; ///< of that: the pages of its files, such as its code, and the memory that it shares
};
/// All 0 where the system does not tell. It takes nothing from the heap, so that the heap's own use may be measured
/// with it. Any thread may ask.
ResidentMemory residentMemory();

} // namespace pellivant
