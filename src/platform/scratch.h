#pragma once
// Memory for what is needed only while one piece of work is done, such as a file read whole and its parsed form. Made
// of many small parts that all go at once, in the heap it would leave a wide hole among what is kept, in a different
// place each time, and the heap would grow a little whenever what is kept no longer fitted around the holes. So it is
// taken in large pieces from the store of large blocks, apart from the heap, and given back whole.

#include <cstddef>
#include <new>
#include <string>
#include <utility>

namespace pellivant {

/// While one lives, what `ScratchAllocator` allocates on its thread comes from it, and it all goes with it. Such memory
/// must not outlive it, and freeing any of it sooner gives nothing back.
class Scratch {
public:
    Scratch() : outer_(std::exchange(current_, this)) {}
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch();

    /// From the innermost scratch of this thread. Throws `std::bad_alloc` if there is none, or no memory.
    static void* allocate(std::size_t bytes, std::size_t alignment);

private:
    struct Piece;

    void* take(std::size_t bytes, std::size_t alignment);
    /// Notes how far the last piece has been written, as the scratch moves on from it or ends.
    void closeLastPiece();

    Piece* last_ = nullptr; ///< each knows the one before
    char* free_ = nullptr;  ///< in the last piece
    char* end_ = nullptr;
    Scratch* outer_;
    static thread_local Scratch* current_;
};

template <class T>
struct ScratchAllocator {
    using value_type = T;

    ScratchAllocator() = default;
    template <class U>
    ScratchAllocator(const ScratchAllocator<U>& /*other*/) noexcept {} // NOLINT(google-explicit-constructor)

    T* allocate(std::size_t count) {
        if (count > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(Scratch::allocate(count * sizeof(T), alignof(T)));
    }
    void deallocate(T* /*memory*/, std::size_t /*count*/) noexcept {}

    friend bool operator==(ScratchAllocator /*a*/, ScratchAllocator /*b*/) { return true; }
};

using ScratchString = std::basic_string<char, std::char_traits<char>, ScratchAllocator<char>>;

} // namespace pellivant
