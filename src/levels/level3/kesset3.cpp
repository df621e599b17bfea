/*
 * Describes a whole level as tables of items, rooms, locks and scenes for the framework to play.
 * Each puzzle is a list of steps for one clip, and the puzzles are joined through items and the
 * shared flags in `v`: a clue view sets a flag, a lock names it as its gate and sets another when
 * solved, and that one can retire hotspots and items. The constructor registers everything, and
 * the callbacks given here then run as views are shown and clips play.
 */
#include "level3/kesset3.h"

#include "framework/dials.h"
#include "framework/mechanisms.h"
#include "framework/swap_puzzle.h"
#include "level3/disc_change.h"
#include "level3/phone.h"

#include <array>

namespace pellivant::level3 {
namespace {

// Numbered by position, from rod at 1 to camera at 19, so an id put in the middle shifts those
// after it. The four round lenses share one id and are told apart by their piece flags.
enum : ItemId {
    rod = 1,
    symbol1,
    symbol2,
    symbol3,
    symbol4,
    mobile,
    flowerSymbol1,
    flowerSymbol2,
    flowerSymbol3,
    flowerSymbol4,
    lens,
    cd1,
    cd2,
    roundLens,
    brush,
    colourBox,
    puzzleBox,
    key,
    camera,
};

Style level3Style() {
    Style style = Style::leisurely(camera);
    style.wayOutFinishes = false;
    return style;
}

// The puzzle box's board: six columns of four cells, numbered down each column. Its tiles start and end in the two
// outer columns, and all between them is empty.
constexpr int boxRows = 4;
constexpr int boxCells = 24;
// One above the tiles' own faces, 1 to 8, so that an empty cell is never taken for a tile.
constexpr int emptyTile = 9;

// With left {1, 2, 3, 4} and right {5, 6, 7, 8}, cells 1 to 4 hold 1 to 4, cells 5 to 20 hold 9,
// and cells 21 to 24 hold 5 to 8.
std::vector<int> boxBoard(const std::array<int, boxRows>& left, const std::array<int, boxRows>& right) {
    std::vector<int> faces(boxCells, emptyTile);
    std::ranges::copy(left, faces.begin());
    std::ranges::copy(right, faces.end() - boxRows);
    return faces;
}

/// Its arrows are left, up, right and down. Nothing moves up or down in the first column, or down in the last.
std::optional<int> steerInTheBox(int cell, int arrow) {
    enum { left = 1, up, right, down };
    // Cells count from 1 and rows from 0: cell 14 gives 13 % 4 = 1, the second row of the fourth
    // column. From there left leads to 10, up to 13, right to 18 and down to 15.
    const int row = (cell - 1) % boxRows;
    const bool first = cell <= boxRows;
    const bool last = cell > boxCells - boxRows;
    if (arrow == left && !first)
        return cell - boxRows;
    if (arrow == right && !last)
        return cell + boxRows;
    // The last column does allow a move up: cell 22 goes to 21, while down from 22 gives no cell.
    // A tile in the first column can only leave it to the right.
    if (arrow == up && row > 0 && !first)
        return cell - 1;
    if (arrow == down && row < boxRows - 1 && !first && !last)
        return cell + 1;
    return std::nullopt;
}

/// A loop that skips its first frame while the music is on, and stands on it otherwise.
Mechanism dancesTo(Condition music) {
    return [music = std::move(music)](Prop& prop) {
        // The condition is read whenever the script of frame 1 runs, not once at set-up, so a loop
        // follows a change in the music the next time it comes round.
        prop.clip.script(1, [&prop, music] {
            if (music.holds())
                prop.clip.play(2);
            else
                prop.clip.stop();
        });
    };
}

} // namespace

// Many callbacks registered by these calls capture `this`, so they may run only while the level
// object lives.
Kesset3::Kesset3(const Setting& setting) : LevelWith(setting, "pellivant3", Flags::resetOnTitlePage, level3Style()) {
    describeItems();
    describeRooms();
    describeLocks();
    describeContainers();
    describeMachines();
    describePages();
}

// An item with a page goes when the puzzle its page serves is finished, not when something is used
// on it. The puzzle box, for one, goes once the fourth round lens has been taken out of it.
void Kesset3::describeItems() {
    items({
        {.id = rod, .taken = v.rod_taken, .gone = v.rod_hitted},
        {.id = symbol1, .taken = v.symbol_taken1, .gone = v.symbol_hitted1},
        {.id = symbol2, .taken = v.symbol_taken2, .gone = v.symbol_hitted2},
        {.id = symbol3, .taken = v.symbol_taken3, .gone = v.symbol_hitted3},
        {.id = symbol4, .taken = v.symbol_taken4, .gone = v.symbol_hitted4},
        {.id = mobile, .taken = v.mobile_taken, .gone = v.mobile_hitted},
        {.id = flowerSymbol1, .taken = v.flower_sym_taken1, .gone = v.flower_sym_hitted1},
        {.id = flowerSymbol2, .taken = v.flower_sym_taken2, .gone = v.flower_sym_hitted2},
        {.id = flowerSymbol3, .taken = v.flower_sym_taken3, .gone = v.flower_sym_hitted3},
        {.id = flowerSymbol4, .taken = v.flower_sym_taken4, .gone = v.flower_sym_hitted4},
        {.id = lens, .taken = v.lens_taken, .gone = v.lens_hitted},
        {.id = cd1, .taken = v.cd_taken1, .gone = v.cd_hitted1},
        {.id = cd2, .taken = v.cd_taken2, .gone = v.num_clue_used, .page = 2},
        {.id = roundLens,
         .gone = v.all_roundlens_used,
         .count = &v.IconCount1,
         .pieces = {v.roundlens_taken1, v.roundlens_taken2, v.roundlens_taken3, v.roundlens_taken4},
         .slots = {v.roundlens_hitted1, v.roundlens_hitted2, v.roundlens_hitted3, v.roundlens_hitted4}},
        {.id = brush, .taken = v.brush_taken, .gone = v.brush_hitted},
        {.id = colourBox, .taken = v.colourbox_taken, .gone = v.colourbox_hitted},
        {.id = puzzleBox, .taken = v.puzzlebox_taken, .gone = v.roundlens_taken4, .page = 3},
        {.id = key, .taken = v.key_taken, .gone = v.key_hitted},
        {.id = camera, .taken = v.camera_taken, .gone = v.all_roundlens_used, .page = 4},
    });
}

// The flags after a close-up's name mark its hotspot as spent. m1 lists two because f25 holds both
// the brush and the clue to f26. m4, m11, m18 and m31 share one flag, since their four slides
// together are the clue to the lock in f32.
void Kesset3::describeRooms() {
    room({.label = "main",
          .right = "f1",
          .hotspots = {{"m1", "f25", {v.design_flowers_used, v.brush_taken}},
                       {"m2", "f12", v.mobile_symbol_used},
                       {"m3", "f24", v.roundlens_taken2},
                       {"m4", "f29", v.all_flower_seen},
                       {"m5", "f7", v.symbol_taken1, {"ss"}},
                       {"m6", "f16", v.flower_sym_taken1, {"mp"}},
                       {"m7", "f33"},
                       {"m8", "f17", v.flower_sym_taken4}}});
    room({.label = "f1",
          .left = "main",
          .right = "f2",
          .hotspots = {{"m9", "f18", v.lens_taken},
                       {"m10", "f23", v.roundlens_taken1},
                       {"m11", "f30", v.all_flower_seen},
                       {"m12", "f8", v.symbol_taken4},
                       {"m13", "f13", v.camera_taken},
                       {"m14", "f5", v.rod_taken},
                       {"m15", "f15", v.flower_sym_taken3},
                       {"m16", "f32", v.puzzlebox_taken},
                       {"m17", "f11", v.mobile_taken}}});
    room({.label = "f2",
          .left = "f1",
          .right = "f3",
          .hotspots = {{"m18", "f31", v.all_flower_seen},
                       {"m19", "f21", v.music_clue_used},
                       {"m20", "f20", v.new_cd_inserted},
                       {"m21", "f22", v.music_clue_used},
                       {"m22", "f26", v.colourbox_taken},
                       {"m23", "f19", v.cd_taken1, {"cd"}},
                       {"m24", "f9", v.symbol_taken3}}});
    room({.label = "f3",
          .left = "f2",
          .hotspots = {{"m25", "f34"},
                       {"m26", "f14", v.flower_sym_taken2},
                       {"m27", "f4", v.animals_clue_used},
                       {"m28", "f27", v.roundlens_taken3},
                       {"m29", "f6", v.Number_dailed},
                       {"m30", "f10", v.symbol_taken2, {"pp"}},
                       {"m31", "f28", v.all_flower_seen}}});

    // Two close-ups look past the shelves where the brooch and the moon lie.
    whenShown("f33", [this] { clip()["mp"].setVisible(!v.flower_sym_taken1); });
    whenShown("f34", [this] { clip()["pp"].setVisible(!v.symbol_taken2); });

    // The slide viewers
    whenShown("f28", [this] { v.flower_seen1.set(true); });
    // Coming into view is enough to count a slide as seen. The dials in f32 name all four of these
    // flags as their gate.
    whenShown("f29", [this] { v.flower_seen2.set(true); });
    whenShown("f30", [this] { v.flower_seen3.set(true); });
    whenShown("f31", [this] { v.flower_seen4.set(true); });

    // The door is never found open: in a game saved after the key went in, it opens again.
    const Opening swings{.at = 1, .inputOn = finalFrame};
    // The keyhole names no flag, and key_hitted is set by Reveals at frame 2. Keyhole and Springs
    // share one Opening, so a door that opens again moves as it did for the key and gives input
    // back on its last frame.
    prop("f34", "door",
         {Keyhole{.item = key, .opening = swings, .zone = "lock"}, Reveals{v.key_hitted, 2},
          Springs{.when = v.key_hitted, .opening = swings}, WayOut{.hidesArrow = "Down_btn"}});
    copy("f3", "copy_f34", {});
}

void Kesset3::describeLocks() {
    // One story serves the picture in the close-up and its copy in the room, so both work on the
    // same two flags. The four corner flags together gate the dials in f5.
    const auto pictureFrame = [this](const std::string& name, Flag& opened, Flag& seen) {
        const Story story{Lid{opened}, Reveals{seen, 2}};
        prop("f4", name, story);
        copy("f3", "copy_" + name, story);
    };
    pictureFrame("picture1", v.frame1_click, v.corner1_seen);
    pictureFrame("picture2", v.frame2_click, v.corner2_seen);
    pictureFrame("picture3", v.frame3_click, v.corner3_seen);
    pictureFrame("picture4", v.frame4_click, v.corner4_seen);

    // The leather case, the camera case, the radio, the timer, the enamel tin, the film box and the safe
    closeUp("f5", {Dials{.answer = {3, 1, 2, 4, 8, 5, 9, 6},
                         .gate = {v.corner1_seen, v.corner2_seen, v.corner3_seen, v.corner4_seen},
                         .solved = v.animals_clue_used},
                   Offer{"pt2", rod}});
    // The gate is set by the phone in f12, as its clueSeen.
    closeUp("f13", {Dials{.answer = {3, 2, 1, 4}, .gate = v.mobile_symbol_seen, .solved = v.mobile_symbol_used},
                    Offer{"pt2", camera}});
    // The two signs of the gate come from the loudspeakers in f21 and f22, which have to be
    // dancing before they show them.
    closeUp(
        "f23",
        {Dials{.answer = {4, 3, 1, 2, 5}, .gate = {v.music_sym1_seen, v.music_sym2_seen}, .solved = v.music_clue_used},
         Offer{"pts", roundLens, v.roundlens_taken1}});
    // The clue is read on page 2, and solving this lock also retires cd2, whose page that is.
    closeUp("f24", {Dials{.answer = {10, 8, 11, 7, 6, 5}, .gate = v.num_clue_seen, .solved = v.num_clue_used},
                    Offer{"pts", roundLens, v.roundlens_taken2}});
    // The clue is under the lamp in f25. The colour box won here is the first thing that f27
    // takes.
    closeUp("f26", {Dials{.answer = {2, 3, 1, 4}, .gate = v.design_flowers_seen, .solved = v.design_flowers_used},
                    Offer{"pt2", colourBox}});
    // Despite its name, all_flower_seen is set when these dials are solved, not when the slides
    // have been looked at.
    closeUp("f32", {Dials{.answer = {2, 3, 1, 4},
                          .gate = {v.flower_seen1, v.flower_seen2, v.flower_seen3, v.flower_seen4},
                          .solved = v.all_flower_seen},
                    Offer{"pt2", puzzleBox}});
    // The gate flags are set on page 4 as the camera is filled. Solving this lock retires the
    // camera and the round lenses, and stops giveLensesBack from returning any.
    closeUp("f33", {Dials{.answer = {2, 4, 1, 3},
                          .gate = {v.again_hitted1, v.again_hitted2, v.again_hitted3, v.again_hitted4},
                          .solved = v.all_roundlens_used},
                    Offer{"pt2", key}});
}

// The four symbols gathered here and in the rooms fill the sockets of f11, and the four flower
// symbols fill those of f18. Each has a socket of its own, unlike the round lenses, which are
// interchangeable.
void Kesset3::describeContainers() {
    prop("f7", "ptt", {Offer{"", symbol1}});
    prop("f10", "pts", {Offer{"", symbol2}});
    prop("f16", "pt3", {Offer{"", flowerSymbol1}});
    prop("f19", "ptp", {Offer{"", cd1}});

    closeUp("f8", {Lid{v.globe_click}, Offer{"pt2", symbol4}});
    closeUp("f9", {Lid{v.leaf_pot_click}, Offer{"pt2", symbol3}});
    closeUp("f14", {Lid{v.bpot_click}, Offer{"pt2", flowerSymbol2}});
    closeUp("f15", {Lid{v.pillow_click}, Offer{"pt2", flowerSymbol3}});
    closeUp("f17", {Lid{v.tipa_click}, Offer{"pt2", flowerSymbol4}});
    closeUp("f25", {Lid{v.lamp_click}, alsoInRoom(Reveals{v.design_flowers_seen}), Offer{"pt2", brush}});

    // The light meter's needle rises by a step for each sign set in it.
    const auto needleRises = [this](Prop& meter) {
        const auto point = [this, &clip = meter.clip] {
            // The needle is looked up afresh on each call, and a clip that has none at the moment
            // is left as it is.
            if (Clip* needle = clip.find("needle")) {
                const int signs = v.symbol_hitted1 + v.symbol_hitted2 + v.symbol_hitted3 + v.symbol_hitted4;
                // No signs give -64, two give 0 and four give 64.
                needle->setRotation(-64.0 + 32.0 * signs);
            }
        };
        // The update hangs on the meter and on each of its sockets, so it does not depend on the
        // meter's own hook alone. It keeps a reference to the meter's clip, which must outlive it.
        meter.always(point);
        for (const char* socket : {"s1", "s2", "s3", "s4"})
            meter.cast(socket, {[point](Prop& sign) { sign.always(point); }});
    };
    closeUp("f11", "sbx",
            {needleRises,
             Sockets{.sockets = {{"s1", v.symbol_hitted1, symbol1},
                                 {"s2", v.symbol_hitted2, symbol2},
                                 {"s3", v.symbol_hitted3, symbol3},
                                 {"s4", v.symbol_hitted4, symbol4}},
                     .full = v.all_symbol_hit,
                     .look = Sockets::Look::showsFrame2},
             Offer{"pt2", mobile}});
    // The lens won here is the one that page 2 takes, not one of the round lenses for the camera.
    closeUp("f18", "rbx",
            {Sockets{.sockets = {{"s1", v.flower_sym_hitted1, flowerSymbol1},
                                 {"s2", v.flower_sym_hitted2, flowerSymbol2},
                                 {"s3", v.flower_sym_hitted3, flowerSymbol3},
                                 {"s4", v.flower_sym_hitted4, flowerSymbol4}},
                     .full = v.all_flower_sym_hit,
                     .look = Sockets::Look::showsFrame2},
             Offer{"pt2", lens}});

    // books_click, set by the lid here, is also the gate of the phone in f12.
    closeUp("f6", "bbx", {within("w1", {Lid{.opened = v.books_click, .child = ""}}), Keyhole{rod, v.rod_hitted}});
    // The colour box comes first and rests on c1, then the brush leads on to c3, and only then
    // does the lid give way to the third round lens.
    closeUp("f27", "dbx",
            {Keyhole{colourBox, v.colourbox_hitted, {.to = "c1"}}, Keyhole{brush, v.brush_hitted, {.to = "c3"}},
             alsoInRoom(Lid{v.colorbox_click}), Offer{"pts", roundLens, v.roundlens_taken3}});
}

// The phone's number uses each of 1 to 10 once. Its call sets mobile_symbol_seen, which the camera
// case in f13 waits for.
void Kesset3::describeMachines() {
    // Input is on again from the first frame of the receiver's lifting.
    closeUp("f12", "mbx",
            {Keyhole{mobile, v.mobile_hitted, {.to = "p1"}}, Lid{v.receiver_click, {.inputOn = "p2", .to = "p3"}},
             Lid{.opened = v.Number_click, .child = "w2"},
             Phone{.number = {4, 9, 2, 1, 8, 5, 7, 3, 6, 10},
                   .gate = v.books_click,
                   .dialled = v.Number_dailed,
                   .answered = v.call_received,
                   .clueSeen = v.mobile_symbol_seen}});

    // Taking cd2 sets the flag that DiscChange reads as `emptied`, so cd1 cannot go in before cd2
    // is out. new_cd_inserted is set as the tray's button is tapped, and it is the flag that the
    // loudspeakers dance to.
    closeUp("f20", "DVD",
            {Lid{v.open_btn_click, {.to = 2}}, Offer{"pt2", cd2},
             DiscChange{.disc = cd1,
                        .emptied = v.cd_taken2,
                        .laidIn = v.cd_hitted1,
                        .inserted = v.new_cd_inserted,
                        .closed = v.cd_closed,
                        .room = "f2"}});
    // The loudspeakers
    const Mechanism dances = dancesTo(v.new_cd_inserted);
    // Without music the clip stops on frame 1, so frame 2, where the sign counts as seen, is
    // reached only after the new disc is in.
    prop("f21", "door", {dances, Reveals{v.music_sym1_seen, 2}});
    prop("f22", "door", {dances, Reveals{v.music_sym2_seen, 2}});
    // The copies in the room dance too but reveal nothing, so the player still has to look at both
    // close-ups.
    copy("f2", "hmt1", {dances});
    copy("f2", "hmt2", {dances});
}

void Kesset3::describePages() {
    // The lens from f18 goes in here, and what it shows is the clue to f24.
    page(2, "rr", {Keyhole{lens, v.lens_hitted}, Reveals{v.num_clue_seen, 2}});
    // The tiles have to change sides: 1 to 4 start in the left column and end in the right one,
    // and 5 to 8 go the other way. The sixteen empty cells between leave room to pass.
    page(3, {Lid{v.box_click, {.to = 2}},
             SwapPuzzle{.frmArr = boxBoard({1, 2, 3, 4}, {5, 6, 7, 8}),
                        .crctArr = boxBoard({7, 8, 6, 5}, {4, 1, 2, 3}),
                        .emptyFace = emptyTile,
                        .moves = Arrows{{"board.r1", "board.r2", "board.r3", "board.r4"}, steerInTheBox},
                        .pictures = FaceTiles{.tiles = "board.m"},
                        .glow = {.colour = 0xFFFFFF, .blur = 7},
                        .solved = v.puzzle_solved},
             Offer{"pts", roundLens, v.roundlens_taken4}});
    // Each lens moves the camera on to the next odd label, L1, L3, L5 and L7, and its picture
    // counts as seen on the way there. The fourth picture and the full camera are both recorded at
    // L6.
    page(4, "cam",
         {Keyhole{roundLens, v.roundlens_hitted1, {.to = "L1"}}, Reveals{v.again_hitted1, 2},
          Keyhole{roundLens, v.roundlens_hitted2, {.to = "L3"}}, Reveals{v.again_hitted2, "L2"},
          Keyhole{roundLens, v.roundlens_hitted3, {.to = "L5"}}, Reveals{v.again_hitted3, "L4"},
          Keyhole{roundLens, v.roundlens_hitted4, {.to = "L7"}}, Reveals{v.again_hitted4, "L6"},
          Reveals{v.all_roundlens_hit, "L6"}, Follows{v.all_roundlens_hit}});
    // The hook does not say which page was open, so giveLensesBack decides from the flags alone.
    panel.onClose = [this] { giveLensesBack(); };
}

/// A full camera empties itself into the strip when it is put away, until its picture has opened the safe.
void Kesset3::giveLensesBack() {
    // A camera that is not yet full keeps the lenses it has.
    if (!v.all_roundlens_hit || v.all_roundlens_used)
        return;
    const Item& lenses = inventory.item(roundLens);
    // Clearing the slots lets the camera be filled again. The again_hitted flags that gate the
    // safe are left alone, so pictures already seen still count.
    for (const FlagRef slot : lenses.slots)
        slot.set(false);
    v.all_roundlens_hit.set(false);
    // The count becomes 4, one for each slot just cleared, and is set before the strip is told to
    // show it.
    v.IconCount1.set(static_cast<int>(lenses.slots.size()));
    inventory.showCount(lenses);
    inventory.subtakeInv1(roundLens);
}

} // namespace pellivant::level3
