#pragma once

namespace pellivant {

/// Makes the process keep the large blocks that it frees, for use by any thread. Left to itself the allocator gives
/// each picture's memory back to the system, and getting it again takes several times as long as decoding the picture.
void reuseLargeBlocks();

} // namespace pellivant
