/*
 * Plays the nine levels in one sitting, in the order of their slots, going from one to the next by
 * tapping nxtset, and checks the walkthrough link that is opened in each.
 */
#include "support/playing.h"

#include <array>
#include <filesystem>

namespace pellivant {
namespace {

using WholeGame = Playing;

// The index plus one is the slot: level 4 is in slot 1, level 10 in slot 9.
constexpr std::array levelsBySlot{4, 1, 2, 3, 5, 7, 8, 9, 10};

TEST_F(WholeGame, NextLevelLeadsThroughAllNineAndEachHintToItsOwnPage) {
    int slot = 0;
    for (const int level : levelsBySlot) {
        const std::string number = std::to_string(++slot);
        const Walkthrough walkthrough = walkthroughOf(level);
        ASSERT_EQ(walkthrough.slot, slot);
        play("open " + number + "\nnew\ntap walk_btn\ntap vid_Btn\ndeactivate\nactivate");

        const std::string page = "pages/walkthroughs/slot" + number + "/index.html";
        // A count equal to the slot means that this level has added exactly one link.
        ASSERT_EQ(std::ssize(handset().device().openedLinks), slot);
        EXPECT_TRUE(handset().device().openedLinks.back().ends_with(page));
        EXPECT_TRUE(!WALKTHROUGH_PAGES_ARE_BUILT || std::filesystem::exists(testAssets().folder() / page)) << page;

        game.playFrom(walkthrough, 0);
        play("tap nxtset");
        // Not through the menu: the next level is there before anything opens it.
        ASSERT_EQ(handset().level() != nullptr, slot < std::ssize(levelsBySlot));
    }
    play("expect armed lmc.m1");
}

} // namespace
} // namespace pellivant
