/*
 * Asks the system itself, through mincore, what became of a block's pages, since an address alone
 * does not tell whether its memory was kept, trimmed or unmapped. Each test takes blocks from a
 * pool of its own, gives them back in a chosen order and compares the count of waiting bytes with
 * what is still mapped. That order matters, because it decides which block has waited longest.
 */
#include "sdl/pixel_pool.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace pellivant {
namespace {

constexpr std::size_t mebibyte = std::size_t{1} << 20U;

std::size_t pageSize() {
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

bool mapped(void* block, std::size_t bytes) {
    std::vector<unsigned char> pages((bytes + pageSize() - 1) / pageSize());
    // mincore fails with ENOMEM when part of the range is not mapped. Another error says nothing
    // about that, so the block then counts as mapped.
    return mincore(block, bytes, pages.data()) == 0 || errno != ENOMEM;
}

/// How many of the pages from `from` to `to` bytes into the block hold memory.
std::size_t residentPages(void* block, std::size_t from, std::size_t to) {
    // Both `from` and the length must be multiples of the page size: mincore refuses an unaligned
    // address, and the division rounds down, which would leave too few entries for a part page.
    std::vector<unsigned char> pages((to - from) / pageSize());
    EXPECT_EQ(mincore(static_cast<char*>(block) + from, to - from, pages.data()), 0);
    std::size_t count = 0;
    for (const unsigned char flags : pages)
        count += flags & 1U;
    return count;
}

TEST(PixelPool, APictureTakesABlockOfItsSizeOrElseTheLongestWaitingMadeItsSize) {
    PixelPool pool;
    void* const first = pool.take(mebibyte);
    std::memset(first, 1, mebibyte);
    void* const larger = pool.take(3 * mebibyte);
    std::memset(larger, 1, 3 * mebibyte);
    pool.giveBack(larger, 3 * mebibyte);
    pool.giveBack(first, mebibyte);
    EXPECT_EQ(pool.waitingBytes(), 4 * mebibyte);

    const std::size_t smaller = 900 * 1024; // of the same size of block
    void* const again = pool.take(smaller);
    ASSERT_EQ(again, first) << "the one of its size, though another has waited longer";
    EXPECT_EQ(residentPages(again, smaller, mebibyte), 0U) << "it holds the larger picture's memory no longer";

    // The 3 MiB block is the one left waiting, so it is cut to 2 MiB. Its pages are still resident
    // from the first memset, before anything is written here.
    auto* const other = static_cast<unsigned char*>(pool.take(2 * mebibyte)); // none of its size waits
    EXPECT_EQ(pool.waitingBytes(), 0U);
    EXPECT_EQ(residentPages(other, 0, 2 * mebibyte), 2 * mebibyte / pageSize());
    std::memset(other, 2, 2 * mebibyte);
    pool.giveBack(other, 2 * mebibyte);
    pool.giveBack(again, smaller);
    EXPECT_EQ(pool.waitingBytes(), 2 * mebibyte + smaller);
}

TEST(PixelPool, WhatWaitsBeyondItsBoundGoesBackToTheSystemWhenABlockIsNextTakenLongestWaitingFirst) {
    std::vector<void*> gone;
    {
        PixelPool pool(5 * mebibyte);
        std::vector<void*> blocks;
        for (int block = 0; block < 4; ++block)
            blocks.push_back(pool.take(2 * mebibyte));
        void* const huge = pool.take(6 * mebibyte);
        for (void* block : blocks)
            pool.giveBack(block, 2 * mebibyte);
        EXPECT_EQ(pool.waitingBytes(), 8 * mebibyte) << "the thread that gives back is not held up";
        EXPECT_TRUE(mapped(blocks[1], 2 * mebibyte));
        pool.giveBack(huge, 6 * mebibyte); // beyond the bound by itself
        EXPECT_FALSE(mapped(huge, 6 * mebibyte));

        // Taking blocks[0] leaves 6 MiB waiting, still over the bound of 5, so blocks[1], by now
        // the longest waiting, is unmapped and 4 MiB stay.
        void* const again = pool.take(2 * mebibyte);
        EXPECT_EQ(again, blocks[0]);
        EXPECT_EQ(pool.waitingBytes(), 4 * mebibyte);
        EXPECT_FALSE(mapped(blocks[1], 2 * mebibyte));
        EXPECT_TRUE(mapped(blocks[2], 2 * mebibyte));
        pool.giveBack(again, 2 * mebibyte);

        void* const small = pool.take(PixelPool::smallest - 1); // from the ordinary allocator, and never waits
        pool.giveBack(small, PixelPool::smallest - 1);
        EXPECT_EQ(pool.waitingBytes(), 6 * mebibyte);
        gone = {blocks[0], blocks[2], blocks[3]};
    }
    for (void* block : gone)
        EXPECT_FALSE(mapped(block, 2 * mebibyte)) << "what waits goes with the pool";
}

TEST(PixelPool, WhatWaitsBeyondTwiceItsBoundGoesBackAtOnce) {
    PixelPool pool(3 * mebibyte);
    std::vector<void*> blocks;
    for (int block = 0; block < 4; ++block)
        blocks.push_back(pool.take(2 * mebibyte));
    for (void* block : blocks)
        pool.giveBack(block, 2 * mebibyte);
    // Three blocks make 6 MiB, exactly twice the bound, and may stay. The fourth makes 8, and then
    // the oldest go until the rest is within the bound itself: 6 and 4 are over 3, so 2 remain.
    EXPECT_EQ(pool.waitingBytes(), 2 * mebibyte);
    EXPECT_FALSE(mapped(blocks[2], 2 * mebibyte));
    EXPECT_TRUE(mapped(blocks[3], 2 * mebibyte));
}

TEST(PixelPool, ThreadsNeverShareABlock) {
    PixelPool pool(8 * mebibyte);
    const auto work = [&pool](std::uint8_t mark) {
        for (int round = 0; round < 200; ++round) {
            const std::size_t bytes = (1 + round % 3) * 256 * 1024;
            auto* const block = static_cast<std::uint8_t*>(pool.take(bytes));
            std::memset(block, mark, bytes);
            // Gives the other thread a chance to write between the marking and the check, which
            // would show if both held the same block.
            std::this_thread::yield();
            for (std::size_t at = 0; at < bytes; at += 4096)
                ASSERT_EQ(block[at], mark);
            pool.giveBack(block, bytes);
        }
    };
    std::thread other(work, 1);
    work(2);
    other.join();
}

} // namespace
} // namespace pellivant
