#include "level2/kesset2.h"

#include "framework/dials.h"
#include "framework/mechanisms.h"
#include "framework/swap_puzzle.h"
#include "framework/tap_sequence.h"
#include "level2/board_panel.h"
#include "level2/viewers.h"

#include <string>
#include <string_view>

namespace pellivant::level2 {
namespace {

enum : ItemId {
    star = 1,
    stick,
    pestkill,
    lens,
    paper1,
    pencil1,
    board1,
    symbol1,
    symbol2,
    symbol3,
    symbol4,
    glass1,
    glass2,
    glass3,
    glass4,
    board2,
    scroll1,
    bulb,
    round,
    board3,
    key1,
};

Style atticStyle() {
    return {.total = key1,
            .countText = "txt.stext",
            .panelAt = {523, 233},
            .dropZone = "mchit1",
            .hastyDrop = Style::HastyDrop::isIgnored,
            .fullSocketsOpenAfter = 500,
            .dialsWrap = false};
}

/// A page that has been rubbed or unrolled turns its icon over for the rest of the visit.
Mechanism turnsIcon(ItemId id) {
    return [id](Prop& prop) { prop.at(prop.rest(), [&prop, id] { prop.level.inventory.strip.icon(id).show(2); }); };
}

/// The slots of the weather machine hold input off while they light up.
void slotLights(Prop& prop) {
    for (const char* slot : {"box2", "box3", "box4", "box5"})
        prop.cast(slot, {[](Prop& light) { light.playsLocked("a2", penultimateFrame, "a3"); }});
}

/// Scales lean under what lies in one pan, and tip the other way, under their weight, once it has been taken.
Mechanism leansOnceEmptied(Condition emptied) {
    return [emptied = std::move(emptied)](Prop& scales) {
        scales.restsOn(finalFrame, emptied);
        scales.clip.checkEvery(frameTime, [&clip = scales.clip, emptied] {
            if (emptied.holds() && clip.shows(1) && !clip.playing())
                clip.play(2);
        });
    };
}

/// A scene of the escape, which plays each time that it is shown once `when` holds.
Mechanism playsWhen(Condition when) {
    return [when = std::move(when)](Prop& prop) {
        prop.playsLocked("a2", finalFrame, finalFrame);
        prop.restsOn(finalFrame, never());
        prop.at(1, [&prop, when] {
            if (when.holds())
                prop.clip.play("a2");
        });
    };
}

} // namespace

Kesset2::Kesset2(const Setting& setting) : LevelWith(setting, "pellivant2", Flags::resetOnTitlePage, atticStyle()) {
    describeItems();
    describeRooms();
    describeContainers();
    describeMachines();
    describeLocks();
    describePages();
    describeExit();
}

void Kesset2::describeItems() {
    const auto glass = [this](ItemId id, Flag& taken) {
        return Item{.id = id, .taken = taken, .gone = v.GlassDone, .page = 4, .draggedOverPage = true};
    };
    items({
        {.id = star,
         .count = &v.StarCount,
         .pieces = {v.star1Num, v.star2Num, v.star3Num, v.star4Num},
         .slots = {v.star1_hitted, v.star2_hitted, v.star3_hitted, v.star4_hitted}},
        {.id = round,
         .count = &v.RoundCount,
         .pieces = {v.round1Num, v.round2Num, v.round3Num, v.round4Num},
         .slots = {v.round1_hitted, v.round2_hitted, v.round3_hitted, v.round4_hitted}},
        {.id = stick, .taken = v.stickNum, .gone = v.stick_hitted},
        {.id = pestkill, .taken = v.pestkillNum, .gone = v.pestkill_hitted},
        {.id = lens, .taken = v.lensNum, .gone = v.BoardDone},
        {.id = pencil1, .taken = v.pencil1Num, .gone = v.pencil1_hitted},
        {.id = bulb, .taken = v.bulbNum, .gone = v.bulb_hitted},
        {.id = key1, .taken = v.key1Num, .gone = v.key1_hitted},
        {.id = symbol1, .taken = v.symbol1Num, .gone = v.symbol1_hitted},
        {.id = symbol2, .taken = v.symbol2Num, .gone = v.symbol3_hitted},
        {.id = symbol3, .taken = v.symbol3Num, .gone = v.symbol4_hitted},
        {.id = symbol4, .taken = v.symbol4Num, .gone = v.symbol2_hitted},
        {.id = paper1, .taken = v.paper1Num, .gone = v.PaperDone, .page = 2},
        {.id = scroll1, .taken = v.scroll1Num, .gone = v.ScrollDone, .page = 6},
        {.id = board1, .taken = v.board1Num, .gone = v.CrtCount3, .page = 3},
        {.id = board2, .taken = v.board2Num, .gone = v.CrtCount1, .page = 5},
        {.id = board3, .taken = v.board3Num, .gone = v.CrtCount2, .page = 7},
        glass(glass1, v.glass1Num),
        glass(glass2, v.glass2Num),
        glass(glass3, v.glass3Num),
        glass(glass4, v.glass4Num),
    });
}

void Kesset2::describeRooms() {
    room({.label = "main",
          .right = "f1",
          .hotspots = {{"mv1", "f8", v.pestkillNum},
                       {"mv2", "f10", v.lensNum},
                       // Not SymbolDone: until the glass box has opened, the pad may want its code again.
                       {"mv3", "f19", v.SymbolNum},
                       {"mv4", "f28", v.round3Num},
                       {"mv5", "f30", v.ColorDone},
                       {"mv6", "f32", v.key1Num}}});
    room({.label = "f1",
          .left = "main",
          .right = "f2",
          .hotspots = {{"mv7", "f6", v.stickNum},
                       {"mv8", "f11", v.BoardDone},
                       {"mv9", "f13", v.pencil1Num, {"pencil1"}},
                       {"mv10", "f14", v.board1Num},
                       {"mv11", "f15", v.symbol1Num},
                       {"mv12", "f25", v.round1Num}}});
    room({.label = "f2",
          .left = "f1",
          .right = "f3",
          .hotspots = {{"mv13", "f4", v.star1Num},
                       {"mv14", "f7", v.LidDone},
                       {"mv15", "f9", v.NumberDone},
                       {"mv16", "f16", v.symbol2Num, {"symbol2"}},
                       {.name = "mv17",
                        .closeUp = "f20",
                        .spent = {v.glass1Num, v.glass2Num, v.glass3Num, v.glass4Num},
                        .detour = {{v.SymbolNum, "f21"}}},
                       {"mv18", "f23", v.scroll1Num},
                       {"mv19", "f26", v.round2Num},
                       {"mv20", "f27", v.SpoonsDone},
                       {"mv21", "f31", v.board3Num}}});
    room({.label = "f3",
          .left = "f2",
          .hotspots = {{"mv22", "f5", v.star2Num},
                       {"mv23", "f12", v.paper1Num, {"paper1"}},
                       {"mv24", "f17", v.symbol3Num},
                       {"mv25", "f18", v.symbol4Num},
                       {"mv26", "f22", v.board2Num},
                       {"mv27", "f24", v.bulbNum},
                       {"mv28", "f29", v.round4Num},
                       {"mv29", "f33"}}});
    room({.label = "f34", .resumesWhen = v.key1_hitted});
}

void Kesset2::describeContainers() {
    // The lid is named after what it hides.
    const auto box = [](const std::string& name, Flag& opened, ItemId item, FlagRef piece = {}) {
        return Story{Lid{.opened = opened, .child = name + "open"}, Offer{name, item, piece}};
    };
    closeUp("f4", box("star1", v.star1open, star, v.star1Num));
    closeUp("f5", box("star2", v.star2open, star, v.star2Num));
    prop("main", "starBox", box("star3", v.star3open, star, v.star3Num));
    prop("f1", "starBox", box("star4", v.star4open, star, v.star4Num));
    copy("f6", "nicheCopy", box("star4", v.star4open, star, v.star4Num));
    closeUp("f15", box("symbol1", v.symbol1open, symbol1));
    closeUp("f17", box("symbol3", v.symbol3open, symbol3));
    closeUp("f18", box("symbol4", v.symbol4open, symbol4));
    closeUp("f25", box("round1", v.round1open, round, v.round1Num));
    closeUp("f26", box("round2", v.round2open, round, v.round2Num));
    closeUp("f29", box("round4", v.round4open, round, v.round4Num));
    closeUp("f23", {Lid{.opened = v.open1, .child = "open1"}, Offer{"scroll1", scroll1}});

    prop("f12", "paper1", {Offer{.item = paper1}});
    // The cushion stands before the clipboard.
    whenShown("f5", [this] { clip()["paper1"].setVisible(!v.paper1Num); });
    prop("f13", "pencil1", {Offer{.item = pencil1}});
    prop("f16", "symbol2", {Offer{.item = symbol2}});
    prop("f16", "scales", {leansOnceEmptied(v.symbol2Num)});
    prop("f2", "scales", {leansOnceEmptied(v.symbol2Num)});
}

Mechanism Kesset2::socket(ItemId item, Flag& filled, const char* zone, const char* restsOn) {
    return [this, item, &filled, zone, restsOn](Prop& prop) {
        // Once a glass has been tried, drops are taken again as soon as the icon is back in the strip.
        const bool brisk = v.glass1_hitted || v.glass2_hitted || v.glass3_hitted || v.glass4_hitted;
        const Milliseconds rearm = brisk ? 100 : 300;
        Keyhole{.item = item, .used = filled, .opening = {.to = restsOn}, .zone = zone, .rearm = rearm}(prop);
    };
}

void Kesset2::describeMachines() {
    // The star case
    closeUp("f6", "box1",
            {socket(star, v.star1_hitted, "mchit1", "a3"), socket(star, v.star2_hitted, "mchit2", "a5"),
             socket(star, v.star3_hitted, "mchit3", "a7"), socket(star, v.star4_hitted, "mchit4", "a9"),
             Offer{"stick", stick}});
    // The moth hatch
    closeUp("f9", "box1",
            {Keyhole{.item = stick, .used = v.stick_hitted, .opening = {.to = "a3"}, .rearm = 500},
             Keyhole{.item = pestkill, .used = v.pestkill_hitted, .zone = "mchit2", .rearm = 500},
             Reveals{v.NumberClue}});
    // The slide viewer
    closeUp(
        "f11", "box1",
        {Viewer{.item = lens, .tried = v.lens_hitted, .seen = v.LensClue, .reminder = "afterglow", .lentFor = 4000}});
    copy("f1", "viewerCopy", {[this](Prop& viewer) {
             viewer.always([this, &viewer] { viewer.clip["afterglow"].setVisible(v.LensClue); });
         }});
    // The weather machine
    closeUp("f19", "box1",
            {slotLights,
             Sockets{.sockets = {{"box2", v.symbol1_hitted, symbol1},
                                 {"box3", v.symbol2_hitted, symbol4},
                                 {"box4", v.symbol3_hitted, symbol2},
                                 {"box5", v.symbol4_hitted, symbol3}},
                     .full = v.Symbols_hitted,
                     .look = Sockets::Look::playsFromFrame2,
                     .rearm = 200},
             Reveals{v.SymbolClue}});
    // The prism lamp
    closeUp("f30", "box1",
            {socket(round, v.round1_hitted, "mchit1", "a3"), socket(round, v.round2_hitted, "mchit1", "a5"),
             socket(round, v.round3_hitted, "mchit1", "a7"), socket(round, v.round4_hitted, "mchit1", "a9"),
             Keyhole{.item = bulb, .used = v.bulb_hitted}, Reveals{v.ColorClue}});
}

void Kesset2::describeLocks() {
    // The garden tin, and the pots whose lids are its clue
    closeUp("f8",
            {Dials{.answer = {3, {1, 5}, 7, 9}, .gate = v.LidClue, .solved = v.LidDone}, Offer{"pestkill", pestkill}});
    whenShown("f7", [this] { v.LidClue.set(); });
    // The domino box: 5503
    closeUp("f10", {Dials{.answer = {5, 5, 10, 3}, .gate = v.NumberClue, .solved = v.NumberDone}, Offer{"lens", lens}});
    // The tally safe
    closeUp("f14",
            {Dials{.answer = {4, 79, 4, 25, 47}, .gate = v.PaperClue, .solved = v.PaperDone}, Offer{"board1", board1}});
    // The optician's case: EGIH
    closeUp("f22", {Dials{.answer = {5, 7, 9, 8},
                          .gate = {v.Glass1Clue, v.Glass2Clue, v.Glass3Clue, v.Glass4Clue},
                          .solved = v.GlassDone},
                    Offer{"board2", board2}});
    // The tea caddy, and the stirrer that is its clue
    closeUp("f28", {Dials{.answer = {{1, 5}, 3, 2, 4}, .gate = v.SpoonsClue, .solved = v.SpoonsDone},
                    Offer{"round3", round, v.round3Num}});
    whenShown("f27", [this] { v.SpoonsClue.set(); });
    // The paint box
    closeUp("f31",
            {Dials{.answer = {2, 4, {1, 5}, 3}, .gate = v.ColorClue, .solved = v.ColorDone}, Offer{"board3", board3}});

    // The typewriter, whose keys in this order read 908674, and the box in its foot
    // Until that box has opened, it wants its code at every showing.
    const auto leadToTheBox = [this] {
        v.SymbolDone.set();
        DisabledFunc(clip()["door"]);
        clip()["door"].after(400, [this] { clip().show("f21"); });
    };
    const TapSequence::Entry code = {4, 6, 3, 8, 5, 2};
    // The paper has a place for each key of the code. A full wrong line never opens the box, since later keys only make
    // it longer: it is struck out until the typewriter is next come to. The right code typed before its clue has been
    // seen is not struck out, as it is not wrong: the box does not listen yet, as its dark lamp says.
    const auto strikesOutAFullLine =
        [this, code, dips = Flash{.child = "cc", .lasts = 150}](Clip& key, const TapSequence::Entry& entry) {
            dips(key);
            if (entry.size() >= code.size() && entry != code)
                clip()["door"]["spoilt"].setVisible(true);
        };
    prop("f20", "door",
         {TapSequence{.buttons = 10,
                      .code = code,
                      .gate = v.SymbolClue,
                      .prefix = "c",
                      .display = "typed",
                      .figures = "1489702635",
                      .spacing = "  ",
                      .displayHolds = code.size(),
                      .respond = strikesOutAFullLine,
                      .then = leadToTheBox}});
    // A game saved as the pad leads on goes on at the box, which opens as it comes into view.
    whenShown("f20", [this] {
        if (v.SymbolDone)
            clip().show("f21");
    });
    const auto opensAfterThePad = [this](Prop& prop) {
        const Latch latch = prop.latch(v.SymbolNum, {});
        latch.whenWaiting([this, latch] {
            if (v.SymbolDone)
                latch.solve();
        });
    };
    const auto showsTheLineTyped = [this](Prop& prop) {
        prop.always([this, &prop] { prop.clip["typedLine"].setVisible(v.SymbolDone); });
    };
    closeUp("f21", {showsTheLineTyped, opensAfterThePad, Offer{"glass1", glass1}, Offer{"glass2", glass2},
                    Offer{"glass3", glass3}, Offer{"glass4", glass4}});

    // The tiles s1 to s8 ride two rails of four, and the fixed zones hit1 to hit8 above them take the taps.
    closeUp("f24", {SwapPuzzle{.frmArr = {3, 1, 4, 2, 8, 6, 5, 7},
                               .crctArr = {1, 2, 3, 4, 5, 6, 7, 8},
                               .moves = TwoTaps{.nextArr = inRows(4), .deselectsAfter = 200},
                               .pictures = TravellingPieces{.places = "hit", .pieces = "s"},
                               .glow = {.colour = 0xFFFF00, .blur = 2, .strength = 5},
                               .slideSeconds = 0.5,
                               .slideHoldsOnlyTheBoard = true,
                               .gate = v.ScrollClue,
                               .solved = v.ScrollDone,
                               .opensAfter = 400},
                    Offer{"bulb", bulb}});
    // The room sums the board up on frames of its own: open, then with its key box open, then with the key taken.
    const auto summedUpInRoom = [this](Prop& prop) {
        if (prop.live())
            return;
        prop.restsOn("a4", v.BoardDone);
        prop.restsOn("a5", v.key1Num);
    };
    closeUp("f32", {Lid{.opened = v.open3, .opening = {.to = "a3"}, .child = "open3"},
                    BoardPanel{.stages = {{{1, 3, 7, 11, 13}, {v.LensClue, v.Board1Clue}, v.CrtCount1},
                                          {{2, 6, 7, 8, 12}, {v.LensClue, v.Board2Clue}, v.CrtCount2},
                                          {{4, 5, 7, 9, 10}, {v.LensClue, v.Board3Clue}, v.CrtCount3}},
                               .solved = v.BoardDone,
                               .boxOpened = v.BoardNum,
                               .inBox = Offer{"key1", key1}},
                    summedUpInRoom});
}

void Kesset2::describePages() {
    page(2, "box1",
         {Keyhole{.item = pencil1, .used = v.pencil1_hitted, .rearm = 500}, Reveals{v.PaperClue}, turnsIcon(paper1)});
    page(3, {Reveals{v.Board3Clue}});
    // Each glass plays its own viewer, and what that showed is noted on the page.
    const auto glassViewer = [](int number, ItemId glass, Flag& tried, Flag& seen) {
        return Viewer{.item = glass,
                      .tried = tried,
                      .seen = seen,
                      .viewer = numbered("gs", number),
                      .reminder = numbered("noted", number),
                      .lentFor = 1200,
                      .holdsInputUntilBack = true};
    };
    page(4, "box1",
         {glassViewer(1, glass1, v.glass1_hitted, v.Glass1Clue), glassViewer(2, glass2, v.glass2_hitted, v.Glass2Clue),
          glassViewer(3, glass3, v.glass3_hitted, v.Glass3Clue),
          glassViewer(4, glass4, v.glass4_hitted, v.Glass4Clue)});
    page(5, {Reveals{v.Board1Clue}});
    page(6, {Lid{.opened = v.open2, .child = "open2"}, Reveals{v.ScrollClue}, turnsIcon(scroll1)});
    page(7, {Reveals{v.Board2Clue}});
}

/// The door opens in its close-up, swings wide on "f34", and lets the daylight into the last room.
void Kesset2::describeExit() {
    const auto hidesDown = [this](Prop& prop) { prop.at("a2", [this] { clip()["Down_btn"].setVisible(false); }); };
    prop("f33", "box1", {hidesDown, Keyhole{.item = key1, .used = v.key1_hitted, .rearm = 500}, LeadsTo{"f34"}});

    const auto returnsToTheRoom = [this](Prop& prop) {
        prop.at(finalFrame, [this, &prop] { prop.clip.after(500, [this] { clip().show("f3"); }); });
    };
    prop("f34", "door", {playsWhen(v.key1_hitted), returnsToTheRoom});

    const auto showsKey = [this](Prop& prop) {
        prop.always([this, &prop] { prop.clip["key1"].setVisible(v.key1_hitted); });
    };
    prop("f3", "escape", {showsKey, playsWhen(v.key1_hitted), WayOut{.hidesArrow = "Left_btn"}});
}

} // namespace pellivant::level2
