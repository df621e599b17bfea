#include "support/every_level.h"

namespace pellivant {
namespace {

PELLIVANT_TEST_LEVEL(.number = 1, .slot = 2, .store = "pellivantdd", .keys = 121,
                     .counted = {{1, "FlowerCount", series("flower#", 5), series("flower#_hit", 5)},
                                 {3, "BatteryCount", series("battery#", 2), series("battery#_hit", 2)}},
                     .ignoresHastyReleases = true);

class Level1 : public Playing {};

TEST_F(Level1, TheClockNeedsItsClueAndThreeUnbrokenRunsInAnyOrder) {
    run("open 2; new; tap Right_btn; tap Right_btn");
    run("tap mv17; tap d1 x3; tap d2 x4; tap d3 x6; expect value clock false; tap Down_btn");
    run("tap Left_btn; tap mv14; tap Down_btn; tap Right_btn");
    for (const std::string wrong : {"tap d1 x2; tap d2 x4; tap d1; tap d3 x6", "tap d1 x4; tap d2 x4; tap d3 x6",
                                    "tap d2; tap d1 x3; tap d2 x4; tap d3 x6"})
        run("tap mv17;" + wrong + "; expect value clock false; tap Down_btn");
    run("tap mv17; tap d3 x6; tap d1 x3; tap d2 x4; expect armed paper");
}

TEST_F(Level1, EachClockHandTakesATapAlongAllOfItWithoutTakingAnothers) {
    run("open 2; new; tap Right_btn; tap mv14; tap Down_btn; tap Right_btn; tap mv17");
    // Just under the star, then along its shaft; the diamond's head and shaft; the ring.
    for (const std::string at : {"540,122", "540,200"})
        run("tap " + at + "; expect frame d1 6; expect frame d2 1; expect frame d3 1; tap Down_btn; tap mv17");
    for (const std::string at : {"622,285", "572,256"})
        run("tap " + at + "; expect frame d2 6; expect frame d1 1; expect frame d3 1; tap Down_btn; tap mv17");
    run("tap 500,260; expect frame d3 6; expect frame d1 1; expect frame d2 1");
}

TEST_F(Level1, DialsStopOnTheirLastFaceAndRefuseWithoutTheirClue) {
    run("open 2; new; tap mv1; tap pillow1; tap d1 x8; tap d2 x4; tap d3 x3; tap d4 x12");
    run("expect frame d4 10; expect value ldd4793 false; tap Down_btn; tap mv1; expect frame d4 1");
}

TEST_F(Level1, LeavingJustAfterASwitchIsWorkedLeavesInputOn) {
    playUntilStep(1, "Fit the tap");
    run("tap mv21; drag md15 door; expect holds 15; drag md14 door; pace manual; tap water; tap Down_btn");
    run("wait 300; expect armed mv21; pace auto; tap mv21; expect frame door a5");
    run("drag md15 door; expect value gg true; expect frame bulb1 4; expect not armed bulb1");
    run("tap Down_btn; tap mv21; expect frame bulb1 4; expect armed bulb1");
}

TEST_F(Level1, TheWaterRunsUntilTheBulbHasCharged) {
    playUntilStep(1, "Fit the tap");
    run("tap mv21; drag md14 door; tap water; drag md15 door; expect shown door.stream; tap Down_btn");
    run("tap mv21; expect not shown door.stream; tap Down_btn; expect not shown copy_f33.stream");
}

TEST_F(Level1, TheWirelessOpensFromTheRoomAndOffersItsCoinsAtTheNextShowing) {
    playUntilStep(1, "In the parlour, put the valve");
    run("tap Left_btn; tap mv5; drag md20 door; tap Down_btn; expect armed mv5");
    run("pace manual; tap ccc; expect not armed ccc; wait 400; expect armed Right_btn; pace auto");
    run("expect not armed mv7; expect not shown sss; tap Right_btn; tap Left_btn; expect armed mv7; expect shown sss");
}

TEST_F(Level1, TheWirelessCabinetOpensAtATapOnItsDoors) {
    playUntilStep(1, "In the parlour, put the valve");
    run("tap Left_btn; tap mv5; tap 460,420; expect frame door 1; drag md20 door; expect not shown tray");
    // Its doors swing open onto the coin tray, as in the room.
    run("tap 460,420; expect frame door a5; expect shown tray.coin1");
}

TEST_F(Level1, TheSideboardOpensFromTheRoomButKeepsItsBattery) {
    run("open 2; new; tap Right_btn; tap Right_btn; tap cupboard1; expect label f2; expect not armed battery_2");
    run("tap mv16; tap battery_2; expect items 3; expect text md3.stext 1");
}

TEST_F(Level1, TheBirdDrinksOnlyLemonadeAndAnUnclosedPageStillYieldsItsContainer) {
    playUntilStep(1, "Tap the cup");
    // Until there is lemonade its note only asks for some, also when the bird is dipped.
    run("tap Left_btn; tap mv19; expect frame wish 1; tap a1; expect frame wish 3; tap a1 x2; expect value onedone "
        "false");
    run("tap md2; drag md11 cup.hit; expect holds 11; drag md2 cup.hit; drag md12 cup.hit; expect holds 12");
    // Killed with the cup on its saucer, the game gives back the half-made cup, with its own icon, in place of the
    // cup; the jug and the lemon still go in.
    resume();
    run("settle; expect holds 27; expect not holds 2; expect frame md27 2; tap md27; expect frame cup a2");
    run("drag md11 cup.hit; expect frame md27 3; drag md12 cup.hit; expect frame md27 4; tap panel.btn");
    // Its note tells how to serve the lemonade as soon as it is made, on a page over the bird.
    run("expect frame wish 2");
    // The lemonade is in the strip until it is drunk, and only then is its cup on the saucer.
    run("tap a1; expect value onedone false; expect frame wish 4; expect holds 27; expect frame door 1");
    run("tap a1; expect value onedone true; expect not holds 27; expect frame door 2");
}

TEST_F(Level1, WhatIsTakenOrPutAwayLeavesTheOtherScreensAndTheirNotes) {
    playUntilStep(1, "Roll up the apron");
    run("tap mv22; expect not shown jj; expect not shown f5; tap Down_btn");
    // A close-up's note is read there, not in the room, where it would be too small.
    run("expect not shown copy_f33.note; tap mv21; expect shown door.note; tap Down_btn");
    playUntilStep(1, "The bulb has charged");
    run("until frame copy_f33.bulb1 4; expect not shown copy_f33.bulb1.note");
    run("tap mv21; expect shown door.bulb1.note; tap Down_btn");
    playUntilStep(1, "Tap a coin and drag");
    run("expect not shown copy_f12.note; tap md21; expect shown panel.coinNote");
    run("drag md21 panel.box; drag md22 panel.box; drag md23 panel.box; expect shown panel.coinNote");
    // The cloth over the seats shows how many coins are in, but not where.
    run("expect shown panel.coinNote.coin3; expect not shown panel.coinNote.coin4");
    run("drag md24 panel.box; expect not shown panel.coinNote");
}

TEST_F(Level1, ASaveJustAfterTheLastFlowerStillOpensTheBox) {
    playUntilStep(1, "In the bedroom, light the candle");
    run("tap Left_btn; tap mv11; drag md1 door.hit; drag md1 door.hit; drag md1 door.hit; drag md1 door.hit");
    run("down md1; move door.hit; up; expect value flower_hit true");
    resume();
    run("expect value flower_hit true; expect armed battery_1");
}

TEST_F(Level1, AGameSavedOnTheWayOutContinuesInTheGardenWithoutArrows) {
    playUntilStep(1, "Unlock the front door");
    run("tap Left_btn; tap mv29; pace manual; drag md19 door.hit");
    run("key");
    Json record = stored("pellivantdd");
    for (const int frame : {44, 46}) { // at the door, and beyond it
        record["lastFrame"] = frame;
        plant("pellivantdd", record);
        run("open 2; pace manual; tap loadbtn");
        run("expect label f45; expect value gameStatus true; expect not shown Down_btn; expect not shown Left_btn");
        run("key");
        EXPECT_TRUE(stored("pellivantdd").is_null());
    }
    run("until label finalpages");
}

} // namespace
} // namespace pellivant
