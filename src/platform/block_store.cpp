#include "platform/block_store.h"

#include "platform/memory.h"

#include <algorithm>
#include <bit>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#include <unistd.h>
#endif
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#define PELLIVANT_MAPS_MEMORY 1
#endif

namespace pellivant {
namespace {

constexpr std::size_t page = 4096;

std::size_t pagesFor(std::size_t bytes) {
    return (bytes + page - 1) / page * page;
}

/// Four sizes to an octave, so that a block is at most a quarter larger than its picture, and pictures of nearly the
/// same size, such as every full screen, share one.
std::size_t sizeFor(std::size_t bytes) {
    const std::size_t octave = std::bit_floor(bytes);
    const std::size_t step = std::max<std::size_t>(octave / 4, 1);
    const std::size_t size = (bytes + step - 1) / step * step;
    return pagesFor(size);
}

/// Large blocks are mapped on their own, so that one given up goes back to the system whole.
void* fresh(std::size_t size) {
#ifdef PELLIVANT_MAPS_MEMORY
    void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return block == MAP_FAILED ? nullptr : block;
#else
    return std::malloc(size);
#endif
}

void release(void* block, [[maybe_unused]] std::size_t size) {
#ifdef PELLIVANT_MAPS_MEMORY
    munmap(block, size);
#else
    std::free(block);
#endif
}

/// Gives a fresh block its memory at once, which is several times quicker than page by page as it is first written.
void populate([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#if defined(PELLIVANT_MAPS_MEMORY) && defined(MADV_POPULATE_WRITE)
    madvise(block, bytes, MADV_POPULATE_WRITE); // where the system cannot, the pages come as they are written
#endif
}

/// Gives the memory of a block from `from` up to `to` back to the system, keeping the addresses.
void forget([[maybe_unused]] void* block, [[maybe_unused]] std::size_t from, [[maybe_unused]] std::size_t to) {
#ifdef PELLIVANT_MAPS_MEMORY
    if (to > from)
        madvise(static_cast<char*>(block) + from, to - from, MADV_DONTNEED);
#endif
}

/// What the ordinary allocator's heap spans, which the game lets it keep once grown (see `reuseLargeBlocks`). The
/// allocator writes to the pages of its heap only as it first needs them, which it may do rounds of play after the heap
/// grew, so the span is brought into memory here as it grows: else what the heap holds would creep up beneath the
/// bound that counts it. A heap that shrinks and grows again between two calls is brought in only in part; in the
/// game it never shrinks. The caller holds the store's lock.
std::size_t heapBytes() {
#ifdef __GLIBC__
    static char* const start = static_cast<char*>(sbrk(0)) - mallinfo2().arena;
    static char* held = start - reinterpret_cast<std::uintptr_t>(start) % page; // brought into memory up to here
    char* const end = static_cast<char*>(sbrk(0));
    char* const top = end + (page - reinterpret_cast<std::uintptr_t>(end) % page) % page;
    held = std::min(held, top); // what the heap gave back, it will write to afresh
    if (top > held) {
        populate(held, top - held);
        held = top;
    }
    return end - start;
#else
    return 0; // unknown, and left out
#endif
}

/// What the process's files hold in memory, such as its code, and the memory that it shares, such as a window
/// system's buffers, beyond what they held when the store was first used, about when the first picture is made. Code
/// and data run for the first time rounds of play later, like the heap's pages, would otherwise creep up beneath the
/// bound. The caller holds the store's lock.
std::size_t filesGrowth() {
    static const std::size_t start = residentMemory().files;
    const std::size_t now = residentMemory().files;
    return now > start ? now - start : 0;
}

/// Like the allocator that it stands beside, it serves the whole process.
class Store {
public:
    static Store& instance() {
        static Store& store = *new Store; // never destroyed, since images may outlive any other object
        return store;
    }

    /// Its thread lasts as long as the store: for good.
    Store() {
        std::thread([this] { releaseShed(); }).detach();
    }

    /// A block of at least `bytes`, and its size.
    std::pair<void*, std::size_t> take(std::size_t bytes) {
        const std::size_t size = sizeFor(bytes);
        const std::size_t needed = pagesFor(bytes);
        std::vector<Waiting> surplus; // which, unlike a deque, takes nothing from the heap while empty
        std::unique_lock filling(filling_, std::defer_lock);
        std::unique_lock lock(mutex_);
        Waiting found = takeWaiting(size);
        if (!found.block) {
            lock.unlock();
            filling.lock(); // fresh blocks are filled one at a time
            lock.lock();
            found = takeWaiting(size); // one may have come back meanwhile
        }
        inUse_ += needed;
        shed(surplus);
        if (!found.block) {
            // A fresh block is filled at once: what was let go must be gone first, or both are held for a moment.
            surplus.insert(surplus.end(), leaving_.begin(), leaving_.end());
            leaving_.clear();
            released_.wait(lock, [&] { return !releasing_; });
        }
        lock.unlock();
        // Here and now, and not on the other thread: the memory of a fresh block would otherwise be filled while what
        // it stands in for is still held.
        for (const Waiting& block : surplus)
            release(block.block, block.size);
        if (found.block) {
            forgetBeyond(found, needed);
            return {found.block, size};
        }
        void* block = fresh(size);
        if (!block) {
            forgotten(needed);
            throw std::bad_alloc();
        }
        populate(block, needed);
        return {block, size};
    }

    /// `used` is what its picture may have written to, from its start.
    void giveBack(void* block, std::size_t size, std::size_t used) {
        const std::scoped_lock lock(mutex_);
        inUse_ -= used;
        waiting_.push_back({block, size, used});
        bytes_ += size;
        resident_ += used;
        shed(leaving_);
        if (!leaving_.empty())
            leave_.notify_one();
    }

    /// A block that is out has given up that much of its memory.
    void forgotten(std::size_t bytes) {
        const std::scoped_lock lock(mutex_);
        inUse_ -= bytes;
    }

    std::size_t bytes() {
        const std::scoped_lock lock(mutex_);
        return bytes_;
    }

    void settle() {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [&] { return leaving_.empty() && !releasing_; });
    }

private:
    struct Waiting {
        void* block;
        std::size_t size;
        std::size_t used; ///< the pages that a picture has written to
    };

    /// A block of `size` that waits, or one let go and not yet gone, which is better used again than given up and
    /// mapped afresh; or none. The caller holds the lock.
    Waiting takeWaiting(std::size_t size) {
        if (const auto match = std::ranges::find(waiting_, size, &Waiting::size); match != waiting_.end()) {
            const Waiting found = *match;
            waiting_.erase(match);
            bytes_ -= size;
            resident_ -= found.used;
            return found;
        }
        if (const auto leaving = std::ranges::find(leaving_, size, &Waiting::size); leaving != leaving_.end()) {
            const Waiting found = *leaving;
            leaving_.erase(leaving);
            return found;
        }
        return {};
    }

    /// Takes out what waits beyond the bounds, longest waiting first, into `surplus`. The caller holds the lock.
    void shed(std::vector<Waiting>& surplus) {
        const std::size_t besides = heapBytes() + filesGrowth(); // what else the process holds, of what may grow
        while (!waiting_.empty() && overBounds(besides)) {
            surplus.push_back(waiting_.front());
            bytes_ -= waiting_.front().size;
            resident_ -= waiting_.front().used;
            waiting_.pop_front();
        }
    }

    bool overBounds(std::size_t besides) const {
        return bytes_ > MemoryBlock::kept || inUse_ + resident_ + besides > MemoryBlock::ceiling;
    }

    /// Giving a large block back to the system takes a while, and the thread that gave it to the store may be in the
    /// middle of a press, so it is done here, on a thread of its own.
    [[noreturn]] void releaseShed() {
        std::vector<Waiting> blocks; // swapped with the list, so that neither grows again once it has room
        std::unique_lock lock(mutex_);
        while (true) {
            leave_.wait(lock, [&] { return !leaving_.empty(); });
            blocks.swap(leaving_);
            releasing_ = true;
            lock.unlock();
            for (const Waiting& block : blocks)
                release(block.block, block.size);
            blocks.clear();
            lock.lock();
            releasing_ = false;
            released_.notify_all();
        }
    }

    /// A smaller picture in a block that held a larger one would keep the larger one's memory in use, and over time
    /// every block would come to hold as much as the largest picture that it was ever given.
    static void forgetBeyond(const Waiting& block, std::size_t needed) { forget(block.block, needed, block.used); }

    std::mutex mutex_;
    /// Held while a fresh block is mapped and filled, which is done outside `mutex_`: two filled at once would each be
    /// filled beside what the other let go to make room for it, and has yet to give back.
    std::mutex filling_;
    std::condition_variable leave_;    ///< there are blocks to give back to the system
    std::condition_variable released_; ///< they have gone back
    std::deque<Waiting> waiting_;
    std::vector<Waiting> leaving_; ///< let go, and not yet given back to the system
    bool releasing_ = false;
    std::size_t bytes_ = 0;    ///< of the blocks that wait
    std::size_t resident_ = 0; ///< what the waiting blocks hold in memory
    std::size_t inUse_ = 0;    ///< what the blocks that are out hold in memory
};

} // namespace

MemoryBlock::MemoryBlock(std::size_t bytes) {
    if (bytes < smallest) {
        data_ = std::malloc(std::max<std::size_t>(bytes, 1));
        if (!data_)
            throw std::bad_alloc();
        size_ = bytes;
        return;
    }
    std::tie(data_, size_) = Store::instance().take(bytes);
    used_ = pagesFor(bytes);
}

MemoryBlock::MemoryBlock(MemoryBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      used_(std::exchange(other.used_, 0)) {}

MemoryBlock& MemoryBlock::operator=(MemoryBlock&& other) noexcept {
    if (this != &other) {
        giveBack();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        used_ = std::exchange(other.used_, 0);
    }
    return *this;
}

void MemoryBlock::holdOnly(std::size_t bytes) noexcept {
    const std::size_t held = pagesFor(bytes);
    if (size_ < smallest || held >= used_)
        return;
    forget(data_, held, used_);
    Store::instance().forgotten(used_ - held);
    used_ = held;
}

MemoryBlock::~MemoryBlock() {
    giveBack();
}

void MemoryBlock::giveBack() noexcept {
    if (!data_)
        return;
    if (size_ < smallest)
        std::free(data_);
    else
        Store::instance().giveBack(data_, size_, used_);
    data_ = nullptr;
    size_ = 0;
    used_ = 0;
}

std::size_t MemoryBlock::keptBytes() {
    return Store::instance().bytes();
}

void MemoryBlock::settle() {
    Store::instance().settle();
}

} // namespace pellivant
