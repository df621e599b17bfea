#include "platform/block_store.h"
#include "platform/scratch.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace pellivant {
namespace {

constexpr std::size_t mebibyte = std::size_t{1} << 20U;

std::size_t pageSize() {
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// Blocks that are never written to hold no memory, so the tests can take as many as they like.
class BlockStore : public testing::Test {
protected:
    /// Lets go of all that waits, by taking blocks up to the ceiling. Those, being larger than what is kept, go back
    /// to the system.
    void SetUp() override {
        std::vector<MemoryBlock> filling;
        for (std::size_t taken = 0; taken <= MemoryBlock::ceiling; taken += 26 * mebibyte)
            filling.emplace_back(26 * mebibyte);
        filling.clear();
        ASSERT_EQ(MemoryBlock::keptBytes(), 0U);
    }

    /// How many of the pages from `from` to `to` bytes into the block hold memory.
    static std::size_t residentPages(const MemoryBlock& block, std::size_t from, std::size_t to) {
        const std::size_t page = pageSize();
        std::vector<unsigned char> resident((to - from + page - 1) / page);
        EXPECT_EQ(mincore(static_cast<char*>(block.data()) + from, to - from, resident.data()), 0);
        std::size_t count = 0;
        for (const unsigned char flags : resident)
            count += flags & 1U;
        return count;
    }
};

TEST_F(BlockStore, KeepsWhatIsGivenBackOnlyWhileThePixelsInUseLeaveRoomForIt) {
    MemoryBlock(8 * mebibyte); // given back at once, and kept
    EXPECT_EQ(MemoryBlock::keptBytes(), 8 * mebibyte);

    // The heap and what files have come to hold count too; a mebibyte is left for them to grow by meanwhile.
    const std::size_t half = (MemoryBlock::ceiling - mallinfo2().arena - 9 * mebibyte) / 2;
    const MemoryBlock first(half);
    const MemoryBlock second(half);
    EXPECT_EQ(MemoryBlock::keptBytes(), 8 * mebibyte) << "all that is held is within the ceiling";

    const MemoryBlock more(2 * mebibyte);
    EXPECT_EQ(MemoryBlock::keptBytes(), 0U);
}

TEST_F(BlockStore, ABlockThatCouldNotBeHadCountsForNothing) {
    EXPECT_THROW(MemoryBlock(std::size_t{1} << 60U), std::bad_alloc); // beyond any address space
    MemoryBlock(8 * mebibyte);
    EXPECT_EQ(MemoryBlock::keptBytes(), 8 * mebibyte) << "as if the block that failed were still in use";
}

TEST_F(BlockStore, WhatWaitsGivesWayToTheHeapAsItGrows) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's allocator keeps no heap of the C library's to count";
#endif
    MemoryBlock(8 * mebibyte);
    const MemoryBlock held(MemoryBlock::ceiling - mallinfo2().arena - 9 * mebibyte);
    ASSERT_EQ(MemoryBlock::keptBytes(), 8 * mebibyte);

    std::vector<std::unique_ptr<char[]>> grown(4096); // 4 MiB, in pieces that the heap holds itself
    for (auto& piece : grown)
        piece = std::make_unique<char[]>(1024);
    MemoryBlock{mebibyte}; // the store looks at the bounds whenever a block comes or goes
    EXPECT_EQ(MemoryBlock::keptBytes(), mebibyte) << "the longest waiting goes";
}

TEST_F(BlockStore, WhatWaitsGivesWayToFilesAsTheyComeIntoMemory) {
    MemoryBlock(8 * mebibyte);
    const MemoryBlock held(MemoryBlock::ceiling - mallinfo2().arena - 9 * mebibyte);
    ASSERT_EQ(MemoryBlock::keptBytes(), 8 * mebibyte);

    // 4 MiB of a file, read through a mapping, as the game's code is read as it first runs.
    constexpr std::size_t length = 4 * mebibyte;
    static const std::array<char, 64 << 10U> chunk{}; // not from the heap, which would count itself
    std::FILE* const file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    for (std::size_t written = 0; written < length; written += chunk.size())
        ASSERT_EQ(pwrite(fileno(file), chunk.data(), chunk.size(), static_cast<off_t>(written)),
                  static_cast<ssize_t>(chunk.size()));
    const auto* const mapped =
        static_cast<const volatile char*>(mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fileno(file), 0));
    ASSERT_NE(mapped, MAP_FAILED);
    for (std::size_t at = 0; at < length; at += pageSize())
        static_cast<void>(mapped[at]);

    MemoryBlock{mebibyte};
    EXPECT_EQ(MemoryBlock::keptBytes(), mebibyte) << "the longest waiting goes";
    munmap(const_cast<char*>(mapped), length);
    std::fclose(file);
}

TEST_F(BlockStore, BringsTheHeapIntoMemoryAsItGrows) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's allocator keeps no heap of the C library's";
#endif
    const std::size_t page = pageSize();
    const auto heapEnd = [] { return static_cast<char*>(sbrk(0)); };
    const auto offPage = [&](const char* at) { return reinterpret_cast<std::uintptr_t>(at) % page; };
    char* const from = heapEnd() + (page - offPage(heapEnd())) % page;
    // Pieces that the heap holds itself, of which the allocator writes only the first bytes, until it has grown by
    // 4 MiB. Of those before, some may come from what the heap already held.
    std::vector<void*> grown;
    grown.reserve(1024);
    while (heapEnd() < from + 4 * mebibyte && grown.size() < grown.capacity())
        grown.push_back(std::malloc(64 << 10U));
    char* const to = heapEnd() - offPage(heapEnd());
    ASSERT_GE(to, from + 4 * mebibyte) << "the heap did not grow";
    const auto span = static_cast<std::size_t>(to - from);
    std::vector<unsigned char> resident(span / page);
    const auto heldPages = [&] {
        EXPECT_EQ(mincore(from, span, resident.data()), 0);
        return static_cast<std::size_t>(
            std::ranges::count_if(resident, [](unsigned char flags) { return flags & 1U; }));
    };
    ASSERT_LT(heldPages(), resident.size() / 2) << "the allocator itself wrote to them all";

    MemoryBlock{mebibyte}; // the store looks at the heap whenever a block comes or goes
    EXPECT_EQ(heldPages(), resident.size());
    for (void* bytes : grown)
        std::free(bytes);
}

TEST_F(BlockStore, WhatItLetsGoGoesBackToTheSystem) {
    void* spent = nullptr;
    {
        MemoryBlock written(8 * mebibyte);
        std::memset(written.data(), 1, 8 * mebibyte);
        spent = written.data();
    }
    MemoryBlock(9 * mebibyte); // given back too, beyond what is kept, which lets the first go
    EXPECT_EQ(MemoryBlock::keptBytes(), 10 * mebibyte) << "of a size for 9 MiB and more";

    MemoryBlock::settle();
    std::vector<unsigned char> resident(8 * mebibyte / pageSize());
    EXPECT_EQ(mincore(spent, 8 * mebibyte, resident.data()), -1) << "it is still mapped";
    EXPECT_EQ(errno, ENOMEM);
}

TEST_F(BlockStore, TakesAFreshBlockOnlyOnceWhatItLetGoIsBackWithTheSystem) {
    void* spent = nullptr;
    {
        MemoryBlock written(8 * mebibyte);
        std::memset(written.data(), 1, 8 * mebibyte);
        spent = written.data();
    }
    MemoryBlock(9 * mebibyte); // lets the first go, to the store's own thread

    const MemoryBlock fresh(3 * mebibyte); // of a size that nothing waiting has
    std::vector<unsigned char> resident(8 * mebibyte / pageSize());
    EXPECT_EQ(mincore(spent, 8 * mebibyte, resident.data()), -1) << "the first was still held as this was filled";
}

TEST_F(BlockStore, AScratchPieceGoesBackHoldingOnlyWhatTheScratchWrote) {
    void* written = nullptr;
    {
        MemoryBlock full(mebibyte); // the piece that the scratch will take, filled to its end before
        std::memset(full.data(), 1, mebibyte);
        written = full.data();
    }
    {
        const Scratch scratch;
        const ScratchString text(100 * 1024, 't');
    }
    const MemoryBlock piece(mebibyte);
    ASSERT_EQ(piece.data(), written);
    EXPECT_EQ(residentPages(piece, 200 * 1024, mebibyte), 0U);
}

TEST_F(BlockStore, ServesScratchMemoryApartFromTheHeapAndHasItBackWithTheScratch) {
    MemoryBlock::settle(); // so that the store's own thread is not using the heap meanwhile
    const std::size_t heapInUse = mallinfo2().uordblks;
    void* piece = nullptr;
    {
        const Scratch scratch;
        const ScratchString text(100 * 1024, 't');
        piece = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(text.data()) & ~(pageSize() - 1));
        EXPECT_EQ(mallinfo2().uordblks, heapInUse);
    }
    EXPECT_EQ(MemoryBlock::keptBytes(), mebibyte);
    EXPECT_EQ(MemoryBlock(mebibyte).data(), piece);
}

TEST_F(BlockStore, ABlockTakenAgainForASmallerPictureHoldsOnlyThatPicturesMemory) {
    MemoryBlock large(1024 * 1024);
    std::memset(large.data(), 1, 1024 * 1024);
    void* const block = large.data();
    large = MemoryBlock();

    const std::size_t smaller = 900 * 1024; // of the same size of block
    const MemoryBlock again(smaller);
    ASSERT_EQ(again.data(), block);
    EXPECT_EQ(residentPages(again, 0, smaller), smaller / pageSize());
    EXPECT_EQ(residentPages(again, smaller, 1024 * 1024), 0U);
}

} // namespace
} // namespace pellivant
