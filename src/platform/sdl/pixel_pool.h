#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <vector>

namespace pellivant {

/// Memory for the pixels of pictures, which come and go by the megabyte as the player goes about. Each block is mapped
/// from the system on its own, so that one let go goes back whole, rather than leaving a hole in the heap. A block
/// given back waits for the next picture of its size, so that a screen is decoded into memory that is already there,
/// which is much quicker than into fresh memory; a picture that finds none of its size is given the block that has
/// waited longest, made its size, which keeps the pages that it has. What waits beyond a fixed number of bytes goes
/// back to the system, longest waiting first, when a block is next taken, and so on the taker's thread: the game's
/// thread gives back a screen's pictures as the player moves on, and letting them go there would hold up the next
/// screen, while most blocks are taken by the look-ahead's thread, on the side.
///
/// Any thread may take and give back. The pool must outlive the blocks that it gives out.
class PixelPool {
public:
    /// Smaller blocks come from the ordinary allocator, since they leave no wide holes in its heap.
    static constexpr std::size_t smallest = std::size_t{16} << 10U;
    /// About what two full-screen pictures hold.
    static constexpr std::size_t defaultKept = std::size_t{20} << 20U;

    explicit PixelPool(std::size_t kept = defaultKept) : kept_(kept) {}
    PixelPool(const PixelPool&) = delete;
    PixelPool& operator=(const PixelPool&) = delete;
    ~PixelPool();

    /// At least `bytes`, which are not cleared. Throws `std::bad_alloc` if there is no memory.
    void* take(std::size_t bytes);
    /// `bytes` is what it was taken for.
    void giveBack(void* block, std::size_t bytes) noexcept;

    /// Of the blocks that wait, what their pictures wrote to.
    std::size_t waitingBytes() const;

private:
    struct Waiting {
        void* block;
        std::size_t size;
        std::size_t used; ///< the pages that its last picture wrote to, from the start
    };

    /// Takes from what waits, longest waiting first, until no more than `bound` bytes wait. Under the lock.
    std::vector<Waiting> trim(std::size_t bound);
    static void unmap(const std::vector<Waiting>& blocks) noexcept;
    /// The block of `size` bytes that holds the pages of `block`, where the system can make one, or else none.
    static std::optional<Waiting> resized(const Waiting& block, std::size_t size) noexcept;

    const std::size_t kept_;
    mutable std::mutex mutex_;
    std::vector<Waiting> waiting_; ///< longest waiting first
    std::size_t waitingBytes_ = 0;
};

} // namespace pellivant
