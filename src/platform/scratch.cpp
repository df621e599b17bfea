#include "platform/scratch.h"

#include "platform/block_store.h"

#include <algorithm>
#include <memory>

namespace pellivant {
namespace {

/// The most that a piece wastes at its end, and the least that is taken at once.
constexpr std::size_t pieceSize = std::size_t{1} << 20U;

} // namespace

thread_local Scratch* Scratch::current_ = nullptr;

struct Scratch::Piece {
    MemoryBlock memory; ///< which this lies at the start of
    Piece* before;
    std::size_t written = 0; ///< from the start, once a later piece is taken
};

Scratch::~Scratch() {
    current_ = outer_;
    closeLastPiece();
    while (last_) {
        Piece* const piece = std::exchange(last_, last_->before);
        MemoryBlock memory = std::move(piece->memory);
        const std::size_t written = piece->written;
        piece->~Piece();
        memory.holdOnly(written); // so that the store knows what it holds when it comes to be used again
    }
}

void Scratch::closeLastPiece() {
    if (last_)
        last_->written = free_ - static_cast<char*>(last_->memory.data());
}

void* Scratch::allocate(std::size_t bytes, std::size_t alignment) {
    if (!current_)
        throw std::bad_alloc();
    return current_->take(bytes, alignment);
}

void* Scratch::take(std::size_t bytes, std::size_t alignment) {
    void* start = free_;
    std::size_t room = end_ - free_;
    if (!std::align(alignment, bytes, start, room)) {
        const std::size_t size = std::max(pieceSize, sizeof(Piece) + alignment + bytes);
        MemoryBlock memory(size);
        char* const first = static_cast<char*>(memory.data());
        closeLastPiece();
        end_ = first + size;
        last_ = new (first) Piece{std::move(memory), last_};
        start = last_ + 1;
        room = end_ - static_cast<char*>(start);
        std::align(alignment, bytes, start, room); // which fits, by the piece's size
    }
    free_ = static_cast<char*>(start) + bytes;
    return start;
}

} // namespace pellivant
