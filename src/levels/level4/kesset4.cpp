/*
 * Builds level 4 as data: the constructor runs five describe steps, which declare the items,
 * rooms, close-ups and pages together with the mechanisms on them. The steps tie the mechanisms
 * together through the flags of v, where a flag set by one is the gate, trigger or end of another.
 * A find thus leads across the steps: a paper offered in a close-up has a page, the page reveals a
 * clue, and the clue's flag gates a lock elsewhere.
 */
#include "level4/kesset4.h"

#include "framework/dials.h"
#include "framework/mechanisms.h"
#include "framework/swap_puzzle.h"
#include "framework/tap_counts.h"
#include "framework/tap_sequence.h"
#include "level4/light_patterns.h"
#include "level4/maze.h"

#include <map>

namespace pellivant::level4 {
namespace {

// The ids run on from 1 to 14, so an entry put in the middle renumbers those below it.
enum : ItemId {
    bulb = 1,
    star,
    yellowPaper,
    animalBox,
    key1,
    whiteRoll,
    cd,
    redRoll,
    remote,
    key2,
    pendrive,
    bluePaperA,
    bluePaperB,
    whitePaper,
};

// The face of a cell without a piece. Both board and the SwapPuzzle in f12 use it, so it has to
// differ from the pieces' faces 1 to 4.
constexpr int emptyCell = 5;

/// The tile puzzle's six by six faces, given the piece on each cell that has one.
std::vector<int> board(const std::map<int, int>& pieces) {
    std::vector<int> faces(36, emptyCell);
    // Keys count cells from 1, so the entry {2, 1} puts piece 1 in faces[1]. A key outside 1 to 36
    // would write outside the vector, as the index is not checked.
    for (const auto& [cell, piece] : pieces)
        faces[cell - 1] = piece;
    return faces;
}

/// Where the fall ends, the balls `r1` to `r4` lie still on this frame of theirs.
Mechanism fallenBalls(int frame) {
    return [frame](Prop& prop) {
        prop.at(prop.rest(), [&prop, frame] {
            for (const char* name : {"r1", "r2", "r3", "r4"})
                prop.clip[name].show(frame);
        });
    };
}

} // namespace

Kesset4::Kesset4(const Setting& setting)
    : LevelWith(setting, "pellivant4", Flags::resetOnTitlePage, Style::leisurely(14)) {
    // The items have to come first, since describeContainers reads the slots of the star and the
    // bulb back from the inventory.
    describeItems();
    describeRooms();
    describeLocks();
    describeContainers();
    describePages();
}

void Kesset4::describeItems() {
    // The bulb and the star come in several pieces and carry a count, with a flag for each piece
    // and slot; the others have one taken and one gone flag. A paper's gone flag is that of the
    // lock it helps to solve: animals_clue_used for the yellow paper, num_lock_opened for both
    // blue ones. The animal box goes with key_taken1 instead, since that key is offered on its own
    // page 2.
    items({
        {.id = bulb,
         .count = &v.IconCount1,
         .pieces = {v.bulb_taken1, v.bulb_taken2, v.bulb_taken3, v.bulb_taken4, v.bulb_taken5, v.bulb_taken6,
                    v.bulb_taken7, v.bulb_taken8},
         .slots = {v.bulb_hitted1, v.bulb_hitted2, v.bulb_hitted3, v.bulb_hitted4, v.bulb_hitted5, v.bulb_hitted6,
                   v.bulb_hitted7, v.bulb_hitted8}},
        {.id = star,
         .count = &v.IconCount2,
         .pieces = {v.star_taken1, v.star_taken2, v.star_taken3, v.star_taken4},
         .slots = {v.star_hitted1, v.star_hitted2, v.star_hitted3, v.star_hitted4}},
        {.id = key1, .taken = v.key_taken1, .gone = v.key_hitted1},
        {.id = key2, .taken = v.key_taken2, .gone = v.key_hitted2},
        {.id = cd, .taken = v.cd_taken, .gone = v.cd_hitted},
        {.id = remote, .taken = v.remote_taken, .gone = v.remote_hitted},
        {.id = pendrive, .taken = v.pendrive_taken, .gone = v.pendrive_hitted},
        {.id = animalBox, .taken = v.birds_box_taken, .gone = v.key_taken1, .page = 2},
        {.id = yellowPaper, .taken = v.yellow_paper_taken, .gone = v.animals_clue_used, .page = 3},
        {.id = bluePaperA, .taken = v.bluepaper_taken1, .gone = v.num_lock_opened, .page = 4},
        {.id = bluePaperB, .taken = v.bluepaper_taken2, .gone = v.num_lock_opened, .page = 5},
        {.id = whitePaper, .taken = v.white_paper_taken, .gone = v.arrs_clue_used, .page = 6},
        {.id = redRoll, .taken = v.red_roll_paper_taken, .gone = v.flim_clue_used, .page = 7},
        {.id = whiteRoll, .taken = v.white_roll_taken, .gone = v.white_roll_clue_used, .page = 8},
    });
}

void Kesset4::describeRooms() {
    // The flags after a close-up's name mark what it has to give: f6 has the animal box and the
    // third bulb. f24 also lists ABCD_clue_used, which is set by the lock in f25, because the
    // light patterns in f24 are the clue to that lock.
    room({.label = "main",
          .right = "f1",
          .hotspots = {{"m1", "f24", {v.ABCD_clue_used, v.bluepaper_taken1}},
                       {"m2", "f10", v.star_taken4},
                       {"m3", "f21", v.bulb_taken6},
                       {"m4", "f26"},
                       {"m5", "f17", {v.red_roll_paper_taken, v.remote_taken, v.white_paper_taken}},
                       {"m6", "f6", {v.birds_box_taken, v.bulb_taken3}},
                       {"m7", "f19", {v.pendrive_taken, v.bulb_taken5}}}});
    // The code lock in f26 sets num_lock_opened and leads back to main, where the same flag
    // springs the door.
    prop("main", "door", {Springs{.when = v.num_lock_opened, .opening = {.inputOn = finalFrame}}, WayOut{}});

    // Close-ups that yield a clue rather than an item are listed with the flag of the lock that
    // uses it: f16 with balls_count_used from f17, f13 with music_symbols_used from f14, f20 with
    // toys_clue_used from f21.
    room({.label = "f1",
          .left = "main",
          .right = "f2",
          .hotspots = {{"m8", "f23", v.bulb_taken8},
                       {"m9", "f16", v.balls_count_used},
                       {"m10", "f13", v.music_symbols_used},
                       {"m11", "f12", v.switch_click},
                       {"m12", "f4", v.bulb_taken2},
                       {"m13", "f8", v.star_taken2},
                       {"m14", "f15", v.off_btn_click}, // balls_down follows only after the room is armed
                       {"m15", "f9", v.star_taken3},
                       {"m16", "f20", v.toys_clue_used},
                       {"m17", "f18", v.key_taken2}}});
    prop("f1", "lamp", {Follows{v.switch_click}});

    room({.label = "f2",
          .left = "f1",
          .hotspots = {{"m18", "f5", v.yellow_paper_taken},
                       {"m19", "f22", v.bulb_taken7},
                       {"m20", "f14", v.cd_taken},
                       {"m21", "f7", v.star_taken1},
                       {"m22", "f11", {v.white_roll_taken, v.bulb_taken4}},
                       {"m23", "f25", v.bluepaper_taken2},
                       {"m24", "f3", v.bulb_taken1}}});
}

// The gate of a Dials is the seen flag of its clue, and its solved flag also ends the clue's item
// or hotspot in the steps above. Where an answer spells a word, its numbers are the letters'
// places in the alphabet: F, L, I, M give 6, 12, 9, 13.
void Kesset4::describeLocks() {
    closeUp("f6", {Dials{.answer = {6, 4, 8, 2}, .gate = v.arrs_clue_seen, .solved = v.arrs_clue_used},
                   Offer{"pt", bulb, v.bulb_taken3}, Offer{"pt2", animalBox}});
    closeUp("f14", {Dials{.answer = {4, 2, 3, 5}, .gate = v.music_symbols_seen, .solved = v.music_symbols_used},
                    Offer{"pt2", cd}});
    // Three chains start from this lock: the red roll leads to f18, the remote to f5 and the white
    // paper to f6.
    closeUp("f17", {Dials{.answer = {5, 3, 6, 4}, .gate = v.balls_count_seen, .solved = v.balls_count_used},
                    Offer{"pt1", redRoll}, Offer{"pt2", remote}, Offer{"pt3", whitePaper}});
    // FLIM
    closeUp("f18", {Dials{.answer = {6, 12, 9, 13}, .gate = v.flim_clue_seen, .solved = v.flim_clue_used},
                    Offer{"pt1", key2}});
    // TOYS
    closeUp("f21", {Dials{.answer = {20, 15, 25, 19}, .gate = v.toys_clue_seen, .solved = v.toys_clue_used},
                    Offer{"pt", bulb, v.bulb_taken6}});
    // The gate takes the same four flags that f24 hands to its LightPatterns.
    closeUp("f25", {Dials{.answer = {4, 2, 5, 3},
                          .gate = {v.A_bulb_seen, v.B_bulb_seen, v.C_bulb_seen, v.D_bulb_seen},
                          .solved = v.ABCD_clue_used},
                    Offer{"pt2", bluePaperB}});

    // The diamond box
    closeUp("f3", {TapCounts{.taps = {4, 3, 5, 1},
                             .gate = v.white_roll_clue_seen,
                             .solved = v.white_roll_clue_used,
                             .prefix = "m",
                             .unbroken = false},
                   Offer{"pt", bulb, v.bulb_taken1}});
    closeUp("f10", {Maze{.started = v.maze_clicked, .solved = v.maze_solved}, Offer{"pt1", star, v.star_taken4}});
    closeUp("f26",
            {TapSequence{.buttons = 9, // its 0 is dead
                         .code = {2, 7, 2, 9},
                         .gate = {v.blue_A_clue_seen, v.blue_B_clue_seen},
                         .solved = v.num_lock_opened,
                         .opening = {.inputOn = finalFrame},
                         .prefix = "n",
                         .display = "txt",
                         .clearKey = "canclebtn",
                         .refused = TapSequence::Refused::staysShown,
                         .relocks = true},
             LeadsTo{"main"}});

    // The tile puzzle hides the switch of the lamp, in whose light the music symbols show.
    closeUp("f12", {SwapPuzzle{.frmArr = board({{2, 1}, {17, 3}, {24, 4}, {31, 2}}),
                               .crctArr = board({{6, 1}, {7, 3}, {18, 2}, {33, 4}}),
                               .emptyFace = emptyCell,
                               .moves = TwoTaps{.nextArr = inGrid(6)},
                               .solved = v.star_puzzle,
                               .opening = {.to = 15},
                               .opensAfter = 200},
                    Lid{.opened = v.switch_click, .opening = {.inputOn = finalFrame}}, LeadsTo{"f1"}});
    // The switch in f12 sets switch_click, which this close-up and the lamp in f1 both follow. The
    // symbols revealed here are the gate of f14.
    closeUp("f13", {Follows{v.switch_click}, Reveals{v.music_symbols_seen}});

    // The CD player: on, disc in, off. That sets the balls falling, in the room and in their close-up alike.
    const Mechanism disc = [](Prop& player) { player.clip.script(3, [&player] { player.clip["cd"].show(2); }); };
    // The on button takes the player to frame 2 and the disc takes it to frame 3, where the script
    // in disc puts the child cd on its frame 2.
    closeUp("f15", "ply",
            {disc, Lid{.opened = v.on_btn_click, .opening = {.to = 2}},
             Keyhole{.item = cd, .used = v.cd_hitted, .opening = {.to = 3}},
             Lid{.opened = v.off_btn_click, .child = "w2"}, LeadsTo{"f1"}});
    // One value serves both places, so the room and f16 wait for the same button and share
    // balls_down as the record of the fall.
    const Springs fall{.opened = v.balls_down, .when = v.off_btn_click, .opening = {.inputOn = finalFrame}};
    // The balls come to rest on different frames: 40 here in the room, their last one in f16.
    prop("f1", "tv", {fall, fallenBalls(40)});
    closeUp("f16", {fall, fallenBalls(finalFrame), Reveals{v.balls_count_seen}});
}

void Kesset4::describeContainers() {
    closeUp("f4", "pt", {Offer{"", bulb, v.bulb_taken2}});
    // The dustbin, the drawer, the pillow and the rack
    closeUp("f7", {Lid{v.dustbin_click}, Offer{"pt1", star, v.star_taken1}});
    closeUp("f9", {Lid{v.draw_click}, Offer{"pt1", star, v.star_taken3}});
    closeUp("f22", {Lid{v.pillow_click}, Offer{"pt", bulb, v.bulb_taken7}});
    closeUp("f23", {Lid{v.rack_click}, Offer{"pt", bulb, v.bulb_taken8}});

    closeUp("f5", "ac", {Keyhole{remote, v.remote_hitted}, Offer{"pt2", yellowPaper}});
    // key1 comes from the animal box on page 2, so this star waits for the yellow paper's clue.
    closeUp("f8", "bk", {Keyhole{key1, v.key_hitted1}, Offer{"pt1", star, v.star_taken2}});
    closeUp("f19", "kk", {Keyhole{key2, v.key_hitted2}, Offer{"pt2", pendrive}, Offer{"pt", bulb, v.bulb_taken5}});
    // The pendrive is found in f19, and the clue shown here gates the lock in f21.
    closeUp("f20", "lap", {Keyhole{pendrive, v.pendrive_hitted}, Reveals{.seen = v.toys_clue_seen, .at = 2}});

    // The sockets use the star's own slot flags from describeItems, so both must name the same
    // children s. The fourth star lies behind the maze in f10.
    closeUp("f11", "ss",
            {Sockets{.item = star,
                     .sockets = socketsNamed("s", inventory.item(star).slots),
                     .full = v.all_stars_hit,
                     .look = Sockets::Look::showsFrame2,
                     .opensAfter = 1500}, // the finished sky is seen before it lifts away
             Offer{"pt2", whiteRoll}, Offer{"pt", bulb, v.bulb_taken4}});
    // The eight bulbs come from eight close-ups, one each, among them f11, which needs all the
    // stars first.
    closeUp("f24", "bulb",
            {Sockets{.item = bulb,
                     .sockets = socketsNamed("bb.b", inventory.item(bulb).slots),
                     .full = v.all_bulbs_hit,
                     .look = Sockets::Look::showsFrame2,
                     .zone = "bb"},
             LightPatterns{{v.A_bulb_seen, v.B_bulb_seen, v.C_bulb_seen, v.D_bulb_seen}}, Offer{"pt2", bluePaperA}});
}

void Kesset4::describePages() {
    // The page numbers have to match the page fields in describeItems. This lock is gated by the
    // clue on page 3, and its key opens f8.
    page(2, {Lid{.opened = v.animal_box_click, .opening = {.to = 2}},
             Dials{.answer = {3, 4, 2, 5}, .gate = v.animals_clue_seen, .solved = v.animals_clue_used},
             Offer{"pt1", key1}});
    page(3, {Lid{v.yellow_paper_click}, Reveals{v.animals_clue_seen}});
    page(4, {Lid{v.blue_paper_click1}, Reveals{v.blue_A_clue_seen}});
    page(5, {Lid{v.blue_paper_click2}, Reveals{v.blue_B_clue_seen}});
    page(6, {Lid{v.white_paper_click}, Reveals{v.arrs_clue_seen}});
    page(7, {Lid{v.red_roll_click}, Reveals{v.flim_clue_seen}});
    page(8, {Lid{v.white_roll_click}, Reveals{v.white_roll_clue_seen}});
}

} // namespace pellivant::level4
