#include "sdl/pixel_pool.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <new>
#include <optional>

namespace pellivant {
namespace {

constexpr std::size_t page = 4096;

std::size_t pagesFor(std::size_t bytes) {
    return (bytes + page - 1) / page * page;
}

/// Four sizes to an octave, so that a block is at most a quarter larger than its picture, and pictures of nearly the
/// same size, such as every full screen, share one.
std::size_t sizeFor(std::size_t bytes) {
    const std::size_t step = std::max<std::size_t>(std::bit_floor(bytes) / 4, 1);
    return pagesFor((bytes + step - 1) / step * step);
}

} // namespace

PixelPool::~PixelPool() {
    for (const Waiting& waiting : waiting_)
        munmap(waiting.block, waiting.size);
}

void* PixelPool::take(std::size_t bytes) {
    if (bytes < smallest) {
        if (void* const block = std::malloc(std::max<std::size_t>(bytes, 1)))
            return block;
        throw std::bad_alloc();
    }
    const std::size_t size = sizeFor(bytes);
    const std::size_t used = pagesFor(bytes);
    std::optional<Waiting> found;
    std::vector<Waiting> surplus;
    {
        const std::scoped_lock lock(mutex_);
        auto match = std::ranges::find(waiting_, size, &Waiting::size);
        if (match == waiting_.end() && !waiting_.empty())
            match = waiting_.begin(); // made its size below: moving pages is much quicker than fresh ones
        if (match != waiting_.end()) {
            found = *match;
            waiting_.erase(match);
            waitingBytes_ -= found->used;
        }
        surplus = trim(kept_);
    }
    unmap(surplus);
    if (found && found->size != size)
        found = resized(*found, size);
    if (!found) {
        void* const block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED)
            throw std::bad_alloc();
        found = Waiting{block, size, 0};
    }
    char* const start = static_cast<char*>(found->block);
    if (found->used > used) {
        // A smaller picture in a block that held a larger one would otherwise keep the larger one's memory.
        madvise(start + used, found->used - used, MADV_DONTNEED);
    } else if (found->used < used) {
#ifdef MADV_POPULATE_WRITE
        // Memory had at once comes several times quicker than page by page as the picture is written. Where the
        // system cannot, the pages come as they are written.
        madvise(start + found->used, used - found->used, MADV_POPULATE_WRITE);
#endif
    }
    return found->block;
}

std::optional<PixelPool::Waiting> PixelPool::resized(const Waiting& block, std::size_t size) noexcept {
    void* const moved = mremap(block.block, block.size, size, MREMAP_MAYMOVE);
    if (moved == MAP_FAILED) {
        munmap(block.block, block.size);
        return std::nullopt;
    }
    return Waiting{moved, size, std::min(block.used, size)};
}

void PixelPool::giveBack(void* block, std::size_t bytes) noexcept {
    if (bytes < smallest) {
        std::free(block);
        return;
    }
    const Waiting given{block, sizeFor(bytes), pagesFor(bytes)};
    if (given.used > kept_) { // beyond the bound by itself
        munmap(block, given.size);
        return;
    }
    std::vector<Waiting> surplus;
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(given);
        waitingBytes_ += given.used;
        if (waitingBytes_ > 2 * kept_) // no one has taken for a long while
            surplus = trim(kept_);
    }
    unmap(surplus);
}

std::vector<PixelPool::Waiting> PixelPool::trim(std::size_t bound) {
    auto kept = waiting_.begin();
    for (; waitingBytes_ > bound; ++kept)
        waitingBytes_ -= kept->used;
    std::vector<Waiting> surplus(waiting_.begin(), kept);
    waiting_.erase(waiting_.begin(), kept);
    return surplus;
}

void PixelPool::unmap(const std::vector<Waiting>& blocks) noexcept {
    for (const Waiting& block : blocks) // outside the lock, since it takes a while
        munmap(block.block, block.size);
}

std::size_t PixelPool::waitingBytes() const {
    const std::scoped_lock lock(mutex_);
    return waitingBytes_;
}

} // namespace pellivant
