#include "level8/kesset8.h"

#include "framework/dials.h"
#include "framework/mechanisms.h"
#include "framework/tap_counts.h"
#include "level8/lights.h"
#include "level8/one_of_three.h"
#include "level8/timing_puzzle.h"
#include "level8/tower.h"

#include <algorithm>

namespace pellivant::level8 {
namespace {

enum : ItemId {
    finalKey = 1,
    paper1,
    box,
    paper2,
    shape,
    wheel,
    key,
    paper3,
    paper4,
    paper5,
    magnet,
    paper6,
    paper7,
    knife,
    chosenItem,
    paper10 = 17,
};

/// A dial box's lid makes way at once. The room goes on showing it until the box is solved.
Lid flap(Flag& opened) {
    return {.opened = opened, .opening = {.to = 2, .showsInRoom = false}};
}

/// A press lights the button for a moment and one more pip of its ring, which keeps the count until the box is left.
void lightUp(Clip& button, const TapCounts::Tap& tap) {
    Flash{}(button);
    Clip& tally = button["tally"];
    if (!tap.spoilt)
        tally.show(std::min(tap.count + 1, tally.length()));
}

/// A run broken by the other button flashes both buttons red and puts out every pip. The rings stay dark until the box
/// is shown anew, which is the only way to begin again.
void putOut(Clip& button) {
    Flash{.glow = Glow{.colour = 0xE8321E, .blur = 10, .strength = 3}, .lasts = 700}(button);
    button["tally"].show(1);
}

} // namespace

Kesset8::Kesset8(const Setting& setting) : LevelWith(setting, "pellivant8", Flags::outliveTheVisit, {.total = 37}) {
    describeItems();
    describeRooms();
    describeLocks();
    describeContainers();
    describePages();
}

void Kesset8::describeItems() {
    items({
        {.id = finalKey, .taken = v.finalkey_taken, .gone = v.finalkey_hit},
        {.id = key, .taken = v.key_taken, .gone = v.key_hit},
        {.id = magnet, .taken = v.magnet_taken, .gone = v.magnet_hit},
        {.id = knife, .taken = v.knife_taken, .gone = v.knife_hit},
        {.id = box, .taken = v.box_taken, .gone = v.paper10_taken, .page = 3, .look = turnsOver(v.knife_hit)},
        {.id = chosenItem, .taken = v.redd_taken, .gone = v.shape4, .page = 10},
        {.id = shape,
         .count = &v.ShapeCount,
         .pieces = {v.shape1, v.shape2, v.shape3, v.shape4},
         .slots = {v.shape1_hit, v.shape2_hit, v.shape3_hit, v.shape4_hit}},
        {.id = wheel, .count = &v.WheelCount, .pieces = {v.wheel1, v.wheel2}, .slots = {v.wheel1_hit, v.wheel2_hit}},
        {.id = paper1, .taken = v.paper1_taken, .gone = v.bird, .page = 2, .look = turnsOver(v.click11)},
        {.id = paper2, .taken = v.paper2_taken, .gone = v.colordone, .page = 4, .look = turnsOver(v.click12)},
        {.id = paper3, .taken = v.paper3_taken, .gone = v.hand, .page = 5, .look = turnsOver(v.click13)},
        {.id = paper4, .taken = v.paper4_taken, .gone = v.square, .page = 6, .look = turnsOver(v.click14)},
        {.id = paper5, .taken = v.paper5_taken, .gone = v.num24, .page = 7, .look = turnsOver(v.click15)},
        {.id = paper6, .taken = v.paper6_taken, .gone = v.puzzle2, .page = 8, .look = turnsOver(v.click16)},
        {.id = paper7, .taken = v.paper7_taken, .gone = v.style, .page = 9, .look = turnsOver(v.click17)},
        {.id = paper10, .taken = v.paper10_taken, .gone = v.gioyd, .page = 11, .look = turnsOver(v.click22)},
    });
}

void Kesset8::describeRooms() {
    room({.label = "main",
          .right = "f1",
          .hotspots = {{"mv1", "f12", v.paper3_taken},
                       {"mv2", "f17", v.magnet_taken},
                       {"mv3", "f7", v.paper1_taken},
                       {"mv4", "f9", v.shape2},
                       {"mv5", "f5"},
                       {"mv6", "f21", v.wheel1}}});
    room({.label = "f1",
          .left = "main",
          .right = "f2",
          .hotspots = {{"mv7", "f11", v.key_taken}, {"mv8", "f15", v.num84}, {"mv9", "f10", v.paper2_taken}}});
    room({.label = "f2",
          .left = "f1",
          .right = "f3",
          .hotspots = {{"mv10", "f16", v.shape1},
                       {.name = "mv11", .closeUp = "f18", .spent = v.paper6_taken, .detour = {{v.puzzle1, "f19"}}},
                       {"mv12", "f24", v.leftright},
                       {"mv13", "f14", v.paper5_taken},
                       {"mv14", "f25", v.knife_taken}}});
    room({.label = "f3",
          .left = "f2",
          .right = "f4",
          .hotspots = {{"mv15", "f20", v.wheel2}, {"mv16", "f8", v.box_taken}, {"mv17", "f22", v.paper7_taken}}});
    room({.label = "f4",
          .left = "f3",
          .hotspots = {
              {"mv18", "f6", v.finalkey_taken}, {"mv19", "f13", v.paper4_taken}, {"mv20", "f26", v.redd_taken}}});
}

void Kesset8::describeLocks() {
    // The bird box
    closeUp("f6", {Dials{.answer = {3, 5, 2, 4}, .gate = v.click11, .solved = v.bird}, Offer{"finalkey", finalKey}});
    // The letter box: GIOYD
    closeUp("f7", {flap(v.click1), Dials{.answer = {7, 9, 15, 25, 4}, .gate = v.click22, .solved = v.gioyd},
                   Offer{"paper1", paper1}});
    // The colour box
    closeUp("f9", {flap(v.click2), Dials{.answer = {4, 2, 3, 5}, .gate = v.click12, .solved = v.colordone},
                   Offer{"shape_2", shape, v.shape2}});
    // The hand box
    closeUp("f11",
            {flap(v.click3), Dials{.answer = {3, 6, 5, 7, 2}, .gate = v.click13, .solved = v.hand}, Offer{"key", key}});
    // The square box
    closeUp("f12", {flap(v.click4), Dials{.answer = {4, 6, 5, 8}, .gate = v.click14, .solved = v.square},
                    Offer{"paper3", paper3}});
    // The number box
    closeUp("f13", {flap(v.click5), Dials{.answer = {3, 5, 1, 2, 4}, .gate = v.click15, .solved = v.num24},
                    Offer{"paper4", paper4}});
    // The window-code box, and the view that is its clue
    closeUp("f14", {flap(v.click6), Dials{.answer = {9, 5, 8, 6, 3}, .gate = v.window, .solved = v.num84},
                    Offer{"paper5", paper5}});
    whenShown("f15", [this] { v.window.set(); });
    // The tile board
    closeUp("f16", {flap(v.click7), Dials{.answer = std::vector<Faces>(16, 4), .solved = v.puzzle},
                    Offer{"shape_1", shape, v.shape1}});
    // The second letter box: STYLE
    closeUp("f21", {flap(v.click9), Dials{.answer = {19, 20, 25, 12, 5}, .gate = v.click17, .solved = v.style},
                    Offer{"wheel_1", wheel, v.wheel1}});

    closeUp("f18", {Keyhole{.item = magnet, .used = v.magnet_hit},
                    Tower{.solved = v.puzzle1, .leadsTo = "f19", .shutter = "shutter"}});
    copy("f2", "copy_f18", {Follows{v.puzzle1}});
    closeUp("f20", {TimingPuzzle{.gate = v.click16, .solved = v.puzzle2}, Offer{"wheel_2", wheel, v.wheel2}});
    // The sequence box, and the lights that are its clue
    closeUp("f22",
            {flap(v.click10),
             TapCounts{.taps = {6, 9}, .gate = v.light, .solved = v.leftright, .respond = lightUp, .broken = putOut},
             Offer{"paper7", paper7}});
    closeUp("f24", {Lights{.switches = {v.light1, v.light2}, .lit = v.light}});
}

void Kesset8::describeContainers() {
    // The exit door
    closeUp("f5", {Keyhole{.item = finalKey, .used = v.finalkey_hit, .opening = {.inputOn = finalFrame}},
                   WayOut{.wait = 500, .hidesArrow = "Down_btn"}});
    // The shape door
    closeUp("f8",
            {Sockets{.item = shape, .sockets = socketsNamed("s", inventory.item(shape).slots), .full = v.shape_hit},
             Offer{"box", box}});
    // The key door
    closeUp("f10", {Keyhole{.item = key, .used = v.key_hit}, Offer{"paper2", paper2}});
    // The magnet drawer
    closeUp("f17", {Lid{v.click8}, Offer{.child = "magnet", .item = magnet, .inRoom = true}});
    // The cabinet behind the tower
    closeUp("f19", {Springs{v.puzzle1}, Offer{.child = "paper6", .item = paper6, .inRoom = true}});
    // The wheel door
    closeUp("f25",
            {Sockets{.item = wheel, .sockets = socketsNamed("w", inventory.item(wheel).slots), .full = v.wheel_hit},
             Offer{"knife", knife}});
    // The three-items box; its plate is read up close
    closeUp("f26", {Lid{v.click21}, OneOfThree{.item = chosenItem, .choice = &v.red}, noteUpClose});
    prop("f3", "drawer", {Lid{v.click20}, Offer{"shape_3", shape, v.shape3}});
}

void Kesset8::describePages() {
    const auto paper = [this](ItemId id, Flag& read) {
        page(inventory.item(id).page, {Lid{.opened = read, .child = "click1"}});
    };
    paper(paper1, v.click11);
    paper(paper2, v.click12);
    paper(paper3, v.click13);
    paper(paper4, v.click14);
    paper(paper5, v.click15);
    paper(paper6, v.click16);
    paper(paper7, v.click17);
    paper(paper10, v.click22);
    page(3, {Keyhole{.item = knife, .used = v.knife_hit}, Offer{"paper10", paper10}});
    page(10, {Lid{v.click40}, Offer{"shape_4", shape, v.shape4}});
}

} // namespace pellivant::level8
