#include "platform/assets.h"
#include "platform/files.h"
#include "play/scratch_folder.h"

#include <gtest/gtest.h>

namespace pellivant {
namespace {

/// Baked art of one clip each, whose length tells which reading of its file a timeline came from.
class LentTimelines : public testing::Test {
protected:
    void bake(const std::string& name, int frames) {
        create_directories(scratch.path() / name);
        replaceFile(scratch.path() / name / "timeline.json", R"({"pictures":[],"clips":[{"frames":)" +
                                                                 std::to_string(frames) +
                                                                 R"(,"labels":{},"layers":[]}]})");
    }

    ScratchFolder scratch;
    Assets assets{scratch.path()};
};

TEST_F(LentTimelines, AreLetGoOnceNobodyHoldsThemAndAnotherIsRead) {
    bake("level1", 1);
    bake("level2", 1);
    bake("shell", 1);
    EXPECT_EQ(assets.timeline("shell").frames, 1);
    auto first = assets.lend("level1");
    EXPECT_EQ(first.timeline.frames, 1);
    bake("level1", 2);
    bake("shell", 2);

    // Held, or not held and nothing else read since: the same reading.
    auto again = assets.lend("level1");
    EXPECT_EQ(&again.timeline, &first.timeline);
    first.holder.reset();
    again.holder.reset();
    EXPECT_EQ(assets.lend("level1").timeline.frames, 1);

    // Nobody holds it, and another is read: it is read afresh when it is wanted again. What is not lent stays.
    auto other = assets.lend("level2");
    EXPECT_EQ(assets.lend("level1").timeline.frames, 2);
    EXPECT_EQ(assets.timeline("shell").frames, 1);

    // A holder keeps it through other readings.
    auto held = assets.lend("level1");
    bake("level1", 3);
    bake("level3", 1);
    other.holder.reset();
    assets.lend("level3").holder.reset();
    EXPECT_EQ(assets.lend("level1").timeline.frames, 2);
}

} // namespace
} // namespace pellivant
