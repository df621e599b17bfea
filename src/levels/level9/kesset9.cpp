/*
 * Lays out a whole level as data: the items, a row of six rooms, the props in them, the close-ups
 * and the item pages. Five describe functions hand the framework small stories, such as lids,
 * locks and offers, that are bound to flags in v. Those flags link the places: a lock in one room
 * often has as its gate a flag recorded in another. When a flag changes here, follow it through
 * items, rooms, props and pages.
 */
#include "level9/kesset9.h"

#include "framework/dials.h"
#include "framework/mechanisms.h"
#include "framework/swap_puzzle.h"
#include "level9/column_board.h"
#include "level9/fittings.h"
#include "level9/knobs.h"
#include "level9/token_lift.h"

namespace pellivant::level9 {
namespace {

// Only 1 and 7 are given and the others count on, so a name put in the middle renumbers those
// after it. No item has 6, and fcandle comes out as 32, equal to the total passed by the
// constructor.
enum : ItemId {
    pull = 1, ///< the bell pull
    knife,
    candle,
    coin1,
    heart,
    paper = 7,
    pot, ///< the coffee pot
    spanner,
    puchi, ///< the beetle
    bigcoin,
    pot1, ///< the crock
    pillow,
    wheel,
    juck, ///< the jug
    pillow1,
    coin2,
    paper2, ///< the trail map
    hammer,
    wire,
    coin3,
    coin4,
    finalkey,
    hand1, ///< the ring handle
    wire1, ///< the hook
    mango,
    seeds,
    hand2, ///< the bow handle
    key2,
    matchbox,
    firestick,
    fcandle, ///< the lit candle
};

constexpr Glow tileGlow{.strength = 3};

/// A hotspot that is hidden once its lock is solved, which uncovers the prize.
Hotspot untilSolved(const std::string& name, const std::string& closeUp, const Flag& solved) {
    return {.name = name, .closeUp = closeUp, .spent = solved, .hides = {name}};
}

} // namespace

Kesset9::Kesset9(const Setting& setting) : LevelWith(setting, "pellivant9", Flags::outliveTheVisit, {.total = 32}) {
    // Items come first: describeFurniture reads the slots of heart, and describePages the page
    // numbers, from the inventory filled here.
    describeItems();
    describeRooms();
    describeFurniture();
    describeCloseUps();
    describePages();
}

// Ties an item to the flag for picking it up and the condition that ends its use. Knife and hammer
// list the flags of two and five uses. An item with a page mostly goes when the content of that
// page is taken, as pot does with key2_taken; paper2 has no content and goes with num96.
void Kesset9::describeItems() {
    items({
        {.id = pull, .taken = v.pull_taken, .gone = v.pull_hit},
        {.id = paper, .taken = v.paper_taken, .gone = v.paper_hit},
        {.id = spanner, .taken = v.spanner_taken, .gone = v.spanner_hit},
        {.id = puchi, .taken = v.puchi_taken, .gone = v.puchi_hit},
        {.id = bigcoin, .taken = v.bigcoin_taken, .gone = v.roundcoin_hit},
        {.id = wheel, .taken = v.wheel_taken, .gone = v.wheel_hit},
        {.id = pillow1, .taken = v.pillow1_taken, .gone = v.pillow1_hit},
        {.id = coin1, .taken = v.coin1_taken, .gone = v.coin1_hit},
        {.id = coin2, .taken = v.coin2_taken, .gone = v.coin2_hit},
        {.id = coin3, .taken = v.coin3_taken, .gone = v.coin3_hit},
        {.id = coin4, .taken = v.coin4_taken, .gone = v.coin4_hit},
        {.id = hand1, .taken = v.hand1_taken, .gone = v.hand1_hit},
        {.id = hand2, .taken = v.hand2_taken, .gone = v.hand2_hit},
        {.id = wire1, .taken = v.wire1_taken, .gone = v.wire_hit},
        {.id = key2, .taken = v.key2_taken, .gone = v.key_hit},
        {.id = firestick, .taken = v.firestick_taken, .gone = v.firestick_hit},
        {.id = fcandle, .taken = v.fcandle_taken, .gone = v.fcandle_hit},
        {.id = finalkey, .taken = v.finalkey_taken, .gone = v.finalkey_hit},
        {.id = knife, .taken = v.knife_taken, .gone = Condition{v.knife1_hit, v.knife2_hit}},
        {.id = hammer,
         .taken = v.hammer_taken,
         .gone = Condition{v.hammer1_hit, v.hammer2_hit, v.hammer3_hit, v.hammer4_hit, v.hammer5_hit}},
        {.id = heart, .count = &v.HeartCount, .pieces = {v.heart1, v.heart2}, .slots = {v.heart1_hit, v.heart2_hit}},
        {.id = pillow, .taken = v.pillow_taken, .gone = v.hand1_taken, .page = 2},
        {.id = wire, .taken = v.wire_taken, .gone = v.wire1_taken, .page = 3},
        {.id = paper2, .taken = v.paper2_taken, .gone = v.num96, .page = 4},
        {.id = juck,
         .taken = v.juck_taken,
         .gone = v.mango_taken,
         .page = 5,
         .look = changesTwice(v.click13, v.hammer4_hit, "a")},
        {.id = mango, .taken = v.mango_taken, .gone = v.seeds_taken, .page = 6},
        {.id = seeds, .taken = v.seeds_taken, .gone = v.puchi_taken, .page = 7, .look = turnsOver(v.knife2_hit, "a")},
        {.id = pot1,
         .taken = v.pot1_taken,
         .gone = v.hand2_taken,
         .page = 8,
         .look = changesTwice(v.click14, v.hammer5_hit, "a")},
        {.id = matchbox, .taken = v.matchbox_taken, .gone = v.firestick_taken, .page = 9},
        {.id = pot, .taken = v.pot_taken, .gone = v.key2_taken, .page = 10, .look = turnsOver(v.click15, "a")},
        {.id = candle, .taken = v.candle_taken, .gone = v.fcandle_taken, .page = 11},
    });
}

// The rooms form one row from main through f1 to f5, so the right of one must match the left of
// the next. f8 is listed apart because the colourBox of f1 leads to it, not a hotspot.
void Kesset9::describeRooms() {
    room({.label = "main", .right = "f1"});
    room({.label = "f1",
          .left = "main",
          .right = "f2",
          .hotspots = {untilSolved("mv1", "f6", v.num58), untilSolved("mv2", "f7", v.num96)},
          .furtherCloseUps = {"f8"}});
    room({.label = "f2", .left = "f1", .right = "f3"});
    room({.label = "f3", .left = "f2", .right = "f4", .hotspots = {{"mv4", "f9", v.puzzle3, {"mv4", "ss"}}}});
    room({.label = "f4",
          .left = "f3",
          .right = "f5",
          .hotspots = {untilSolved("mv5", "f10", v.arrowdone), untilSolved("mv6", "f11", v.color3)}});
    room({.label = "f5",
          .left = "f4",
          .hotspots = {{"mv7", "f13"},
                       untilSolved("mv8", "f14", v.num83),
                       untilSolved("mv9", "f15", v.num24),
                       {"mv10", "f16", v.puzzle3},
                       {"mv11", "f12"}}});
    // Merely arriving here counts: ff is the gate of the dials on the colourBox in f1, four rooms
    // back.
    whenShown("f5", [this] { v.ff.set(); });
}

void Kesset9::describeFurniture() {
    // The great hall
    prop("main", "pull", {Offer{.item = pull}});
    prop("main", "potBox", {Lid{v.click4}, Offer{"pot", pot}});
    // The gate puzzle2 is won at the tiles in f4. crctArr holds 0 in its second and sixth places,
    // and the tiles it does not name are 2 and 6. Solving moves num and note to frame 2, the same
    // frame their Follows entries give for swap1.
    prop("main", "door",
         {SwapPuzzle{.frmArr = {5, 2, 1, 6, 3, 4},
                     .crctArr = {1, 0, 3, 4, 5, 0},
                     .moves = TwoTaps{.nextArr = inRows(6), .deselectsAfter = 50},
                     .glow = tileGlow,
                     .gate = v.puzzle2,
                     .solved = v.swap1,
                     .then =
                         [this] {
                             clip()["door.num"].show(2);
                             clip()["door.note"].show(2);
                         }},
          within("num", {Follows{v.swap1, 2}, Lid{v.click40, {.to = 3}}, Keyhole{.item = pull, .used = v.pull_hit}}),
          within("note", {Follows{v.swap1, 2}})});

    // The sitting room
    prop("f1", "knifeBox", {Follows{v.num58}, Offer{"knife", knife}});
    prop("f1", "candleBox", {Follows{v.num96}, Offer{"candle", candle}});
    // Three steps on one box: the lid, the dials, then the way to f8, which closes with puzzle1.
    // liftCopy reflects the state of f8, frame 2 for the wheel in place and frame 3 for the solved
    // lift.
    prop("f1", "colourBox",
         {Lid{v.click2, {.to = 2}}, Dials{.answer = {1, 3, 2, 4}, .gate = v.ff, .solved = v.colordone},
          Passage{.closeUp = "f8", .entered = v.click3, .closed = v.puzzle1},
          within("liftCopy", {Follows{v.wheel_hit, 2}, Follows{v.puzzle1, 3}})});
    prop("f1", "tv", {Follows{v.puzzle1, 2}, ToolUse{hammer, v.hammer1_hit}, Offer{"coin1", coin1}});

    // The map room
    prop("f2", "paper", {Offer{.item = paper}});
    // paper moves the door to frame 2 and fcandle moves it to a3. The lid then records click18,
    // the gate of the flowerBox dials in f5.
    prop("f2", "cdoor",
         {Keyhole{.item = paper, .used = v.paper_hit, .opening = {.to = 2}},
          Keyhole{.item = fcandle, .used = v.fcandle_hit, .opening = {.to = "a3"}}, Lid{v.click18}});
    prop("f2", "weatherButtons",
         {ClueButtons{.seen = {v.one, v.two, v.three}, .reminders = "plaque", .spent = v.color3}});
    prop("f2", "summitLid", {Blind{.seen = v.click1, .spent = v.num83}});
    prop("f2", "door",
         {Sockets{.sockets = {{"puchi", v.puchi_hit, puchi}, {"round", v.roundcoin_hit, bigcoin}},
                  .full = v.fd,
                  .opensAfter = style.rearmAfterHit},
          Offer{"spanner", spanner}});

    // The larder
    prop("f3", "juck", {Offer{.item = juck}});
    prop("f3", "pillow", {Offer{.item = pillow}});
    prop("f3", "coin3Box", {Lid{v.click8}, Offer{"coin3", coin3}});
    prop("f3", "fdoor", {Keyhole{.item = hand1, .used = v.hand1_hit}, Offer{"heart_2", heart, v.heart2}});
    prop("f3", "sdoor", {Keyhole{.item = hand2, .used = v.hand2_hit}, Offer{"heart_1", heart, v.heart1}});
    // The sockets use the slot flags of the heart item, so door and inventory share one record of
    // the hearts placed. The door also takes key2, found on the page of pot.
    prop("f3", "hdoor",
         {Sockets{.item = heart,
                  .sockets = socketsNamed("h", inventory.item(heart).slots),
                  .full = v.heart_hit,
                  .opening = {.to = 2}},
          Keyhole{.item = key2, .used = v.key_hit}, Offer{"wheel", wheel}});
    prop("f3", "ss", {ToolUse{hammer, v.hammer3_hit}, Passage{.closeUp = "f9", .entered = v.click5}});
    prop("f3", "pdoor", {ToolUse{hammer, v.hammer2_hit}, Offer{"pot1", pot1}});
    // Tests puzzle3 when applied to the child, not while the level is being described. Until the
    // board in f9 is solved no offer is made, and solving it leads back to f3.
    const auto behindThePegBoard = [this](Prop& key) {
        if (v.puzzle3)
            Offer{.item = finalkey}(key);
    };
    prop("f3", "finalkey", {behindThePegBoard});

    // The bedroom
    prop("f4", "pillow1", {Offer{.item = pillow1}});
    // pillow1 brings the door to a3. The goal of the tiles is their starting order reversed, 1 2 3
    // 4 5 to 5 4 3 2 1, so the middle one begins in its place.
    prop("f4", "pdoor",
         {Keyhole{.item = pillow1, .used = v.pillow1_hit, .opening = {.to = "a3"}},
          SwapPuzzle{.frmArr = {1, 2, 3, 4, 5},
                     .crctArr = {5, 4, 3, 2, 1},
                     .moves = TwoTaps{.nextArr = inRows(5), .deselectsAfter = 200},
                     .pictures = FaceTiles{.raisesTappedTile = true},
                     .glow = tileGlow,
                     .solved = v.puzzle2}});
    prop("f4", "tallyLid", {Lid{v.click7}});
    prop("f4", "bdoor", {Keyhole{.item = wire1, .used = v.wire_hit}, Offer{"paper2", paper2}});
    prop("f4", "hammerBox", {Follows{v.arrowdone}, Offer{"hammer", hammer}});
    prop("f4", "coin2Box", {Springs{v.cc, v.color3}, Offer{"coin2", coin2}});

    // The boot room
    prop("f5", "coin4Box", {Follows{v.num83}, Offer{"coin4", coin4}, Offer{"matchbox", matchbox}});
    prop("f5", "wireBox", {Follows{v.num24}, Offer{"wire", wire}});
    // The caps wait for colordone from f1 and the dials for click18 from f2. Lifting the caps
    // records flower, which is the gate of f10 and not of the dials here.
    prop("f5", "flowerBox",
         {Caps{.gate = v.colordone, .lifted = v.flower},
          Dials{.answer = {1, 2, 3, 4}, .gate = v.click18, .solved = v.flowerdone}, Passage{.closeUp = "f12"}});
    // The copies down to coinCaseOpen repeat in this room what has been done in f1, f12 and f16,
    // so they depend on flags recorded there.
    copy("f5", "capLock", {Follows{v.colordone}});
    copy("f5", "boltCopy", {Follows{v.spanner_hit}});
    copy("f5", "coinCopy1", {Follows{v.coin1_hit}});
    copy("f5", "coinCopy2", {Follows{v.coin2_hit}});
    copy("f5", "coinCopy3", {Follows{v.coin3_hit}});
    copy("f5", "coinCopy4", {Follows{v.coin4_hit}});
    copy("f5", "coinCaseOpen", {Follows{v.rot, 2}, Follows{v.bigcoin_taken, 3}});
    prop("f5", "mdoor",
         {Keyhole{.item = finalkey, .used = v.finalkey_hit}, WayOut{.wait = 500, .hidesArrow = "Left_btn"}});
}

void Kesset9::describeCloseUps() {
    // These locks do not open in their close-up: the level goes back to the room, where the box is found open.
    const auto lock = [this](const std::string& label, const std::string& itsRoom, Dials dials) {
        // Replaces any opening the caller gave. itsRoom must be the room whose box follows the
        // lock's flag, or the player comes back to a place where nothing has changed.
        dials.opening = {.leadsTo = itsRoom};
        closeUp(label, {std::move(dials)});
    };
    lock("f6", "f1", {.answer = {6, 9, 10, 7}, .gate = v.click7, .solved = v.num58});
    lock("f7", "f1", {.answer = {10, 7, 8, 6}, .gate = v.click12, .solved = v.num96});
    lock("f10", "f4", {.answer = {1, 3, 1, 3}, .gate = v.flower, .solved = v.arrowdone});
    lock("f11", "f4", {.answer = {4, 1, 2}, .gate = {v.one, v.two, v.three}, .solved = v.color3});
    lock("f14", "f5", {.answer = {9, 4, 10, 7}, .gate = v.click1, .solved = v.num83});
    lock("f15", "f5", {.answer = {3, 5, 7, 9}, .gate = v.pull_hit, .solved = v.num24});

    closeUp("f8", {Keyhole{.item = wheel, .used = v.wheel_hit},
                   within("tokens", {TokenLift{.solved = v.puzzle1, .leadsTo = "f1"}})});
    closeUp("f9", {ColumnBoard{.answer = {2, 3, 1, 2}, .gate = v.spanner_hit, .solved = v.puzzle3, .leadsTo = "f3"}});
    // The coins bring the case to frame 2 because Knobs arms its knobs there. Each knob must reach
    // a multiple of 360 degrees: at ten degrees a tap, a1 needs 20 taps from 160 to 360.
    closeUp("f12", {Sockets{.sockets = {{"c1", v.coin1_hit, coin1},
                                        {"c2", v.coin2_hit, coin2},
                                        {"c3", v.coin3_hit, coin3},
                                        {"c4", v.coin4_hit, coin4}},
                            .full = v.coin_hit,
                            .opening = {.to = 2},
                            .opensAfter = style.rearmAfterHit},
                    Knobs{v.rot}, Offer{"bigcoin", bigcoin}});
    closeUp("f16", {within("door1", {Bolts{spanner, v.spanner_hit, "d", 3}})});
}

void Kesset9::describePages() {
    // Looks the page number up in the inventory, so that it is written only once, in
    // describeItems.
    const auto pageOf = [this](ItemId id, Story story) { page(inventory.item(id).page, std::move(story)); };
    pageOf(pillow, {ToolUse{knife, v.knife1_hit}, Offer{"hand1", hand1}});
    pageOf(wire, {Lid{v.click11}, Offer{"wire1", wire1}});
    pageOf(paper2, {Lid{v.click12}});
    // Starts a chain of containers: juck holds mango, mango holds seeds, and seeds cut with the
    // knife hold puchi, which fits the door in f2. Taking a content makes its container gone.
    pageOf(juck, {Lid{v.click13, {.to = "a5"}}, ToolUse{hammer, v.hammer4_hit}, Offer{"mango", mango}});
    pageOf(mango, {Offer{"seeds", seeds}});
    pageOf(seeds, {ToolUse{knife, v.knife2_hit}, Offer{"puchi", puchi}});
    pageOf(pot1, {Lid{v.click14, {.to = "a5"}}, ToolUse{hammer, v.hammer5_hit}, Offer{"hand2", hand2}});
    pageOf(matchbox, {Lid{v.click17}, Offer{"firestick", firestick}});
    pageOf(pot, {Lid{v.click15}, Offer{"key2", key2}});
    pageOf(candle, {Keyhole{.item = firestick, .used = v.firestick_hit, .zone = ""}, Offer{"fcandle", fcandle}});
}

} // namespace pellivant::level9
