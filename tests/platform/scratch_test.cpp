/*
 * Checks that containers using the scratch allocator draw on the innermost scratch alive, and fail
 * when there is none.
 */
#include "platform/scratch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace pellivant {
namespace {

template <class T>
using ScratchVector = std::vector<T, ScratchAllocator<T>>;

TEST(Scratch, ServesTheInnermost) {
    {
        const Scratch outer;
        ScratchVector<std::uint64_t> numbers(1000, 7);
        {
            const Scratch inner;
            ScratchVector<char> large(5U << 20U, 'x'); // more than a piece
            ScratchVector<double> small(3);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(small.data()) % alignof(double), 0U);
            std::map<int, ScratchString, std::less<>, ScratchAllocator<std::pair<const int, ScratchString>>> map;
            map[1] = ScratchString(100, 'y');
            EXPECT_EQ(large[(5U << 20U) - 1], 'x');
            EXPECT_EQ(map.at(1).size(), 100U);
        }
        // Growing past 1000 moves the sevens to a new block, and the first must survive the move:
        // 7 + 8 = 15.
        numbers.push_back(8); // from the outer one again
        EXPECT_EQ(numbers.front() + numbers.back(), 15U);
    }
}

TEST(Scratch, AllocatesNothingWithoutOne) {
    // A hundred characters do not fit inside the string object itself, so it has to ask the
    // allocator.
    EXPECT_THROW(ScratchString(100, 'z'), std::bad_alloc);
}

} // namespace
} // namespace pellivant
