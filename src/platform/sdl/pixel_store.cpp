#include "sdl/pixel_store.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <new>
#include <utility>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#define PELLIVANT_MAPS_MEMORY 1
#endif

namespace pellivant {
namespace {

constexpr std::size_t page = 4096;

/// Four sizes to an octave, so that a block is at most a quarter larger than its picture, and pictures of nearly the
/// same size, such as every full screen, share one.
std::size_t sizeFor(std::size_t bytes) {
    const std::size_t octave = std::bit_floor(bytes);
    const std::size_t step = std::max<std::size_t>(octave / 4, 1);
    const std::size_t size = (bytes + step - 1) / step * step;
    return (size + page - 1) / page * page;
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

/// Like the allocator that it stands beside, it serves the whole process.
class Store {
public:
    static Store& instance() {
        static Store& store = *new Store; // never destroyed, since images may outlive any other object
        return store;
    }

    std::pair<void*, std::size_t> take(std::size_t bytes) {
        const std::size_t size = sizeFor(bytes);
        {
            const std::scoped_lock lock(mutex_);
            const auto found = std::ranges::find(waiting_, size, &Waiting::size);
            if (found != waiting_.end()) {
                void* block = found->block;
                waiting_.erase(found);
                bytes_ -= size;
                return {block, size};
            }
        }
        void* block = fresh(size);
        if (!block)
            throw std::bad_alloc();
        return {block, size};
    }

    void giveBack(void* block, std::size_t size) {
        std::deque<Waiting> surplus;
        {
            const std::scoped_lock lock(mutex_);
            waiting_.push_back({block, size});
            bytes_ += size;
            while (bytes_ > PixelBlock::kept) {
                surplus.push_back(waiting_.front()); // the one that has waited longest
                bytes_ -= waiting_.front().size;
                waiting_.pop_front();
            }
        }
        for (const Waiting& unwanted : surplus)
            release(unwanted.block, unwanted.size);
    }

    std::size_t bytes() {
        const std::scoped_lock lock(mutex_);
        return bytes_;
    }

private:
    struct Waiting {
        void* block;
        std::size_t size;
    };

    std::mutex mutex_;
    std::deque<Waiting> waiting_;
    std::size_t bytes_ = 0;
};

} // namespace

PixelBlock::PixelBlock(std::size_t bytes) {
    if (bytes < smallest) {
        data_ = std::malloc(std::max<std::size_t>(bytes, 1));
        if (!data_)
            throw std::bad_alloc();
        size_ = bytes;
        return;
    }
    std::tie(data_, size_) = Store::instance().take(bytes);
}

PixelBlock::PixelBlock(PixelBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

PixelBlock& PixelBlock::operator=(PixelBlock&& other) noexcept {
    if (this != &other) {
        giveBack();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

PixelBlock::~PixelBlock() {
    giveBack();
}

void PixelBlock::giveBack() noexcept {
    if (!data_)
        return;
    if (size_ < smallest)
        std::free(data_);
    else
        Store::instance().giveBack(data_, size_);
    data_ = nullptr;
    size_ = 0;
}

std::size_t PixelBlock::keptBytes() {
    return Store::instance().bytes();
}

} // namespace pellivant
