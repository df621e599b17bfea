/*
 * Describes the fifth level as lists of mechanisms tied to the flags of its record `v`, plus a few
 * small mechanisms of its own. The constructor runs the describing steps once, and the handlers
 * they register do the work during play. Rooms lead by hotspots to close-ups, which give out
 * items, take them in or show clues. The parts meet through shared flags: one close-up sets a flag
 * that gates a lock in another, and the flag set there may retire a hotspot.
 */
#include "level5/kesset5.h"

#include "framework/dials.h"
#include "framework/mechanisms.h"
#include "framework/swap_puzzle.h"
#include "level5/ordered_pairs.h"

#include <cstdlib>

namespace pellivant::level5 {
namespace {

// The ids run on from 1, so an id inserted in the middle renumbers those after it. `blackPiece` is
// a single id for four pieces, which are told apart by their own flags.
enum : ItemId {
    symbol1 = 1,
    symbol2,
    symbol3,
    piece1,
    piece2,
    piece3,
    key1,
    towel,
    purpleBall,
    greenBall,
    redBall,
    blackPiece,
    pendulum,
    bulb,
    greenSymbol,
    paperRoll,
    paper,
    boat,
    lever,
    chain,
    key2,
};

// Each page number is used twice, in the item's `.page` and in the page() call that describes it,
// and the two have to agree.
constexpr int boatPage = 2;
constexpr int paperRollPage = 3;
// In f14 and f24 the sockets and the dials work on the same children, so the frame of a filled
// socket has to be the dial's first face: both are 2.
constexpr Sockets::Look placed = Sockets::Look::showsFrame2;
/// The first face of a dial whose frame 1 is its empty place.
constexpr int firstPlacedFace = 2;

Style ranchStyle() {
    Style style = Style::leisurely(21);
    // The end lies a whole number of steps from the head: 4 × 390 = 1560.
    style.scroll = {.step = 390, .head = 0, .end = -1560};
    style.usingUpSounds = true;
    style.dragHidesPointer = false;
    return style;
}

Opening lockedToTheEnd() {
    return {.inputOn = finalFrame};
}

/// Where the story has got to, `w1` takes one tap. The child `picture` shows its frame 2 from then on.
Mechanism lastTap(Flag& tapped, const std::string& picture, const Mechanism& then) {
    // The flag is captured by reference and must outlive the mechanism, as the members of `v` do.
    // The picture name and `then` are copied, because the callers may pass temporaries.
    return [&tapped, picture, then](Prop& prop) {
        // A flag that is already set only restores the picture. An unset flag arms `w1` on a live
        // prop, and on one that is not live nothing happens.
        prop.clip.script(prop.rest(), [&prop, &tapped, picture, then] {
            if (tapped) {
                prop.clip[picture].show(2);
            } else if (prop.live()) {
                // The flag and the picture change before `then` runs, so whatever `then` shows
                // already finds the tap recorded. In f31, for example, it leads back to a room
                // whose alcove follows this flag.
                prop.clip["w1"].arm(Event::click, [&prop, &tapped, picture, then] {
                    tapped.set();
                    prop.clip[picture].show(2);
                    then(prop);
                    prop.clip["w1"].disarm();
                });
            }
        });
    };
}

/// The short hand of the clock box moves on by half a degree a minute, as the long hand goes round.
void hourHandFollowsTheMinutes(Prop& clock) {
    // Face 1 of the long hand is the full hour and gives no turn. On face 4, a quarter past, the
    // short hand stands at 2.5 × 3 = 7.5 degrees.
    constexpr double degreesPerFace = 2.5; // five minutes of the long hand
    const auto follow = [&clip = clock.clip] {
        Clip* hours = clip.find("d1");
        Clip* minutes = clip.find("d2");
        // With either hand missing from the clip, nothing is turned.
        if (hours != nullptr && minutes != nullptr)
            hours->setRotation(degreesPerFace * (minutes->frame() - 1));
    };
    clock.always(follow);
    // Repeating this every frame does no harm, since the rotation is worked out anew from the long
    // hand's face and set, not added to.
    clock.clip.checkEvery(frameTime, follow);
}

/// Three rings of eight tiles, joined by spokes at every other tile.
bool onRingsAndSpokes(int from, int to) {
    // Tiles are numbered from 1, ring by ring: 1 to 8, 9 to 16 and 17 to 24. Subtracting 1 before
    // dividing keeps tile 8 in the first ring and puts tile 9 in the second, so those two are not
    // neighbours although they differ by 1.
    constexpr int ring = 8;
    const int apart = std::abs(from - to);
    // Within a ring, a difference of 7 joins the last tile to the first, such as 8 and 1. A tile
    // is not its own neighbour.
    if ((from - 1) / ring == (to - 1) / ring)
        return apart == 1 || apart == ring - 1;
    // Spokes join odd tiles only: 3 meets 11, but 4 does not meet 12. Testing `from` is enough,
    // since two tiles 8 apart are both odd or both even. A jump from the first ring to the third
    // is 16 apart and fails.
    return apart == ring && from % 2 == 1;
}

} // namespace

Kesset5::Kesset5(const Setting& setting) : LevelWith(setting, "pellivant5", Flags::resetOnTitlePage, ranchStyle()) {
    // The items come first because describeDialBoxes() reads the slots of `blackPiece` back from
    // the inventory.
    describeItems();
    describeRooms();
    describeContainers();
    describeTargets();
    describeDialBoxes();
    describePuzzles();
}

// `gone` need not mean that the item was placed. The paper roll goes when the paper inside it is
// taken. The boat stays until the green ball is taken, because the number on its page is the clue
// to the lock that holds the ball.
void Kesset5::describeItems() {
    items({
        {.id = symbol1, .taken = v.symbol_taken1, .gone = v.symbol_hitted1},
        {.id = symbol2, .taken = v.symbol_taken2, .gone = v.symbol_hitted2},
        {.id = symbol3, .taken = v.symbol_taken3, .gone = v.symbol_hitted3},
        {.id = piece1, .taken = v.piece_taken1, .gone = v.piece_hitted1},
        {.id = piece2, .taken = v.piece_taken2, .gone = v.piece_hitted2},
        {.id = piece3, .taken = v.piece_taken3, .gone = v.piece_hitted3},
        {.id = key1, .taken = v.key_taken1, .gone = v.key_hitted1},
        {.id = towel, .taken = v.towel_taken, .gone = v.towel_hitted},
        {.id = purpleBall, .taken = v.purple_ball_taken, .gone = v.circle_hitted1},
        {.id = greenBall, .taken = v.green_ball_taken, .gone = v.circle_hitted2},
        {.id = redBall, .taken = v.red_ball_taken, .gone = v.circle_hitted3},
        {.id = blackPiece,
         .count = &v.IconCount1,
         .pieces = {v.black_taken1, v.black_taken2, v.black_taken3, v.black_taken4},
         .slots = {v.black_hitted1, v.black_hitted2, v.black_hitted3, v.black_hitted4}},
        {.id = pendulum, .taken = v.pendulum_taken, .gone = v.pendulum_hitted},
        {.id = bulb, .taken = v.bulb_taken, .gone = v.bulb_hitted},
        {.id = greenSymbol, .taken = v.green_symbol_taken, .gone = v.green_symbol_hitted},
        {.id = paperRoll,
         .taken = v.paper_roll_taken,
         .gone = v.paper_taken,
         .page = paperRollPage,
         .look = turnsOver(v.paper_roll_click, "a")},
        {.id = paper, .taken = v.paper_taken, .gone = v.paper_hitted},
        {.id = boat,
         .taken = v.baot_taken,
         .gone = v.green_ball_taken,
         .page = boatPage,
         .look = turnsOver(v.boat_click, "a")},
        {.id = lever, .taken = v.switch_taken, .gone = v.switch_hitted},
        {.id = chain, .taken = v.chain_taken, .gone = v.chain_hitted},
        {.id = key2, .taken = v.key_taken2, .gone = v.key_hitted2},
    });
    // The flag revealed here is the gate of the dials in f27.
    page(boatPage, {Lid{v.boat_click}, Reveals{v.num_78321_seen}});
    page(paperRollPage, {Lid{v.paper_roll_click}, Offer{"pt1", paper}});
}

// The rooms form a row from `main` to f4. The last entry of a hotspot is the condition that
// retires it; a braced list of flags needs all of them, anyOf() just one. `m27` has no condition
// and stays in use.
void Kesset5::describeRooms() {
    room({.label = "main",
          .right = "f1",
          .hotspots = {{"m1", "f9", v.piece_taken1},
                       {"m2", "f28", v.flower_design_used},
                       {"m3", "f5", v.birds_clue_used},
                       {"m4", "f19", v.designs_clue_used},
                       {"m5", "f27", v.green_ball_taken}}});
    // Showing the close-up is enough to count as seeing the clue. The same flag lifts the glare
    // and is the gate of the dials in f6.
    whenShown("f5", [this] { v.birds_clue_seen.set(); });
    // The glare on the painting, which lifts once it has been seen close up
    prop("main", "glare", {Follows{.when = v.birds_clue_seen, .frame = 2}});

    // Hotspots are armed before the cupboard begins to open, so its key counts too.
    const Condition cupboardShut = isNot(anyOf({v.cupboard_opened, v.key_hitted1}));
    // One close-up holds all four black pieces, so `m6` has to stay open until the last is taken.
    const Condition potsTaken{v.black_taken1, v.black_taken2, v.black_taken3, v.black_taken4};
    // Taking both items is not enough to retire the towels: they are also the clue for f16, and
    // the player may need another look until that lock is solved.
    const Condition towelsDone{v.piece_taken3, v.towel_taken, v.towels_clue_used};
    room({.label = "f1",
          .left = "main",
          .right = "f2",
          .hotspots = {{"m6", "f15", anyOf({cupboardShut, potsTaken})},
                       {"m7", "f13", anyOf({cupboardShut, towelsDone})},
                       {"m8", "f12", v.key_hitted1},
                       {"m9", "f8", v.symbol_taken3},
                       {"m10", "f30", v.switch_taken},
                       {"m11", "f20", v.green_symbol_taken},
                       {"m12", "f7", v.symbol_taken2},
                       {"m29", "f10", v.piece_taken2}}});
    // The key is used in f12, which then leads back to f1, where this flag makes the cupboard
    // open.
    prop("f1", "cbx", {Springs{.opened = v.cupboard_opened, .when = v.key_hitted1}});
    prop("f1", "m8", {Follows{isNot(cupboardShut)}}); // it shrinks, to uncover m6 and m7
    // The towels on the top shelf, once seen close up
    prop("f1", "shade", {Follows{.when = v.towels_clue_seen, .frame = 2}});

    // `v.switch_on` retires `m16` and brings `m17` to life, so f32 cannot be entered until the
    // lever has been tapped. Taking the chain then retires `m17` as well.
    room({.label = "f2",
          .left = "f1",
          .right = "f3",
          .hotspots = {{"m13", "f25", v.clue_UD_used},
                       {"m14", "f23", v.pots_clue_used},
                       {"m15", "f11", v.key_taken1},
                       {"m16", "f31", v.switch_on},
                       {"m17", "f32", anyOf({isNot(v.switch_on), v.chain_taken})},
                       {"m18", "f6", v.symbol_taken1},
                       {"m19", "f17", v.pendulum_taken}}});

    // `m23` waits for two flags because the solved picture in f14 gives the purple ball and also
    // shows the arrows needed in f15.
    room({.label = "f3",
          .left = "f2",
          .right = "f4",
          .hotspots = {{"m20", "f24", v.clue_ULDR_used},
                       {"m21", "f22", v.num_alps_used},
                       {"m22", "f21", v.paper_roll_taken},
                       {"m23", "f14", {v.purple_ball_taken, v.arrows_clue_used}},
                       {"m24", "f26", v.baot_taken},
                       {"m25", "f16", v.time_clue_used}}});

    room({.label = "f4",
          .left = "f3",
          .hotspots = {{"m26", "f29", v.red_ball_taken}, {"m27", "f33"}, {"m28", "f18", v.bulb_taken}}});
    const Mechanism keyTurns = [](Prop& door) {
        door.at(2, [&door] { door.clip["kk"].play(2); });
        // The last frame of the door puts `kk` on its own last frame, however far its play has
        // got.
        door.at(finalFrame, [&door] { door.clip["kk"].show(finalFrame); });
    };
    prop("f4", "door", {Keyhole{key2, v.key_hitted2, lockedToTheEnd()}, keyTurns, WayOut{}});
}

// The drawers and the pot share one pattern: a tap opens the lid and sets its flag, and the item
// inside is then on offer.
void Kesset5::describeContainers() {
    closeUp("f7", {Lid{v.table_draw_clicked1}, Offer{"pt2", symbol2}});
    closeUp("f10", {Lid{v.table_draw_clicked2}, Offer{"pt2", piece2}});
    closeUp("f8", {Lid{v.rack_draw_clicked1}, Offer{"pt2", symbol3}});
    closeUp("f30", {Lid{v.rack_draw_clicked2}, Offer{"pt2", lever}});
    closeUp("f11", {Lid{v.pot_clicked, lockedToTheEnd()}, Offer{"pt2", key1}});

    // The three lids divide one run of frames between them: the first stops at 2, the second at 3,
    // and the third is given no stop. Each has its own flag, so a half-emptied shelf is
    // remembered.
    closeUp("f13", {Lid{v.towel_clicked1, {.to = 2}}, Lid{v.towel_clicked2, {.to = 3}, "w2"},
                    Lid{v.towel_clicked3, {}, "w3"}, Offer{"pt2", piece3}, Offer{"pt3", towel}});
    // No towel has to be moved for the clue to count. The flag is the gate of the dials in f16.
    whenShown("f13", [this] { v.towels_clue_seen.set(); });
}

// Here carried items are put to use. Each close-up first takes its item or items, then gives
// another item, shows a clue or leads on.
void Kesset5::describeTargets() {
    closeUp("f9", "sbx",
            {Sockets{.sockets = {{"b1", v.symbol_hitted1, symbol1},
                                 {"b2", v.symbol_hitted2, symbol2},
                                 {"b3", v.symbol_hitted3, symbol3}},
                     .full = v.all_symbols_hit,
                     .look = placed},
             Offer{"pt2", piece1}});
    closeUp("f12", "kbx", {Keyhole{key1, v.key_hitted1}, LeadsTo{"f1"}});
    closeUp("f18", "mbx", {Keyhole{pendulum, v.pendulum_hitted}, Offer{"pt3", bulb}});
    // The clue counts from frame 2 of the box, and its flag is the gate of the dials in f20.
    closeUp("f19", "lbx", {Keyhole{bulb, v.bulb_hitted}, Reveals{.seen = v.designs_clue_seen, .at = 2}});
    closeUp("f21", "rbx",
            {Keyhole{.item = greenSymbol, .used = v.green_symbol_hitted, .zone = "ss"}, Offer{"pt2", paperRoll}});
    closeUp("f22", "gbx", {Keyhole{paper, v.paper_hitted}, Reveals{v.num_alps_seen}});
    // The clue counts from frame 2, although input stays off until the last frame. It is the gate
    // of the dials in f29.
    closeUp("f28", "wbx",
            {Keyhole{towel, v.towel_hitted, lockedToTheEnd()}, Reveals{.seen = v.flower_design_seen, .at = 2}});
    closeUp("f33", "angel", {Keyhole{chain, v.chain_hitted, lockedToTheEnd()}, Offer{"pt2", key2}});

    // The lever swings up, and the alcove is shown lit.
    const Mechanism backToTheAlcove = [this](Prop& plate) {
        plate.clip["w1.swing"].play(2);
        // The pause leaves the swing a moment on screen before the room replaces it. lastTap() has
        // set `v.switch_on` by then, so the alcove copy in f2, which follows that flag, comes up
        // lit.
        plate.clip.after(200, [this] { clip().show("f2"); });
    };
    closeUp("f31", "tbx", {Keyhole{lever, v.switch_hitted}, lastTap(v.switch_on, "w1", backToTheAlcove)});
}

// The gate of a dial lock is the flag of the clue to its answer, so the locks form a chain. The
// towels of f13 lead to f16, the time to f17, the pendulum to f18, its bulb to f19, the designs to
// f20 and the green symbol to f21. The paper from the roll found there opens f22, whose clue leads
// to f23, f24, f25 and f26, and the boat at last to f27. A change to one flag here can cut off
// everything after it.
void Kesset5::describeDialBoxes() {
    closeUp("f6", {Dials{.answer = {3, 1, 4, 2}, .gate = v.birds_clue_seen, .solved = v.birds_clue_used},
                   Offer{"pt2", symbol1}});
    // One solved lock uncovers four pieces with the same id, so each offer names the flag of its
    // own piece.
    closeUp("f15", {Dials{.answer = {3, 4, 1, 2}, .gate = v.arrows_clue_seen, .solved = v.arrows_clue_used},
                    Offer{"pt1", blackPiece, v.black_taken1}, Offer{"pt2", blackPiece, v.black_taken2},
                    Offer{"pt3", blackPiece, v.black_taken3}, Offer{"pt4", blackPiece, v.black_taken4}});
    // Its clue counts from the solving tap, since the player may leave before the lid moves.
    closeUp("f16", {Dials{.answer = {2, 4, 1, 3},
                          .gate = v.towels_clue_seen,
                          .solved = v.towels_clue_used,
                          .then = [this] { v.time_clue_seen.set(); }},
                    Reveals{v.time_clue_seen}});
    closeUp("f17", {Dials{.answer = {5, 4}, .gate = v.time_clue_seen, .solved = v.time_clue_used, .buttons = "s"},
                    hourHandFollowsTheMinutes, Offer{"pt3", pendulum}});
    closeUp("f20", {Lid{v.mirror_turned, {.from = 3, .to = 3}},
                    Dials{.answer = {2, 3, 1, 4},
                          .gate = v.designs_clue_seen,
                          .solved = v.designs_clue_used,
                          .opening = lockedToTheEnd()},
                    Offer{"pt2", greenSymbol}});
    // JUKOPI
    closeUp("f23", {Dials{.answer = {10, 21, 11, 15, 16, 9},
                          .gate = v.num_alps_seen,
                          .solved = v.num_alps_used,
                          .opening = lockedToTheEnd(),
                          .prefix = "p"},
                    alsoInRoom(Reveals{v.pots_clue_seen})});
    // The sockets take their flags from the item's own slots, so the inventory and the box agree
    // on which pieces are used. Filling them only brings the box to frame 2. The pieces then serve
    // as dials, and solving those runs the box to its end and shows the clue for f25.
    closeUp("f24", "dbx",
            {Lid{v.western_closed, {.to = 2}},
             Sockets{.item = blackPiece,
                     .sockets = socketsNamed("b", inventory.item(blackPiece).slots),
                     .full = v.all_blacks_hit,
                     .look = placed,
                     .opening = {.to = 2}},
             alsoInRoom(Dials{.answer = {10, 6, 9, 7},
                              .gate = v.pots_clue_seen,
                              .solved = v.pots_clue_used,
                              .opening = lockedToTheEnd(),
                              .prefix = "b",
                              .firstFace = firstPlacedFace}),
             alsoInRoom(Reveals{v.clue_ULDR_seen})});
    // Two sets of dials share this clip, each with its own flag and its own frame label to run to.
    // Only the first has a gate; the `t` dials can be solved without a clue.
    closeUp("f26", {Dials{.answer = {2, 2}, .gate = v.clue_UD_seen, .solved = v.clue_UD_used, .opening = {.to = "ff"}},
                    Dials{.answer = {2, 2}, .solved = v.tap_closed, .opening = {.to = "ss"}, .prefix = "t"},
                    Offer{"pt3", boat}});
    // A digit sits two faces further on than its value, so 7, 8, 3, 2, 1 is written as faces 9,
    // 10, 5, 4, 3.
    closeUp("f27",
            {Dials{.answer = {9, 10, 5, 4, 3}, .gate = v.num_78321_seen, .solved = v.num_78321_used, .prefix = "p"},
             Offer{"pt2", greenBall}});
    // The red ball is the last of the three that f32 needs; the others come from f14 and f27.
    closeUp("f29",
            {Dials{.answer = {2, 4, 1, 3}, .gate = v.flower_design_seen, .solved = v.flower_design_used, .prefix = "p"},
             Offer{"pt2", redBall}});
}

void Kesset5::describePuzzles() {
    // The fourth piece is not an item and has no socket, so it is put on its first placed face
    // here. Otherwise it would still show its empty place when the dials take over all four
    // pieces.
    const Mechanism fourthPieceIsIn = [](Prop& picture) { picture.clip["p4"].show(firstPlacedFace); };
    closeUp("f14", "pbx",
            {fourthPieceIsIn,
             Sockets{.sockets = {{"p1", v.piece_hitted1, piece1},
                                 {"p2", v.piece_hitted2, piece2},
                                 {"p3", v.piece_hitted3, piece3}},
                     .full = v.all_pieces_hit,
                     .look = placed,
                     .opening = {.to = 1}},
             Dials{.answer = {5, 5, 5, 5},
                   .solved = v.pieces_fixed,
                   .opening = lockedToTheEnd(),
                   .prefix = "p",
                   .firstFace = firstPlacedFace},
             alsoInRoom(Reveals{v.arrows_clue_seen}), Offer{"pt2", purpleBall}});

    // Sorting the pairs does not yet give the next clue. The tap on the books that follows sets
    // `v.clue_UD_seen`, the gate of the first dials in f26.
    closeUp("f25", {OrderedPairs{.pairs = 4, .gate = v.clue_ULDR_seen, .solved = v.clue_ULDR_used},
                    lastTap(v.books_clicked, "w1.ww", [this](Prop&) { v.clue_UD_seen.set(); })});

    // The starting board has three tiles astray: place 3 holds a 3, place 14 a 1 and place 24 a 2.
    // Swapping only moves tiles about, so both arrays must hold the same number of each kind, here
    // eight. Places 14 and 24 are even and have no spoke, so their tiles must first move along the
    // ring.
    const Story rings{Sockets{.sockets = {{"g1", v.circle_hitted1, purpleBall},
                                          {"g2", v.circle_hitted2, greenBall},
                                          {"g3", v.circle_hitted3, redBall}},
                              .full = v.all_circles_hit,
                              .look = placed,
                              .opening = {.to = 2}},
                      SwapPuzzle{.frmArr = {1, 1, 3, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 2, 2, 3, 3, 3, 3, 3, 3, 3, 2},
                                 .crctArr = {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3},
                                 .moves = TwoTaps{.nextArr = onRingsAndSpokes},
                                 .glow = {.strength = 3},
                                 .solved = v.puzzle_solved,
                                 .opening = lockedToTheEnd()},
                      Offer{"pt2", chain}};
    // The rules beside the board go up when the balls are in and the tiles can move, and come down as soon as it
    // opens.
    const Mechanism rulesFollowTheBoard = [this](Prop& board) {
        board.at(2, [this] { clip()["notice"].show(2); });
        board.at(3, [this] { clip()["notice"].show(3); });
    };
    // The rules are added to a copy, because `rings` is used again for the alcove in f2, and the
    // notice belongs to f32 alone.
    Story board = rings;
    board.push_back(rulesFollowTheBoard);
    closeUp("f32", "fbx", board);
    // These set the notice from the saved flags, while rulesFollowTheBoard changes it as the board
    // moves. Both must use the same frames, 2 and 3.
    prop("f32", "notice",
         {Follows{.when = v.all_circles_hit, .frame = 2}, Follows{.when = v.puzzle_solved, .frame = 3}});
    // The alcove carries the same story inside its own `fbx`, so the room shows the balls, the
    // tiles and the chain as the close-up left them.
    copy("f2", "alcove", {Follows{v.switch_on}, within("fbx", rings)});
}

} // namespace pellivant::level5
