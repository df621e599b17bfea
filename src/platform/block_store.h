#pragma once
// Large blocks of memory: the pixels of images above all, and the scratch memory of work such as reading a level's art.
// Memory that the process has not touched yet costs about as much to fill as decoding a picture into it, and the
// system's allocator, given blocks of many sizes back and forth, leaves its heap full of holes that it never hands
// back. So large blocks come from here, and what is given back waits for the next block of about its size, up to a
// bound.

#include <cstddef>

namespace pellivant {

/// A block of memory, which goes back to the store when it dies. Blocks may be taken and given back on any
/// thread.
class MemoryBlock {
public:
    /// Smaller blocks come from the ordinary allocator. Sprites above this, made and let go over and over as the player
    /// goes about, would leave its heap full of holes.
    static constexpr std::size_t smallest = std::size_t{16} << 10U;
    /// What the store keeps of the blocks given back, at most.
    static constexpr std::size_t kept = std::size_t{12} << 20U;
    /// What waits is let go sooner if the blocks in use, those waiting, the ordinary allocator's heap and what the
    /// game's files have come to hold in memory since the store was first used would hold more memory than this
    /// together: else the blocks that wait would add to the most that the game ever holds, and by more the longer it
    /// has run, as the heap settles into its largest size and code is run for the first time. It is about the most
    /// that a window's textures take (what its cache and look-ahead may hold, and a screen beyond), the heap, of about
    /// 6 MiB, and the code and data first read after the first picture, about 4 MiB.
    static constexpr std::size_t ceiling = std::size_t{114} << 20U;

    MemoryBlock() = default;
    /// Its bytes are not cleared. Throws `std::bad_alloc` if there is no memory.
    explicit MemoryBlock(std::size_t bytes);
    MemoryBlock(MemoryBlock&& other) noexcept;
    MemoryBlock& operator=(MemoryBlock&& other) noexcept;
    MemoryBlock(const MemoryBlock&) = delete;
    MemoryBlock& operator=(const MemoryBlock&) = delete;
    ~MemoryBlock();

    void* data() const { return data_; }
    std::size_t size() const { return size_; } ///< at least what was asked for

    /// Says that no more than its first `bytes` hold anything: the memory of the rest goes back to the system, and the
    /// store counts only what is left when the block is given back.
    void holdOnly(std::size_t bytes) noexcept;

    /// Of the blocks that wait in the store. For tests.
    static std::size_t keptBytes();
    /// Waits until the blocks that the store has let go are back with the system, which happens on a thread of its
    /// own. For tests.
    static void settle();

private:
    void giveBack() noexcept;

    void* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t used_ = 0; ///< what was asked for, in whole pages: all that its picture will write to
};

} // namespace pellivant
