#include "platform/scratch.h"

#include "platform/block_store.h"

#include <algorithm>
#include <cstdint>

namespace pellivant {
namespace {

/// The most that a piece wastes at its end, and the least that is taken at once.
constexpr std::size_t pieceSize = std::size_t{1} << 20U;

} // namespace

thread_local Scratch* Scratch::current_ = nullptr;

struct Scratch::Piece {
    MemoryBlock memory; ///< which this lies at the start of
    Piece* before;
};

Scratch::~Scratch() {
    current_ = outer_;
    while (last_) {
        Piece* const piece = std::exchange(last_, last_->before);
        const MemoryBlock memory = std::move(piece->memory);
        piece->~Piece();
    }
}

void* Scratch::allocate(std::size_t bytes, std::size_t alignment) {
    if (!current_)
        throw std::bad_alloc();
    return current_->take(bytes, alignment);
}

void* Scratch::take(std::size_t bytes, std::size_t alignment) {
    const auto aligned = [&](char* at) {
        const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(at);
        return at + (alignment - address % alignment) % alignment;
    };
    if (!free_ || bytes > static_cast<std::size_t>(end_ - aligned(free_))) {
        const std::size_t size = std::max(pieceSize, sizeof(Piece) + alignment + bytes);
        MemoryBlock memory(size);
        char* const start = static_cast<char*>(memory.data());
        end_ = start + size;
        last_ = new (start) Piece{std::move(memory), last_};
        free_ = reinterpret_cast<char*>(last_ + 1);
    }
    char* const start = aligned(free_);
    free_ = start + bytes;
    return start;
}

} // namespace pellivant
