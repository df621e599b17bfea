/*
 * Builds the seaside level from tables that say which items there are, which rooms, close-ups and
 * pages show them, and which mechanisms work there. The describe methods hand these stories to the
 * framework during construction; play then goes through the flags in `v`, which one mechanism sets
 * and another reads as its gate. A common path is a clue that is looked at, a lock that accepts
 * its answer from then on, and an item offered behind it that serves elsewhere. A flag named in
 * two places is such a link, so a change to one place has to be followed to the other.
 */
#include "level7/kesset7.h"

#include "framework/dials.h"
#include "framework/mechanisms.h"
#include "framework/swap_puzzle.h"
#include "framework/tap_sequence.h"
#include "level7/doors.h"
#include "level7/line_puzzle.h"
#include "level7/tracks.h"

#include <algorithm>

namespace pellivant::level7 {
namespace {

// The numbers run from 1 to 21 in the order of the table in describeItems. 0 is the default of the
// item fields in Swallows and Replays, and names no item here.
enum : ItemId {
    dice = 1,
    shell,
    paper1,
    stick,
    paper2,
    stick1,
    round,
    spanner,
    eggBasket,
    egg,
    arrow1,
    blueTin,
    paper3,
    jar,
    box,
    wood,
    ball,
    paper4,
    box1,
    finalkey,
    arrow2,
};

Style seasideStyle() {
    return {.total = 32,
            .pickUp = {{450, 217}, 2, 0.4, 0, 0.3},
            .dragHidesPointer = false,
            .hastyDrop = Style::HastyDrop::misses,
            .dialsWrap = false};
}

/// The pebbles of the letter board that are in, in the order in which they went in. A pebble tapped again stays where
/// it is.
std::vector<int> pebblesIn(const TapSequence::Entry& entry) {
    // The taps 2, 5, 2 give 2, 5.
    std::vector<int> in;
    for (const int pebble : entry)
        if (std::ranges::find(in, pebble) == in.end())
            in.push_back(pebble);
    return in;
}

/// A tapped pebble stays pressed in, numbered in the order of the taps. Once five pebbles are in and the board stays
/// shut, or a pebble is tapped again, the board hangs out its sign until it is left.
void pressInTurn(Clip& pebble, const TapSequence::Entry& entry, std::size_t pebbles, bool readable) {
    Flash{.glow = Glow{.strength = 3}}(pebble);
    const std::vector<int> in = pebblesIn(entry);
    // The tap being answered must already be in the entry, since back() needs at least one
    // element.
    const bool again = std::ranges::count(entry, entry.back()) > 1;
    // The first pebble in shows frame 2 and the third frame 4, or its last frame if it has fewer.
    // A pebble tapped again keeps the number that it got first.
    if (!again)
        pebble.show(std::min(static_cast<int>(in.size()) + 1, pebble.length()));
    bool spoilt = !readable || in.size() > pebbles;
    // The order 1, 2, 3 and so on is written out here, so it has to agree with the code of the
    // TapSequence. After the taps 1, 2, 4 the entry is spoilt, but the sign waits until five
    // pebbles are in, and so does not tell which tap was wrong.
    for (std::size_t turn = 0; turn < in.size(); ++turn)
        spoilt = spoilt || in[turn] != static_cast<int>(turn) + 1;
    if ((again || (spoilt && in.size() >= pebbles)) && pebble.parent() != nullptr)
        (*pebble.parent())["slip"].setVisible(true);
}

} // namespace

// The items come first because describePuzzles and describeDoors read the slots of the dice and
// the shells from the inventory while they build their sockets.
Kesset7::Kesset7(const Setting& setting) : LevelWith(setting, "pellivant7", Flags::outliveTheVisit, seasideStyle()) {
    describeItems();
    describePages();
    describeRooms();
    describeLids();
    describeLocks();
    describePuzzles();
    describeDoors();
}

void Kesset7::describeItems() {
    // A container's icon shows the pieces that are still in it.
    const auto piecesLeft = [this](ItemId piece, std::string inside) {
        // The children are numbered from 1 in the order of the item's pieces: once egg2 is taken,
        // inBasket2 is hidden. Adding or reordering pieces therefore means changing the icon too.
        return [this, piece, inside = std::move(inside)](Clip& icon) {
            std::size_t number = 0;
            for (const FlagRef taken : inventory.item(piece).pieces)
                icon[numbered(inside, ++number)].setVisible(!taken.isSet());
        };
    };
    const Role eggsLeft = piecesLeft(egg, "inBasket");
    const Role tokensLeft = [this, left = piecesLeft(round, "open.inTin")](Clip& icon) {
        icon["shut"].setVisible(!v.click20);
        icon["open"].setVisible(v.click20);
        left(icon);
    };
    // Counted items have a count, flags for the pieces picked up and slots for those put in place;
    // the others have `taken` and `gone`. For a paper, `gone` is the flag of the lock that it
    // helps with: paper1 goes when shapedone is set by the dials of f7. The basket and the tin
    // have no `gone`, as the handler below removes them.
    items({
        {.id = dice, .count = &v.DiceCount, .pieces = {v.dice1, v.dice2}, .slots = {v.dice1_hit, v.dice2_hit}},
        {.id = shell, .count = &v.ShellCount, .pieces = {v.shell1, v.shell2}, .slots = {v.shell1_hit, v.shell2_hit}},
        {.id = paper1, .taken = v.paper1_taken, .gone = v.shapedone, .page = 2, .look = turnsOver(v.click13)},
        {.id = stick, .taken = v.stick_taken, .gone = v.lord_hit},
        {.id = paper2, .taken = v.paper2_taken, .gone = v.countclick, .page = 3, .look = turnsOver(v.click14, "a")},
        {.id = stick1, .taken = v.stick1_taken, .gone = v.stick1_hit},
        {.id = round,
         .count = &v.RoundCount,
         .pieces = {v.round1, v.round2, v.round3, v.round4},
         .slots = {v.round1_hit, v.round2_hit, v.round3_hit, v.round4_hit}},
        {.id = spanner, .taken = v.spanner_taken, .gone = v.spanner_hit},
        {.id = eggBasket, .taken = v.egg_taken, .page = 4, .look = eggsLeft},
        {.id = egg,
         .count = &v.EggCount,
         .pieces = {v.egg1, v.egg2, v.egg3, v.egg4},
         .slots = {v.egg1_hit, v.egg2_hit, v.egg3_hit, v.egg4_hit}},
        {.id = arrow1, .taken = v.arrow1_taken, .gone = v.green1_hit},
        {.id = blueTin, .taken = v.blue_taken, .page = 5, .look = tokensLeft},
        {.id = paper3, .taken = v.paper3_taken, .gone = v.swap1, .page = 10, .look = turnsOver(v.click17, "a")},
        {.id = jar, .taken = v.jar_taken, .gone = v.jar_hit},
        {.id = box, .taken = v.box_taken, .gone = v.maskdone, .page = 6},
        {.id = wood, .taken = v.wood_taken, .gone = v.colordone, .page = 7},
        {.id = ball, .taken = v.ball_taken, .gone = v.ball_hit},
        {.id = paper4, .taken = v.paper4_taken, .gone = v.puzzle, .page = 8, .look = turnsOver(v.click16, "a")},
        {.id = box1, .taken = v.box1_taken, .gone = v.finalkey_taken, .page = 9},
        {.id = finalkey, .taken = v.finalkey_taken, .gone = never()},
        {.id = arrow2, .taken = v.arrow2_taken, .gone = v.green2_hit},
    });
    // A container leaves the strip only if all that was in it is held at once.
    inventory.onCountShown = [this](const Item& item) {
        // Round and egg are the items with four pieces. Any other item whose count came to 4 would
        // remove the egg basket, so a new set of four needs a case of its own.
        if (*item.count == 4)
            inventory.remove(item.id == round ? blueTin : eggBasket);
    };
}

// The page numbers must match the `page` fields in describeItems. The flags of the papers turned
// over here are also gates: click13 for f7, click14 for f13, click16 for the swap puzzle on page 9
// and click17 for f18.
void Kesset7::describePages() {
    page(2, {Lid{v.click13, {}, "click1"}});
    page(3, {Lid{v.click14, {}, "click1"}});
    page(8, {Lid{v.click16, {}, "click1"}});
    page(10, {Lid{v.click17, {}, "click1"}});
    page(4, {Offer{"egg_1", egg, v.egg1}, Offer{"egg_2", egg, v.egg2}, Offer{"egg_3", egg, v.egg3},
             Offer{"egg_4", egg, v.egg4}});
    page(5, {Lid{v.click20}, Offer{"round_1", round, v.round1}, Offer{"round_2", round, v.round2},
             Offer{"round_3", round, v.round3}, Offer{"round_4", round, v.round4}});
    // The stick has to go in before the views can be turned. The turn to the last view sets maskk,
    // without which the dials of f24 do not open.
    page(6, {Keyhole{stick, v.lord_hit, {.to = "a3"}}, Views{v.maskk}});
    page(7, {Replays{ball, v.ball_hit}});
    // Two places count as neighbours if one number is odd and the other even, so 2 and 5 do, but 2
    // and 4 do not.
    page(9, {SwapPuzzle{.frmArr = {2, 3, 4, 5, 6, 1},
                        .crctArr = {5, 6, 1, 2, 3, 4},
                        .emptyFace = 1,
                        .moves = OneTap{.nextArr = [](int from, int to) { return from % 2 != to % 2; }},
                        .glow = {.colour = 0xFFFFFF, .blur = 7},
                        .gate = v.click16,
                        .solved = v.puzzle},
             Offer{"finalkey", finalkey}});
}

// The flag beside a close-up is mostly that of a thing taken there. Close-ups that give a clue
// carry the flag of the lock that the clue serves: f3 has num95, set by the dials of f4, and f25
// has ballmove, set by those of f26.
void Kesset7::describeRooms() {
    room({.label = "main",
          .up = "f1",
          .hotspots = {{"mv1", "f30", v.paper4_taken},
                       {"mv2", "f25", v.ballmove},
                       {"mv3", "f18", v.blue_taken},
                       {"mv4", "f10", v.stick_taken},
                       {"mv5", "f16", v.rounddone},
                       {"mv6", "f20", v.jar_taken, {"b"}},
                       {"mv7", "f31", v.box1_taken},
                       {"mv8", "f33"},
                       {"mv9", "f3", v.num95},
                       {"mv10", "f22", v.box_taken}}});
    room({.label = "f1",
          .left = "main",
          .right = "f2",
          .hotspots = {{"mv11", "f27", v.arrow2_taken},
                       {"mv12", "f5", v.paper1_taken},
                       {"mv13", "f21", v.stardone},
                       {"mv14", "f28", v.ball_taken},
                       {"mv15", "f24", v.wood_taken},
                       {"mv16", "f8", v.linedone},
                       {"mv17", "f14", v.egg_taken},
                       {"mv18", "f11", v.paper2_taken}}});
    room({.label = "f2",
          .left = "f1",
          .hotspots = {{"mv19", "f26", v.arrow1_taken},
                       {"mv20", "f7", v.shell1},
                       {"mv21", "f17", v.paper3_taken},
                       {"mv22", "f13", v.spanner_taken},
                       {"mv23", "f4", {v.dice1, v.dice2}},
                       {"mv24", "f9", v.shell2}}});

    prop("f2", "stick1", {Offer{"", stick1}});
    prop("f20", "jar", {Offer{"", jar}});
    prop("f30", "paper4", {Offer{"", paper4}});
    // The same paper can be taken here or in f30; both offers name one item and so share its taken
    // flag.
    copy("main", "letter", {Offer{"", paper4}});
    // Looking at the picture is enough: this flag is the gate of the dials in f26.
    whenShown("f25", [this] { v.clue.set(); });
}

void Kesset7::describeLids() {
    // The lids of f3, f8 and f16 cover clues, and their flags are the gates of f4, f9 and f17.
    closeUp("f3", {Lid{v.click1}});
    closeUp("f8", {Lid{v.click4}});
    closeUp("f16", {Lid{v.click18}});
    closeUp("f27", {Lid{v.click11, {}, "click1"}, Offer{"arrow2", arrow2}});
    // One story serves the flap in the close-up and its copy in the room, so that both work on
    // click3 and dice2.
    const Story dieFlap{Lid{v.click3}, Offer{"dice_2", dice, v.dice2}};
    prop("f4", "reveal", dieFlap);
    copy("f2", "reveal", dieFlap);
}

// A right setting opens a lock only while its gate holds, so an answer found by chance does not
// skip the clue. In f26 a float at mark 3 stands as high as at 11, because the two marks add up to
// 14, twice the top mark 7; 6 pairs with 8 and 4 with 10 in the same way.
void Kesset7::describeLocks() {
    closeUp("f4", {Dials{.answer = {10, 6, 9, 7, 5}, .gate = v.click1, .solved = v.num95, .opening = {.to = 2}},
                   Lid{v.click2}, Offer{"dice_1", dice, v.dice1}});
    closeUp("f7", {Dials{.answer = {3, 1, 4, 2}, .gate = v.click13, .solved = v.shapedone},
                   Offer{"shell_1", shell, v.shell1}});
    closeUp("f17", {Dials{.answer = {2, 4, 1, 3}, .gate = v.click18, .solved = v.rounddone}, Offer{"paper3", paper3}});
    // All four stars have to be looked at in f21 before these dials can open.
    closeUp("f22", {Dials{.answer = {2, 4, 1, 3},
                          .gate = {v.jar1, v.jar2, v.jar3, v.jar4},
                          .solved = v.stardone,
                          .liveInRoom = true},
                    Offer{"box", box}});
    closeUp("f24", {Dials{.answer = {2, 3, 1, 4}, .gate = v.maskk, .solved = v.maskdone}, Offer{"wood", wood}});
    // Each float rises to its mark 7 and sinks again, and so passes the other marks twice.
    closeUp("f26", {Dials{.answer = {{3, 11}, {6, 8}, {4, 10}, 7}, .gate = v.clue, .solved = v.ballmove},
                    Offer{"arrow1", arrow1}});
    closeUp("f31", {Dials{.answer = {2, 4, 5, 1, 3}, .gate = v.ball_hit, .solved = v.colordone}, Offer{"box1", box1}});
}

void Kesset7::describePuzzles() {
    using enum Track::Way;
    // The order of the parts matters. The lid leads to frame 2 and the dice to frame 3, where
    // Tracks starts: it keeps its two tracks on frames 4 and 5 and the finished door on 6. The
    // four ways of a track belong to the four segments ahead of its fork, and winningWay chooses
    // the branch there.
    closeUp("f5",
            {Lid{v.click22, {.to = 2}, "click1"},
             Sockets{.item = dice,
                     .sockets = socketsNamed("d", inventory.item(dice).slots),
                     .full = v.dice_hit,
                     .opening = {.to = 3}},
             Tracks{{Track{.ways = {down, up, down, up}, .winningWay = down, .handleY = -51.9, .reached = v.reach1},
                     Track{.ways = {up, up, down, up}, .winningWay = up, .handleY = 36, .reached = v.reach2}}},
             within("reveal", {Springs{v.reach3}, Offer{"paper1", paper1}})});
    // The stroke must touch these twelve dots and leave out 3, 9, 12 and 13. Touching any of those
    // four spoils it.
    closeUp("f9", {Lid{v.click5}, within("door", {LinePuzzle{.answer = {1, 2, 4, 5, 6, 7, 8, 10, 11, 14, 15, 16},
                                                             .gate = v.click4,
                                                             .solved = v.linedone,
                                                             .touched = v.fun},
                                                  Offer{"shell_2", shell, v.shell2}})});
    closeUp("f13", {TapSequence{.buttons = 20,
                                .code = {1, 2, 3, 4, 5},
                                .gate = v.click14,
                                .solved = v.countclick,
                                .respond =
                                    [this](Clip& pebble, const TapSequence::Entry& entry) {
                                        // The 5 is the length of the code above, and click14 is
                                        // the gate. Even the right five pebbles bring out the sign
                                        // while the paper has not been turned over.
                                        pressInTurn(pebble, entry, 5, v.click14);
                                    }},
                    Offer{"spanner", spanner}});
    // Any two different places may be swapped, near or far; not_equal_to only rules out a tile
    // with itself.
    closeUp("f18",
            {SwapPuzzle{
                 .frmArr = {4, 5, 1, 6, 2, 3},
                 .crctArr = {1, 2, 3, 4, 5, 6},
                 .moves = TwoTaps{.nextArr = std::not_equal_to<>(), .deselectsAfter = 200, .testsOnDeselecting = true},
                 .pictures = FaceTiles{.raisesTappedTile = true},
                 .glow = {.strength = 3},
                 .gate = v.click17,
                 .solved = v.swap1},
             Offer{"blue", blueTin}});
}

void Kesset7::describeDoors() {
    constexpr Sockets::Look slidesIn = Sockets::Look::playsFromFrame2;
    closeUp("f10", {TwoLids{v.click8, v.click7},
                    Sockets{.item = shell,
                            .sockets = socketsNamed("h", inventory.item(shell).slots),
                            .full = v.shell_hit,
                            .look = slidesIn,
                            .evenUnderPanel = true},
                    Offer{"stick", stick}});
    closeUp("f11", {Keyhole{stick1, v.stick1_hit}, Offer{"paper2", paper2}});
    closeUp("f14", {Bolts{spanner, v.spanner_hit, "s", 4, Bolts::Hidden::asTheNextBegins}, Reveals{v.countclick, 2},
                    Offer{"egg", eggBasket}});
    // The parts follow one another along the clip: four tokens lead to a3, the jar to a5 and four
    // eggs to a6. The star buttons then set the flags jar1 to jar4, the gate of f22.
    closeUp("f21", {Swallows{round, "b", v.round_hit, "a3", "seat"}, Keyhole{jar, v.jar_hit, {.to = "a5"}},
                    Swallows{egg, "e", v.egg_hit, "a6", "nest"},
                    ClueButtons{.seen = {v.jar1, v.jar2, v.jar3, v.jar4}, .clues = "j", .reminders = "star"}});

    const Story arrowSocket{[](Prop& socket) { socket.playsLocked(2, penultimateFrame, finalFrame); }};
    // Each socket takes its own arrow, and green_hit stands for both being in. The ball is offered
    // behind them.
    closeUp("f28", {Lid{v.click12, {.to = "a3"}, "click1"}, within("s1", arrowSocket), within("s2", arrowSocket),
                    Sockets{.sockets = {{"s1", v.green1_hit, arrow1}, {"s2", v.green2_hit, arrow2}},
                            .full = v.green_hit,
                            .look = slidesIn,
                            .opensAfter = style.rearmAfterHit},
                    Offer{"ball", ball}});
    closeUp("f33", {Keyhole{.item = finalkey, .opening = {.inputOn = finalFrame}}, WayOut{.hidesArrow = "Down_btn"}});
    // The hall behind the door, as it stands.
    prop("f33", "jar", {Follows{.when = v.jar_taken, .frame = 2}});
    // The tin is offered behind the swap puzzle of f18, so the chest goes to frame 2 when that is
    // solved and to 3 when the tin is taken.
    prop("f33", "chest", {Follows{.when = v.swap1, .frame = 2}, Follows{.when = v.blue_taken, .frame = 3}});
}

} // namespace pellivant::level7
