// The framework's mechanisms, each on a sketch of its own.

#include "framework/dials.h"
#include "framework/mechanisms.h"
#include "framework/swap_puzzle.h"
#include "framework/tap_sequence.h"
#include "sketch_level.h"

namespace pellivant {
namespace {

using Mechanisms = LevelSketch;

/// A door of three frames, which opens from 2 to 3, with the buttons d1 to d3 in a row and a display.
const std::string keys = R"(<g name="door" frames="3">
    <use name="d1" href="#box" frames="2"/><use name="d2" href="#box" x="100"/><use name="d3" href="#box" x="200"/>
    <text name="txt" y="300" font-family="Quicksand" font-size="20" fill="#000000">0</text></g>)";

// The middle of a button in the row, each 100 wide: key(2) is {150, 50}.
Point key(int number) {
    return {number * 100 - 50.0, 50};
}

// The three ways differ in what a wrong entry does to the taps after it. It can spoil them all,
// stay on the display until the next tap starts afresh, or be cleared as soon as it is complete.
TEST_F(Mechanisms, ACodeIsJudgedAsItsLockSays) {
    using enum TapSequence::Refused;
    struct Case {
        TapSequence::Refused refused;
        std::vector<int> taps;
        bool solved;
        std::string display;
    };
    // With the code 1 2, the taps 2 1 2 fail under spoilsTheEntry although they end in the code.
    // Under staysShown, 2 2 is refused at the second tap and the 3 begins a new entry. Under
    // isWiped, 2 3 is cleared and 1 2 then solves.
    for (const Case& entry : std::vector<Case>{{spoilsTheEntry, {2, 1, 2}, false, "212"},
                                               {spoilsTheEntry, {1, 2}, true, "12"},
                                               {staysShown, {2, 2}, false, "22"},
                                               {staysShown, {2, 2, 3}, false, "3"},
                                               {staysShown, {3, 3, 1, 2}, true, "12"},
                                               {isWiped, {2, 2}, false, ""},
                                               {isWiped, {2, 3, 1, 2}, true, "12"}}) {
        SCOPED_TRACE(testing::PrintToString(entry.taps));
        int wiped = 0;
        SketchLevel& sketch = level(keys, [&](SketchLevel& level) {
            level.prop("main", "door",
                       {TapSequence{.buttons = 3,
                                    .code = {1, 2},
                                    .solved = level.flags().solved,
                                    .display = "txt",
                                    .refused = entry.refused,
                                    .wiped = [&](Clip&) { ++wiped; }}});
        });
        for (const int number : entry.taps)
            tap(key(number));
        EXPECT_EQ(bool(sketch.flags().solved), entry.solved) << "at the tap, before the door moves";
        EXPECT_EQ(sketch.clip()["door.txt"].text(), entry.display);
        // The callback runs once for each of the three buttons when an entry is wiped. Both
        // isWiped cases contain one refused entry, and the right entry that follows in the second
        // adds nothing.
        EXPECT_EQ(wiped, entry.refused == isWiped && entry.taps.size() >= 2 ? 3 : 0);
    }
}

TEST_F(Mechanisms, TheDisplayShowsEachButtonsFigureAsFarAsItReaches) {
    SketchLevel& sketch = level(keys, [](SketchLevel& level) {
        // The figures are looked up by button: 1 shows 7, 2 shows 1 and 3 shows 9. The code is
        // still given in button numbers, not in the figures shown.
        level.prop("main", "door",
                   {TapSequence{.buttons = 3,
                                .code = {1, 2, 3, 1},
                                .solved = level.flags().solved,
                                .display = "txt",
                                .figures = "719",
                                .spacing = " ",
                                .displayHolds = 3}});
    });
    for (const int number : {1, 2, 3})
        tap(key(number));
    EXPECT_EQ(sketch.clip()["door.txt"].text(), "7 1 9");
    // The display is full after three figures. The fourth tap does not appear there, yet it counts
    // towards the code and solves it.
    tap(key(1));
    EXPECT_EQ(sketch.clip()["door.txt"].text(), "7 1 9");
    EXPECT_TRUE(sketch.flags().solved);
}

TEST_F(Mechanisms, ACodeWaitsForItsGateAndALockThatRelocksTakesItAgain) {
    // Both kinds of lock behave alike until the level is shown again after solving.
    for (const bool relocks : {false, true}) {
        SCOPED_TRACE(relocks);
        SketchLevel& sketch = level(keys, [&](SketchLevel& level) {
            level.prop("main", "door",
                       {TapSequence{.buttons = 3,
                                    .code = {1, 2},
                                    .gate = level.flags().gate,
                                    .solved = level.flags().solved,
                                    .relocks = relocks,
                                    .respond = Flash{}}});
        });
        Clip& door = sketch.clip()["door"];
        tap(key(1));
        EXPECT_EQ(door["d1"].frame(), 2) << "the key flashes";
        // The flash is over within 200, and the button is back on its first frame before the next
        // tap.
        wait(200);
        EXPECT_EQ(door["d1"].frame(), 1);
        // This completes the right code, but the gate is still unset, so the lock must not open.
        // The same two taps solve it once the gate is set.
        tap(key(2));
        EXPECT_FALSE(sketch.flags().solved);
        showAgain(sketch);
        sketch.flags().gate.set();
        tap(key(1));
        tap(key(2));
        EXPECT_TRUE(sketch.flags().solved);
        EXPECT_EQ(under(key(3)), "") << "the door opens with input off";
        wait(1000);
        EXPECT_EQ(sketch.clip()["door"].frame(), 3);
        // A relocking lock starts over, closed on frame 1 with its buttons live. The other is
        // shown on its last frame, with no handler left on d1. In both the door did open first, as
        // the check before this one shows.
        showAgain(sketch);
        EXPECT_EQ(sketch.clip()["door"].frame(), relocks ? 1 : 3);
        EXPECT_EQ(sketch.clip()["door.d1"].hasPointerHandler(), relocks);
    }
}

TEST_F(Mechanisms, AGatedLockShowsWhetherItsClueHasBeenSeen) {
    // The name ends in an underscore because `signed` is a keyword.
    const std::string signed_ = R"(<g name="door" frames="3">
        <use name="d1" href="#box" frames="3"/><use name="sign" href="#box" x="300" frames="2"/></g>)";
    SketchLevel& sketch = level(signed_, [](SketchLevel& level) {
        // One answer means one dial, d1, whose face is its frame. It starts on 1, and each tap
        // turns it one face further, from 3 back to 1.
        level.prop("main", "door", {Dials{.answer = {3}, .gate = level.flags().gate, .solved = level.flags().solved}});
    });
    Clip& door = sketch.clip()["door"];
    EXPECT_EQ(door["sign"].frame(), 1) << "not listening yet";
    // The level keeps a list of locks that wait for a gate, and the entry must point to this very
    // clip.
    ASSERT_EQ(sketch.gatedLocks().size(), 1U);
    EXPECT_EQ(sketch.gatedLocks().front().lock.get(), &door);
    // Two taps turn the dial from 1 to the answer, 3.
    tap(key(1));
    tap(key(1));
    EXPECT_FALSE(sketch.flags().solved) << "the right answer, refused with the sign unlit";
    sketch.flags().gate.set();
    // The dial stood on 3, so this tap takes it round to 1. The two further taps below bring it
    // back to 3, this time with the gate set.
    tap(key(1));
    wait(50);
    EXPECT_EQ(door["sign"].frame(), 2) << "lit at the next check once the clue is seen";
    tap(key(1));
    tap(key(1));
    EXPECT_TRUE(sketch.flags().solved);
    // The sign's state has to survive a fresh showing of the level, along with the solved lock.
    showAgain(sketch);
    EXPECT_EQ(sketch.clip()["door.sign"].frame(), 2);
}

TEST_F(Mechanisms, ALockWithoutAGateHasNoSignToShow) {
    // The same kind of lock as above with the gate left out, so it must not be entered among the
    // gated locks.
    SketchLevel& sketch = level(keys, [](SketchLevel& level) {
        level.prop("main", "door", {Dials{.answer = {2}, .solved = level.flags().solved}});
    });
    EXPECT_TRUE(sketch.gatedLocks().empty());
}

TEST_F(Mechanisms, ASolvedLockThatLeadsElsewhereRecordsItAtOnceAndLeavesAfterItsPause) {
    SketchLevel& sketch = level(keys, [](SketchLevel& level) {
        // `leadsTo` names a frame of the level. d1 has two frames, so a single tap brings it to
        // the answer and starts the departure.
        level.prop("main", "door",
                   {Dials{.answer = {2}, .solved = level.flags().solved, .opening = {.leadsTo = "other"}}});
    });
    tap(key(1));
    EXPECT_TRUE(sketch.flags().solved);
    // Input is already off during the pause, so a second tap cannot interfere with the departure.
    EXPECT_EQ(under(key(1)), "");
    // The pause is exactly 200: one short of it the level is still on 'main', and the last step
    // moves it on. Input has to be on again there, or the player would be stuck.
    wait(199);
    EXPECT_EQ(sketch.clip().label(), "main");
    wait(1);
    EXPECT_EQ(sketch.clip().label(), "other");
    EXPECT_EQ(sketch.clip().input(), Input::on);
}

/// Three places in a row, each of which shows a face as its frame; the door opens from 2 to 3.
const std::string tiles = R"(<g name="door" frames="3">
    <use name="m1" href="#box" frames="3"/><use name="m2" href="#box" x="100" frames="3"/>
    <use name="m3" href="#box" x="200" frames="3"/></g>)";

// Reads the board from left to right; a place's frame number is the face it shows.
std::vector<int> facesOf(const Clip& door) {
    return {door["m1"].frame(), door["m2"].frame(), door["m3"].frame()};
}

TEST_F(Mechanisms, ABoardSwapsFacesWithInputHeldAndRecordsTheSolvingSwapAsItIsMade) {
    SketchLevel& sketch = level(tiles, [](SketchLevel& level) {
        // The board starts one swap from solved: exchanging the first two faces turns {2, 1, 3}
        // into {1, 2, 3}.
        level.prop("main", "door",
                   {SwapPuzzle{.frmArr = {2, 1, 3},
                               .crctArr = {1, 2, 3},
                               .moves = TwoTaps{.nextArr = inRows(3)},
                               .solved = level.flags().solved,
                               .opensAfter = 300}});
    });
    Clip& door = sketch.clip()["door"];
    EXPECT_EQ(facesOf(door), (std::vector{2, 1, 3}));
    tap(key(1));
    tap(key(3));
    // A swap would have switched input off, so finding something under the pointer proves that
    // none began.
    EXPECT_NE(under(key(3)), "") << "not neighbours: nothing moves";
    // The first tile is tapped again before its neighbour, and this pair does swap.
    tap(key(1));
    tap(key(2));
    EXPECT_TRUE(sketch.flags().solved) << "before the tiles have got there";
    EXPECT_EQ(under(key(3)), "") << "the slide holds input";
    wait(400);
    EXPECT_EQ(facesOf(door), (std::vector{1, 2, 3}));
    // The tiles slide for show. Afterwards the faces have changed over and each place is back at
    // its own position.
    EXPECT_EQ(door["m1"].position(), Point{}) << "the places stay where they are";
    // The 300 before the opening runs from the end of the slide. Counted from the tap, it would
    // have passed within the 400 already waited, and the door would have left frame 1.
    EXPECT_EQ(door.frame(), 1);
    wait(300);
    EXPECT_EQ(door.frame(), 2);
}

TEST_F(Mechanisms, PiecesTravelBetweenThePlacesThatTakeTheTaps) {
    // The pieces are laid out to match frmArr: s2 stands first, s1 second and s3 third. The
    // transparent rectangles come last in the drawing, so they lie on top and receive the taps.
    const std::string rails = R"(<g name="door" frames="3">
        <use name="s2" href="#box"/><use name="s1" href="#box" x="100"/><use name="s3" href="#box" x="200"/>
        <rect name="hit1" width="100" height="100" fill="transparent"/>
        <rect name="hit2" x="100" width="100" height="100" fill="transparent"/>
        <rect name="hit3" x="200" width="100" height="100" fill="transparent"/></g>)";
    SketchLevel& sketch = level(rails, [](SketchLevel& level) {
        // In contrast to the tiles above, the places stay put and the pieces themselves move.
        // `places` and `pieces` are the beginnings of clip names, completed by a number.
        level.prop("main", "door",
                   {SwapPuzzle{.frmArr = {2, 1, 3},
                               .crctArr = {1, 2, 3},
                               .moves = TwoTaps{.nextArr = inRows(3)},
                               .pictures = TravellingPieces{.places = "hit", .pieces = "s"},
                               .slideHoldsOnlyTheBoard = true,
                               .solved = level.flags().solved}});
    });
    Clip& door = sketch.clip()["door"];
    tap(key(2));
    tap(key(1));
    // With slideHoldsOnlyTheBoard, input goes off on the door alone and not on the whole level.
    EXPECT_EQ(door.input(), Input::off);
    EXPECT_EQ(sketch.clip().input(), Input::on) << "the rest of the level still takes taps";
    wait(400);
    // s1 and s2 have changed positions for good, 0 and 100, rather than exchanging faces and going
    // back.
    EXPECT_EQ(door["s1"].position(), Point{});
    EXPECT_EQ(door["s2"].position(), (Point{100, 0}));
    EXPECT_TRUE(sketch.flags().solved);
}

// The face that stands for a gap, in the boards that have one.
constexpr int empty = 3;

TEST_F(Mechanisms, EachWayOfChoosingAMoveMakesOnlyItsOwnMoves) {
    struct Case {
        std::string way;
        std::vector<int> start;
        std::variant<TwoTaps, OneTap, Arrows> moves;
        std::vector<int> taps;
        std::vector<int> faces;
    };
    // In the first case the taps on 1 and 3 select nothing, 2 is selected, the tap on 1 leaves it
    // so, and 3 takes the piece into the gap. In the last, the tap on the distant 3 drops the
    // selection of 1, the next tap selects 3, and 2 swaps with it, giving {2, 3, 1}.
    const std::vector<Case> cases{
        // Neither a piece hemmed in by pieces nor a gap can be selected, and a selected piece stays so.
        {"into a gap", {1, 2, empty}, TwoTaps{.nextArr = inRows(3)}, {1, 3, 2, 1, 3}, {1, empty, 2}},
        {"into a gap at one tap", {1, empty, 2}, OneTap{.nextArr = inRows(3)}, {1}, {empty, 1, 2}},
        {"a selection kept", {2, 1, 3}, TwoTaps{.nextArr = inRows(3)}, {1, 3, 2}, {1, 2, 3}},
        {"a selection dropped",
         {2, 1, 3},
         TwoTaps{.nextArr = inRows(3), .deselectsAfter = 100},
         {1, 3, 3, 2},
         {2, 3, 1}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.way);
        SketchLevel& sketch = level(tiles, [&](SketchLevel& level) {
            // The board that starts as {2, 1, 3} has no gap, so its face 3 is an ordinary tile.
            // The other boards treat 3 as the gap.
            level.prop(
                "main", "door",
                {SwapPuzzle{.frmArr = entry.start,
                            .crctArr = {1, 2, 3},
                            .emptyFace = entry.start == std::vector{2, 1, 3} ? std::nullopt : std::optional(empty),
                            .moves = entry.moves,
                            .solved = level.flags().solved}});
        });
        for (const int number : entry.taps) {
            tap(key(number));
            // Long enough for a slide to end; while it runs, input is held and the next tap would
            // be lost.
            wait(500);
        }
        Clip& door = sketch.clip()["door"];
        EXPECT_EQ(facesOf(door), entry.faces);
        // One of the four cases ends in the right order; the others check that a board left
        // unsolved goes on taking taps.
        const bool solved = entry.faces == std::vector{1, 2, 3};
        EXPECT_EQ(bool(sketch.flags().solved), solved);
        EXPECT_EQ(door["m1"].hasPointerHandler(), !solved) << "a solved board takes no more taps";
    }
}

TEST_F(Mechanisms, ArrowsSteerTheSelectedTileAloneIntoAnEmptyCell) {
    const std::string box = R"(<g name="door" frames="3">
        <use name="m1" href="#box" frames="3"/><use name="m2" href="#box" x="100" frames="3"/>
        <use name="m3" href="#box" x="200" frames="3"/>
        <use name="r1" href="#box" y="200"/><use name="r2" href="#box" x="100" y="200"/></g>)";
    SketchLevel& sketch = level(box, [](SketchLevel& level) {
        // The steering function turns a place and an arrow into the target place: r1 goes one to
        // the left, r2 one to the right. It does not check the edge, so the board itself has to
        // refuse a target outside it.
        level.prop(
            "main", "door",
            {SwapPuzzle{.frmArr = {empty, 1, 2},
                        .crctArr = {1, 2, empty},
                        .emptyFace = empty,
                        .moves = Arrows{.names = {"r1", "r2"},
                                        .steer = [](int from, int arrow) { return from + (arrow == 1 ? -1 : 1); }},
                        .solved = level.flags().solved}});
    });
    Clip& door = sketch.clip()["door"];
    const Point left{50, 250};
    const Point right{150, 250};
    // The tile in the last place has a full cell to its left and the edge of the board to its
    // right, so both arrows must do nothing.
    tap(key(3));
    tap(left);
    tap(right);
    wait(400);
    EXPECT_EQ(facesOf(door), (std::vector{empty, 1, 2})) << "into a full cell or off the board nothing moves";
    tap(key(2));
    tap(left);
    // Looks at the board in the middle of the slide: the tile is on its way, while the gap it
    // heads for stays at its own place.
    wait(200);
    EXPECT_EQ(door["m1"].position(), Point{}) << "an empty cell does not move";
    wait(200);
    EXPECT_EQ(facesOf(door), (std::vector{1, empty, 2}));
    EXPECT_TRUE(door["m1"].glow()) << "the selection goes with the tile";
    // The gap is now in the middle, so the last tile can go left, which gives {1, 2, empty} and
    // solves the board.
    tap(key(3));
    tap(left);
    wait(400);
    EXPECT_EQ(facesOf(door), (std::vector{1, 2, empty}));
    EXPECT_TRUE(sketch.flags().solved);
}

TEST_F(Mechanisms, ClueButtonsPlayTheirCluesWithInputHeldAndLeaveRemindersBehind) {
    const std::string clues = R"(<g name="door" frames="5" labels="j1:2 j2:4">
        <use name="a1" href="#box" on="1"/><use name="a2" href="#box" x="100" on="1"/>
        <use name="star1" href="#box" y="200" on="1"/><use name="star2" href="#box" x="100" y="200" on="1"/></g>)";
    SketchLevel& sketch = level(clues, [](SketchLevel& level) {
        // A number ties the parts together: button a1 plays the clue labelled j1, sets seen1 and
        // reveals star1. The first clue starts on frame 2 and the second on frame 4, while the
        // buttons and stars are on frame 1.
        level.prop(
            "main", "door",
            {ClueButtons{.seen = {level.flags().seen1, level.flags().seen2}, .clues = "j", .reminders = "star"}});
    });
    Clip& door = sketch.clip()["door"];
    EXPECT_FALSE(door["star1"].visible());
    tap(key(1));
    // The flag is set at the tap, before the clue has finished playing.
    EXPECT_TRUE(sketch.flags().seen1);
    EXPECT_EQ(door.frame(), 2);
    EXPECT_EQ(under(key(2)), "");
    // The clue has ended and the door is back on frame 1, with input on. The second star stays
    // hidden because its clue has not been played.
    wait(100);
    EXPECT_EQ(door.frame(), 1);
    EXPECT_EQ(under(key(2)), "a2");
    EXPECT_TRUE(door["star1"].visible());
    EXPECT_FALSE(door["star2"].visible());
}

} // namespace
} // namespace pellivant
