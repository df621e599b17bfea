#include "support/every_level.h"

namespace pellivant {
namespace {

PELLIVANT_TEST_LEVEL(.number = 9, .slot = 8, .store = "pellivant9", .keys = 134,
                     .counted = {{5, "HeartCount", series("heart#", 2), series("heart#_hit", 2)}});

using Level9 = Playing;

TEST_F(Level9, NothingCanBeSkipped) {
    play(R"(open 8
            new
            tap Right_btn
            tap colourBox.click
            tap d2 x2
            tap d3
            tap d4 x3
            expect value colordone false
            tap Right_btn
            tap a1
            tap a2
            tap Right_btn
            expect not armed mv4
            expect not armed finalkey
            tap Right_btn
            tap mv6
            tap d1 x3
            tap d3
            expect value color3 false
            tap Down_btn
            tap Right_btn
            expect not armed mv11
            expect not armed c1)");
}

// Each weather sign is over in a moment, so a pressed button keeps its sign on a plaque under it, in the room's
// resting picture and again on the next visit.
TEST_F(Level9, AWeatherButtonKeepsItsSignOnceItHasShownIt) {
    play(R"(open 8
            new
            tap Right_btn x2
            expect not shown plaque1
            expect not shown plaque2
            expect not shown plaque3
            tap a2
            expect frame weatherButtons 1
            expect value two true
            expect shown plaque2
            expect not shown plaque1
            expect not shown plaque3
            tap Left_btn
            tap Right_btn
            expect shown plaque2
            expect not shown plaque1)");
}

TEST_F(Level9, TheHammerIsRefusedByWhatIsShutAndSurvivesASaveInMidBlow) {
    playUntilStep(9, "In the larder, use the hammer");
    play(R"(tap md15
            drag md19 panel.door
            expect frame panel.door 1
            tap panel.btn
            tap Left_btn x3
            drag md19 tv
            expect frame tv 1
            tap Right_btn x2
            pace manual
            drag md19 ss.hit
            frames 10
            expect value hammer3_hit true)");
    resume();
    play("pace auto\ndrag md19 ss.hit\nexpect value hammer3_hit true\nexpect armed md19");
}

TEST_F(Level9, AHeartSurvivesASaveDuringItsDragAndJustAfterItsDrop) {
    playUntilStep(9, "Put the hearts");
    play("drag md29 hdoor.hit\nexpect holds 29\ndown md5\nmove 600,450");
    resume();
    play(R"(expect text md5.gtxt 2
            drag md5 hdoor.hit
            pace manual
            drag md5 hdoor.hit
            expect value heart_hit true)");
    resume();
    play("expect value heart_hit true\nexpect frame hdoor 2");
}

TEST_F(Level9, TheLiftWaitsForItsTokenAndDropsAMoveThatIsLeft) {
    playUntilStep(9, "The poster");
    play(R"(tap colourBox.click
            tap a1
            tap btn3
            expect frame r2.d2 3
            pace manual
            tap btn4
            tap a2
            settle
            expect frame tokens 23
            expect frame r2.d1 3
            expect frame r2.d2 1
            tap btn3
            tap Down_btn
            settle
            tap colourBox.click
            expect frame w2 3)");
}

TEST_F(Level9, TheCoinBoxIsCompleteAfterASaveJustAfterTheFourthCoin) {
    playUntilStep(9, "Put the four coins");
    play(R"(tap flowerBox.click
            drag md22 door.hit
            drag md4 door.hit
            drag md21 door.hit
            pace manual
            drag md17 door.hit
            expect value coin_hit true)");
    resume();
    play("expect value coin_hit true\nexpect armed a1");
}

TEST_F(Level9, LeavingDuringTheLastTurnOfAKnobLeavesInputOn) {
    playUntilStep(9, "Tap each knob");
    play(R"(tap flowerBox.click
            tap a1 x20
            tap a2 x26
            tap a3 x30
            tap a4 x21
            pace manual
            tap a4
            tap Down_btn
            wait 1000
            expect value rot true
            expect armed Left_btn)");
}

TEST_F(Level9, PegsMoveInOrderAndASolvingMoveThatIsLeftStillCounts) {
    playUntilStep(9, "In the larder, raise");
    play(R"(tap Left_btn x2
            tap ss.click
            tap m1.b3
            expect frame m1.b3 3
            tap m1.b4
            tap m1.b3
            tap m1.a4
            expect frame m1.a4 1
            tap m1.b2
            tap m1.a2
            expect frame m1.a2 2
            tap m2.b4
            tap m2.b3
            tap m2.b2
            tap m3.b4
            tap m4.b4
            pace manual
            tap m4.b3
            tap Down_btn
            tap Right_btn
            wait 1000
            expect label f4
            expect value puzzle3 true)");
}

// A thing changed on its page shows so in the strip at once, not only once what it gave has been taken.
TEST_F(Level9, ThePotInTheStripShowsItsLidLifted) {
    playUntilStep(9, "Tap the coffee pot");
    play("tap md8\nexpect frame md8.a 1\ntap panel.click\nexpect frame md8.a 2\ntap panel.btn");
    resume();
    play("expect frame md8.a 2");
}

TEST_F(Level9, TheCrockInTheStripIsOpenedThenBroken) {
    playUntilStep(9, "Tap the crock");
    play(R"(tap md12
            tap panel.click
            expect frame md12.a 2
            drag md19 panel.hit
            expect frame md12.a 3
            tap panel.btn)");
    resume();
    play("expect frame md12.a 3\nexpect frame md12 1");
}

// The stone is still the stone once split, so the strip shows it split, as it does the opened and broken pots.
TEST_F(Level9, TheStoneInTheStripIsSplitByTheKnife) {
    playUntilStep(9, "Uncover the jug");
    play(R"(tap md15
            tap panel.click
            drag md19 panel.hit
            tap mango
            tap panel.btn
            tap md26
            tap seeds
            tap panel.btn
            tap md27
            expect frame md27.a 1
            drag md2 panel.hit
            expect frame md27.a 2
            tap panel.btn)");
    resume();
    play("expect frame md27.a 2");
}

// What a page makes into a new thing lies there until it is taken: till then the strip keeps the old form, which
// opens its page again, and does not look like the new thing that could be used.
TEST_F(Level9, ABentHookStaysOnItsPageTillTaken) {
    playUntilStep(9, "Tap the wire");
    play(R"(tap md20
            tap panel.click
            expect frame md20 1
            expect shown wire1)");
}

// The matchbox goes from its page with the match; the lit candle waits there while the strip shows it unlit.
TEST_F(Level9, TheMatchTakesItsBoxAndTheLitCandleWaitsOnItsPage) {
    playUntilStep(9, "Open the matchbox");
    play(R"(tap md30
            tap panel.click
            tap firestick
            tap panel.btn
            tap md3
            drag md31 panel.door
            expect frame md3 1
            expect shown fcandle)");
}

// The press's banner tells how the tiles move, and is taken down once they are in order.
TEST_F(Level9, TheTileBannerGoesOnceTheRowIsInOrder) {
    playUntilStep(9, "Take the bell pull");
    play("expect frame door.note 1");
    playUntilStep(9, "Open the hatch below the tiles");
    play("expect frame door.note 2");
    resume();
    play("expect frame door.note 2");
}

} // namespace
} // namespace pellivant
