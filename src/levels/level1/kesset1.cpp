/*
 * Builds one level from data: items, rooms, close-ups and pages are described once in the
 * constructor and share the flags in v. Progress passes through those flags: a pick-up sets one, a
 * use or a solved lock sets another, and further locks take them as gates. Parts gathered on a
 * page bring a container item into the inventory when the panel closes. Five jars in their holder
 * open the way to the key, and the key to the door at the end.
 */
#include "level1/kesset1.h"

#include "framework/dials.h"
#include "framework/mechanisms.h"
#include "framework/swap_puzzle.h"
#include "framework/tap_counts.h"
#include "level1/bulb_light.h"
#include "level1/drinking_bird.h"
#include "level1/switch.h"

namespace pellivant::level1 {
namespace {

/// The jars are named after their places in the jar holder.
enum : ItemId {
    // The numbers matter: the jars, 6 to 10, and the coins, 21 to 24, must stay unbroken runs in
    // the order of their sets' flags, because Collection counts on from the first. The containers'
    // numbers, 25 to 27, also go into the names of the clips they draw, as md25.
    flower = 1,
    cup,
    battery,
    remote,
    paper,
    firstJar,
    secondJar,
    thirdJar,
    fourthJar,
    fifthJar,
    jug,
    lemon,
    lighter,
    tap,
    bulb,
    litBulb,
    bottle,
    brush,
    key,
    valve,
    coin1,
    coin2,
    coin3,
    coin4,
    coinBox,
    jarHolder,
    filledCup,
};

enum Page { remotePage = 2, bulbPage, paperPage, coinPage, jarPage, cupPage };

const Style cottageStyle{.total = filledCup,
                         .countText = "txt.stext",
                         .panelAt = {523, 233},
                         .hastyDrop = Style::HastyDrop::isIgnored,
                         .dialsWrap = false};

/// An opening that plays with input left on.
Opening unlocked(const Frame& from, const Frame& to) {
    return {.from = from, .inputOn = from, .to = to};
}

/// Cards that a clip of a close-up holds, where it tells what to do next, are for reading up close too: the room's copy
/// leaves them out.
Mechanism cardsUpClose(std::string holder, std::vector<std::string> cards) {
    return [holder = std::move(holder), cards = std::move(cards)](Prop& prop) {
        if (prop.live())
            return;
        prop.clip.cast(holder, [cards = cards](Clip& clip) {
            clip.onArrival([&clip, cards] {
                for (const std::string& card : cards)
                    if (Clip* words = clip.find(card))
                        words->setVisible(false);
            });
        });
    };
}

} // namespace

// The flags stand in the order of the item numbers, so dropping coin2 sets v.coin2_hit. Both sets
// are built before the body runs, as the descriptions draw on them.
Kesset1::Kesset1(const Setting& setting)
    : LevelWith(setting, "pellivantdd", Flags::resetOnTitlePage, cottageStyle),
      coins_{coin1,  {v.coin1_hit, v.coin2_hit, v.coin3_hit, v.coin4_hit},
             "c",    Collection::Look::showsFrame2,
             "coin", "coinNote",
             true},
      jars_{firstJar, {v.jar1_hit, v.jar2_hit, v.jar3_hit, v.jar4_hit, v.jar5_hit},
            "jar",    Collection::Look::appears,
            "jar",    "jarNote"} {
    // Items come first: the flower box and the remote's page later read the slots of flower and
    // battery from the inventory.
    describeItems();
    describeRooms();
    describePickUps();
    describeLocks();
    describeContainers();
    describePages();
    describeExit();
}

void Kesset1::describeItems() {
    // Until a set has an icon of its own, any of its parts opens its page.
    const auto part = [](ItemId id, Flag& taken, Flag& placed, Page page, const Collection& set) {
        // begun turns true with the first part placed, while the container is made only when the
        // panel closes.
        return Item{.id = id,
                    .taken = taken,
                    .gone = placed,
                    .page = page,
                    .examinedWhen = isNot(set.begun()),
                    .draggedOverPage = true};
    };
    const auto container = [](ItemId id, Flag& made, Flag& spent, Page page, const Role& look) {
        const auto flyingLook = [id, look](Clip& called) {
            look(called[numbered("md", static_cast<std::size_t>(id))]);
        };
        return Item{.id = id, .taken = made, .gone = spent, .page = page, .look = look, .flyingLook = flyingLook};
    };
    // Some flags serve two items: v.remote1_taken takes the valve out of the remote and ends the
    // remote as well. The first and fourth jars cross their numbers, taken by v.jar4_taken and
    // v.jar1_taken but placed by v.jar1_hit and v.jar4_hit, as their locks offer them under the
    // names jar4 and jar1.
    items({
        {.id = flower,
         .count = &v.FlowerCount,
         .pieces = {v.flower1, v.flower2, v.flower3, v.flower4, v.flower5},
         .slots = {v.flower1_hit, v.flower2_hit, v.flower3_hit, v.flower4_hit, v.flower5_hit}},
        {.id = battery,
         .count = &v.BatteryCount,
         .pieces = {v.battery1, v.battery2},
         .slots = {v.battery1_hit, v.battery2_hit}},
        {.id = cup, .taken = v.cup_taken, .gone = v.cup_hit, .page = cupPage, .draggedOverPage = true},
        {.id = remote,
         .taken = v.remote_taken,
         .gone = v.remote1_taken,
         .page = remotePage,
         .look = [this](Clip& icon) { showRemote(icon); }},
        {.id = paper, .taken = v.paper_taken, .gone = v.numberdone, .page = paperPage, .look = turnsOver(v.paperclick)},
        {.id = jug, .taken = v.juck_taken, .gone = v.mug_hit},
        {.id = lemon, .taken = v.lemon_taken, .gone = v.lemon_hit},
        {.id = lighter,
         .taken = v.lighter_taken,
         .gone = Condition{v.lighter1_hit, v.lighter2_hit, v.lighter3_hit, v.lighter4_hit}},
        {.id = tap, .taken = v.tap_taken, .gone = v.tap_hit},
        {.id = bulb, .taken = v.bulb_taken, .gone = v.bulb_hit},
        {.id = litBulb, .taken = v.bulb1_taken, .gone = v.ldd4793, .page = bulbPage},
        {.id = bottle, .taken = v.bottle_taken, .gone = v.bottle_hit},
        {.id = brush, .taken = v.scrb_taken, .gone = v.scrb_hit},
        {.id = key, .taken = v.key_taken, .gone = v.key_hit},
        {.id = valve, .taken = v.remote1_taken, .gone = v.remote_hit},
        part(firstJar, v.jar4_taken, v.jar1_hit, jarPage, jars_),
        part(secondJar, v.jar2_taken, v.jar2_hit, jarPage, jars_),
        part(thirdJar, v.jar3_taken, v.jar3_hit, jarPage, jars_),
        part(fourthJar, v.jar1_taken, v.jar4_hit, jarPage, jars_),
        part(fifthJar, v.jar5_taken, v.jar5_hit, jarPage, jars_),
        part(coin1, v.coin1_taken, v.coin1_hit, coinPage, coins_),
        part(coin2, v.coin2_taken, v.coin2_hit, coinPage, coins_),
        part(coin3, v.coin3_taken, v.coin3_hit, coinPage, coins_),
        part(coin4, v.coin4_taken, v.coin4_hit, coinPage, coins_),
        container(coinBox, v.obj25Num, v.symboldone, coinPage, [this](Clip& icon) { coins_.showOnIcon(icon); }),
        container(jarHolder, v.obj26Num, v.swap, jarPage, [this](Clip& icon) { jars_.showOnIcon(icon); }),
        container(filledCup, v.obj27Num, v.onedone, cupPage, [this](Clip& icon) { showDrink(icon); }),
    });
    inventory.onCountShown = [this](const Item& item) {
        if (item.id == flower)
            inventory.strip.icon(flower).play(2);
    };
    // Running the check at set-up as well gives a container to parts whose flags are set although
    // the panel has not been closed since.
    panel.onClose = onSetUp = [this] { PannelCheckFun(); };
}

void Kesset1::PannelCheckFun() {
    const auto create = [this](ItemId id, const Condition& begun) {
        const Item& container = inventory.item(id);
        // Lets the check run again and again: once v.coin1_hit is set, the first call sets
        // v.obj25Num and adds item 25, and the next finds it taken. A container already used up is
        // not made again.
        if (!begun.holds() || container.taken.isSet() || (container.gone && container.gone->holds()))
            return;
        container.taken.set();
        inventory.subtakeInv(id);
    };
    create(coinBox, coins_.begun());
    create(jarHolder, jars_.begun());
    create(filledCup, v.cup_hit);
}

void Kesset1::showRemote(Clip& icon) const {
    // Each set flag adds one frame, so v.rclick and v.rclick2 alone give frame 3. The sum does not
    // tell which flags are set.
    icon.show(1 + v.rclick + v.rclick2 + v.rclick1 + v.rclick3);
    // The batteries are looked for after show, as a frame need not hold them. b2 is taken without
    // a test of its own, so a frame with b1 must have both.
    if (icon.find("b1")) {
        icon["b1"].setVisible(v.battery1_hit);
        icon["b2"].setVisible(v.battery2_hit);
    }
}

void Kesset1::showDrink(Clip& icon) const {
    // Runs from frame 1 with nothing in to frame 4 with cup, jug and lemon; with cup and jug it is
    // 3.
    icon.show(1 + v.cup_hit + v.mug_hit + v.lemon_hit);
}

// The condition after a close-up's name is the one its work ends in: f32 holds the bulb and names
// v.bulb_taken, and f7 names both v.cup_taken and v.flower4 because its cabinet offers the two. A
// close-up that gains another item needs that flag here as well. The four candles name v.five, the
// chest's flag, and not their own.
void Kesset1::describeRooms() {
    const Condition noCoinsToTake =
        anyOf({isNot(v.remoteclick), {v.coin1_taken, v.coin2_taken, v.coin3_taken, v.coin4_taken}});
    // The parlour
    room({.label = "main",
          .right = "f1",
          .hotspots = {{"mv1", "f40", v.jar5_taken},
                       {"mv2", "f32", v.bulb_taken},
                       {"mv3", "f37", v.ldd4793},
                       {"mv4", "f24", v.jar3_taken},
                       {"mv5", "f12", v.remoteclick},
                       {"mv6", "f4", v.flower1, {"s"}},
                       {"mv7", "f13", noCoinsToTake},
                       {"mv29", "f43"},
                       {"mv33", "f26", v.five}}});
    whenShown("main", [this] { clip()["sss"].setVisible(v.remoteclick); });
    // The bedroom
    room({.label = "f1",
          .left = "main",
          .right = "f2",
          .hotspots = {{"mv8", "f19", v.jar2_taken},
                       {"mv9", "f42", v.key_taken},
                       {"mv10", "f30", v.jar4_taken},
                       {"mv11", "f9", v.battery1},
                       {"mv12", "f31", v.tap_taken},
                       {"mv13", "f5", v.flower2, {"f2"}},
                       {"mv14", "f16", v.clock},
                       {"mv15", "f6", v.flower3, {"f3"}},
                       {"mv32", "f27", v.five}}});
    // The dining room
    room({.label = "f2",
          .left = "f1",
          .right = "f3",
          .hotspots = {{"mv16", "f10", v.battery2},
                       {"mv17", "f17", v.paper_taken},
                       {"mv18", "f7", {v.cup_taken, v.flower4}},
                       {"mv19", "f23", v.four},
                       {"mv20", "f44", v.remote_taken},
                       {"mv31", "f28", v.five}}});
    // The kitchen
    room({.label = "f3",
          .left = "f2",
          .hotspots = {{"mv21", "f33", v.bulb1_taken},
                       {"mv22", "f25", v.lighter_taken},
                       {"mv23", "f15", v.jar1_taken},
                       {"mv24", "f36", v.scrb_taken, {"scrb"}},
                       {"mv25", "f21", v.lemon_taken, {"l"}},
                       {"mv26", "f20", v.juck_taken, {"jj"}},
                       {"mv27", "f35", v.bottle_taken, {"bottle"}},
                       {"mv28", "f8", v.flower5, {"f5"}},
                       {"mv30", "f29", v.five}},
          .furtherCloseUps = {"f34"}});
}

void Kesset1::describePickUps() {
    // The flowers share one item number, so each offer names the flag of its own piece. The fourth
    // flower lies in the cup cabinet and is offered there.
    prop("f4", "flower_1", {Offer{"", flower, v.flower1}});
    prop("f5", "flower_2", {Offer{"", flower, v.flower2}});
    prop("f6", "flower_3", {Offer{"", flower, v.flower3}});
    prop("f8", "flower_5", {Offer{"", flower, v.flower5}});
    prop("f20", "juck", {Offer{"", jug}});
    prop("f21", "lemon", {Offer{"", lemon}});
    prop("f35", "bottle", {Offer{"", bottle}});
    prop("f36", "scrb", {Offer{"", brush}});
    // One story serves the three views of the tray, in the close-up f13, the room and the open
    // cabinet, so that they offer the same four items.
    const Story coinTray{Offer{"coin1", coin1}, Offer{"coin2", coin2}, Offer{"coin3", coin3}, Offer{"coin4", coin4}};
    prop("f13", "door", coinTray);
    copy("main", "sss", coinTray);
    // The close-up of the wireless shows the tray in its open cabinet, as the room does; the coins are taken from the
    // room's view of it. The cabinet's doors bring it out when they have swung open.
    Story trayInCabinet = coinTray;
    trayInCabinet.push_back(
        [this](Prop& prop) { prop.always([this, &prop] { prop.clip.setVisible(v.remoteclick); }); });
    copy("f12", "tray", trayInCabinet);
}

// The gates form a chain. The jars lie behind the locks of f15, f19, f24, f30 and f40, the fruit
// tiles of f42 wait for jars_.complete(), and the key behind them opens the door in f43. Nothing
// that yields a jar may therefore be gated by the full jar holder or the key.
void Kesset1::describeLocks() {
    // The tea caddy, whose clue is the coin box
    closeUp("f15", {Dials{.answer = {4, 3, 2, 1}, .gate = coins_.complete(), .solved = v.symboldone},
                    Offer{"jar1", fourthJar}});
    // The foot of the bed: CHLOS DGIEF, the initials of the lullaby
    closeUp("f19", {Lid{v.bed, {.to = 2}, "bed1"},
                    Dials{.answer = {3, 8, 12, 15, 19, 4, 7, 9, 5, 6}, .gate = v.paperclick, .solved = v.numberdone},
                    Offer{"jar2", secondJar}});
    // The lemon box, and the bird that shows its clue
    closeUp("f24", {Dials{.answer = {7, 6, 8, 9}, .gate = v.onedone, .solved = v.four}, Offer{"jar3", thirdJar}});
    // v.lemon_hit comes from the cup page, when the lemon goes in. v.onedone then does two things:
    // it is the gate of the dials in f24, and it ends the filled cup as an item.
    closeUp("f23", {DrinkingBird{.served = v.lemon_hit, .drunk = v.onedone}, noteUpClose,
                    cardsUpClose("s1", {"wish", "note"})});
    // The candle chest, and the candles
    closeUp("f30", {Dials{.answer = {3, 5, 7, 9, 3, 1, 2, 4},
                          .gate = {v.lighter1_hit, v.lighter2_hit, v.lighter3_hit, v.lighter4_hit},
                          .solved = v.five},
                    Offer{"jar4", firstJar}});
    // The candles take the same lighter and do not depend on one another. Their four flags
    // together are the chest's gate and also the lighter's end, so it is kept until the last is
    // lit.
    closeUp("f26", {ToolUse{lighter, v.lighter1_hit}});
    closeUp("f27", {ToolUse{lighter, v.lighter2_hit}});
    closeUp("f28", {ToolUse{lighter, v.lighter3_hit}});
    closeUp("f29", {ToolUse{lighter, v.lighter4_hit}});
    // The box behind the pillow: 8439, on dials that begin at 0. The grimy mirror has half of its clue.
    closeUp("f40", {Lid{v.pillow, {.to = "a3"}, "pillow1"},
                    Dials{.answer = {9, 5, 4, 10}, .gate = {v.scrb_hit, v.bulbknow}, .solved = v.ldd4793},
                    Offer{"jar5", fifthJar}});
    closeUp("f37", {Keyhole{bottle, v.bottle_hit, {.to = "a3"}}, Keyhole{brush, v.scrb_hit}});
    // The clock, and the sampler that is its clue
    // A tap moves the hand on by an hour mark, so that the taps can be counted on the face.
    const Role stepOn = [](Clip& hand) {
        // A full turn of 360 degrees has twelve marks, hence 30; three taps turn a hand by 90
        // degrees.
        hand.setRotation(hand.rotation() + 30);
        hand.play(2);
    };
    closeUp("f17", {TapCounts{.taps = {3, 4, 6}, .gate = v.numberknow, .solved = v.clock, .respond = stepOn},
                    Offer{"paper", paper}, noteUpClose});
    // Seeing the sampler is enough to meet the gate. Right counts made before that do not open the
    // clock, and as counts only grow, the taps have to begin again on a new showing.
    whenShown("f16", [this] { v.numberknow.set(); });
    // The fruit tiles, whose clue is the jar holder
    closeUp("f42", {SwapPuzzle{.frmArr = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5},
                               .crctArr = {5, 4, 3, 2, 1, 3, 5, 4, 1, 2, 4, 3, 2, 5, 1},
                               .moves = TwoTaps{.nextArr = inRows(5), .deselectsAfter = 200},
                               .glow = {.strength = 3},
                               .gate = jars_.complete(),
                               .solved = v.swap},
                    Offer{"key", key}, noteUpClose});
}

// These close-ups need no code. Where a room shows the same thing, both views are given the same
// flags, so what is opened in one counts as open in the other.
void Kesset1::describeContainers() {
    // The cup cabinet
    closeUp("f7", {Lid{v.cup, {}, "cup"}, Offer{"cup1", cup}, Offer{"flower_4", flower, v.flower4}});
    // The flower box
    closeUp("f9", {Sockets{.item = flower,
                           .sockets = socketsNamed("f", inventory.item(flower).slots),
                           .full = v.flower_hit,
                           .look = Sockets::Look::playsFromFrame2},
                   Offer{"battery_1", battery, v.battery1}});
    // The sideboard. Its left door opens from the room too.
    const Offer secondBattery{"battery_2", battery, v.battery2};
    const Lid emptySide{v.cupboard, {}, "cupboard"};
    prop("f10", "door", {Lid{v.cupboard1, {}, "cupboard1"}, secondBattery});
    prop("f10", "emptySide", {emptySide});
    // The left door has the same flag as in the close-up, but unlocked leaves input on from frame
    // 2, so the room still takes taps while the door swings.
    copy("f2", "copy_f10", {secondBattery, alsoInRoom(Lid{v.cupboard1, unlocked(2, "a3"), "cupboard1"})});
    copy("f2", "copy_emptySide", {emptySide});
    // The wireless. Its button works from the room too.
    const Keyhole valveSocket{.item = valve, .used = v.remote_hit, .opening = {.to = "a3"}, .zone = ""};
    const Mechanism bringsOutTheTray = [](Prop& prop) {
        // The tray stands beside the door under one parent, so it is reached through the parent;
        // without a parent or a tray nothing happens.
        prop.at("a5", [&prop] {
            if (Clip* tray = prop.clip.parent() ? prop.clip.parent()->find("tray") : nullptr)
                tray->setVisible(true);
        });
    };
    prop("f12", "door", {valveSocket, Switch{"ccc", "ccc.d", v.remoteclick, 200}, bringsOutTheTray});
    // The flags are the close-up's own. v.remoteclick also decides whether the trays in main and
    // f12 are seen.
    copy("main", "copy_f12",
         {valveSocket, alsoInRoom(Switch{"ccc", "ccc.d", v.remoteclick, 200, unlocked("a4", "a5")}), noteUpClose});
    // The dress, before the window and the jug
    whenShown("f25", [this] {
        // Flower and jug are seen here too but are taken in f8 and f20, so they have to vanish
        // from this view once they are gone.
        clip()["f5"].setVisible(!v.flower5);
        clip()["jj"].setVisible(!v.juck_taken);
    });
    closeUp("f25", {Lid{v.dressclick, unlocked(2, "a3"), "dress"}, Lid{v.dressclick1, {}, "dress1"},
                    Offer{"lighter", lighter}});
    // The pink night table
    closeUp("f31", {Lid{v.pink, {}, "door"}, Offer{"tap", tap}});
    // The table lamp
    closeUp("f32", {Lid{v.bulb1, {}, "bulb"}, Offer{"bulb", bulb}, noteUpClose});
    // The water wheel over the sink
    closeUp("f33", {Keyhole{.item = tap, .used = v.tap_hit, .opening = unlocked(2, "a3"), .zone = ""},
                    Switch{"water", "water.ss", v.watertap, 150, {.to = "a5"}},
                    Keyhole{.item = bulb, .used = v.bulb_hit, .zone = ""}, BulbLight{v.gg, litBulb}, noteUpClose,
                    cardsUpClose("bulb1", {"note"})});
    // The box with the yellow button
    closeUp("f44", {Lid{v.yellow, {}, "yellowbtn"}, Offer{"remote1", remote}});
}

void Kesset1::describePages() {
    // The valve is what the remote yields. Taking it sets v.remote1_taken, at which the remote
    // ends as an item and the valve can go to the wireless.
    page(remotePage, "remote",
         {Lid{v.rclick, {.to = 2}, "r_click"}, Lid{v.rclick2, unlocked(3, "a3"), "r_click2"},
          Sockets{.item = battery,
                  .sockets = socketsNamed("r", inventory.item(battery).slots),
                  .full = v.battery_hit,
                  .look = Sockets::Look::playsFromFrame2,
                  .opening = {.to = "a4"}},
          Lid{v.rclick1, {.to = "a6"}, "r_click1"}, Lid{v.rclick3, {.to = "a5"}, "r_click3"}, Offer{"remote1", valve}});
    // v.bulbknow is the other half of the gate in f40, beside v.scrb_hit from the mirror.
    page(bulbPage, {Reveals{v.bulbknow}});
    page(paperPage, "a", {Lid{v.paperclick, {}, "pap"}});
    // coins_ makes the zone box accept items 21 to 24. The first coin placed makes begun true, and
    // closing the panel then adds the coin box, whose icon shows the same flags.
    page(coinPage, "box", {coins_});
    page(jarPage, "hit", {jars_});
    const auto add = [](ItemId item, Flag& added, const Frame& to) {
        return Keyhole{.item = item, .used = added, .opening = {.to = to}, .rearm = rearmAfterGathering};
    };
    // The flags set here also end the cup, jug and lemon as single items and choose the frame of
    // the filled cup's icon.
    page(cupPage, "cup", {add(cup, v.cup_hit, "a2"), add(jug, v.mug_hit, "a3"), add(lemon, v.lemon_hit, "a5")});
}

void Kesset1::describeExit() {
    // allremovedfuns runs near the end of the door's strip and again when f45 is shown, so
    // ordinary play calls it twice and it has to bear that.
    const auto endPlay = [this](Prop& door) { door.at(penultimateFrame, [this] { allremovedfuns(); }); };
    closeUp("f43", {Keyhole{key, v.key_hit}, endPlay, LeadsTo{"f45"}});
    // The garden has no arrows. A game that is continued here, or at the unlocked door, has not been ended yet.
    room({.label = "f45"});
    whenShown("f45", [this] { allremovedfuns(); });
    // The final page is tied to the last frame of the outro, so it does not cut the strip short.
    prop("f45", "outro", {[this](Prop& outro) { outro.at(finalFrame, [this] { showFinalPageAfter(1000); }); }});
}

} // namespace pellivant::level1
