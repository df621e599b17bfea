#include "sdl/pixel_store.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace pellivant {
namespace {

constexpr std::size_t mebibyte = std::size_t{1} << 20U;

std::size_t pageSize() {
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// Blocks that are never written to hold no memory, so the tests can take as many as they like.
class PixelStore : public testing::Test {
protected:
    /// Lets go of all that waits, by taking blocks up to the ceiling. Those, being larger than what is kept, go back
    /// to the system.
    void SetUp() override {
        std::vector<PixelBlock> filling;
        for (std::size_t taken = 0; taken <= PixelBlock::ceiling; taken += 26 * mebibyte)
            filling.emplace_back(26 * mebibyte);
        filling.clear();
        ASSERT_EQ(PixelBlock::keptBytes(), 0U);
    }

    /// How many of the pages from `from` to `to` bytes into the block hold memory.
    static std::size_t residentPages(const PixelBlock& block, std::size_t from, std::size_t to) {
        const std::size_t page = pageSize();
        std::vector<unsigned char> resident((to - from + page - 1) / page);
        EXPECT_EQ(mincore(static_cast<char*>(block.data()) + from, to - from, resident.data()), 0);
        std::size_t count = 0;
        for (const unsigned char flags : resident)
            count += flags & 1U;
        return count;
    }
};

TEST_F(PixelStore, KeepsWhatIsGivenBackOnlyWhileThePixelsInUseLeaveRoomForIt) {
    PixelBlock(8 * mebibyte); // given back at once, and kept
    EXPECT_EQ(PixelBlock::keptBytes(), 8 * mebibyte);

    const std::size_t half = (PixelBlock::ceiling - 8 * mebibyte) / 2;
    const PixelBlock first(half);
    const PixelBlock second(half);
    EXPECT_EQ(PixelBlock::keptBytes(), 8 * mebibyte) << "all that is held is within the ceiling";

    const PixelBlock more(mebibyte);
    EXPECT_EQ(PixelBlock::keptBytes(), 0U);
}

TEST_F(PixelStore, ABlockTakenAgainForASmallerPictureHoldsOnlyThatPicturesMemory) {
    PixelBlock large(1024 * 1024);
    std::memset(large.data(), 1, 1024 * 1024);
    void* const block = large.data();
    large = PixelBlock();

    const std::size_t smaller = 900 * 1024; // of the same size of block
    const PixelBlock again(smaller);
    ASSERT_EQ(again.data(), block);
    EXPECT_EQ(residentPages(again, 0, smaller), smaller / pageSize());
    EXPECT_EQ(residentPages(again, smaller, 1024 * 1024), 0U);
}

} // namespace
} // namespace pellivant
