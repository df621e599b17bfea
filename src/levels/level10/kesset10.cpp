/*
 * Builds the level in its constructor as tables of items, rooms, close-ups and panel pages, which
 * work on each other only through the flags of the record `v`. One table's result is the next
 * one's condition: pieces set on the board page gate the dials of f13, those offer the knife, the
 * knife cuts the fruit on the dish page, and that cut gates the dials of f24. The dish is the
 * exception to plain tables: hooks on the panel and the hand bring it into the strip and move its
 * door on during play.
 */
#include "level10/kesset10.h"

#include "framework/dials.h"

namespace pellivant::level10 {
namespace {

// The numbers jump from 5 to 7, so the dish comes out as 14, in step with `obj14Num` and the child
// `md14`, and `finalkey` as 15, the total given to the constructor. A name added without a value
// shifts all those after it.
enum : ItemId {
    king = 1,
    queen,
    solider,
    board,
    shape,
    knife = 7,
    fruit1,
    fruit2,
    fruit3,
    fruit4,
    remote,
    key,
    dish,
    finalkey,
};

// The page numbers double as frames of the panel's clip, which coverFullDish compares with
// `dishPage`.
constexpr int boardPage = 2;
constexpr int dishPage = 3;
/// The frame of the dish on which the full board shows where the knife goes.
constexpr int covered = 2;

/// Places for things that open nothing by being filled.
Sockets places(std::vector<Socket> sockets) {
    return {.sockets = std::move(sockets), .opening = {.to = 1}, .opensAfter = 0};
}

} // namespace

Kesset10::Kesset10(const Setting& setting)
    : LevelWith(setting, "pellivant10", Flags::outliveTheVisit, {.total = 15, .iconPressSounds = false}) {
    // Items come first because describeTargets reads the shape's slots back out of the inventory.
    describeItems();
    describeRooms();
    describeFinds();
    describeLocks();
    describeTargets();
    describePages();
}

void Kesset10::describeItems() {
    // Until the dish is in the strip, any fruit leads to it; the fruit's icon shows the fruit alone all the same.
    const auto fruit = [this](ItemId id, Flag& taken, const Flag& placed) {
        // The test is on fruit placed, not on the dish being held. From the first fruit set down
        // the other fruits no longer lead to the page, and the dish takes over when the panel
        // closes.
        return Item{.id = id,
                    .taken = taken,
                    .gone = placed,
                    .page = dishPage,
                    .examinedWhen = isNot(anyFruitPlaced()),
                    .draggedOverPage = true,
                    .panelAt = Point{512, 233}};
    };
    // An item's `gone` flag is set where it is used up. The board outlasts its three pieces, which
    // go one by one, and leaves only with `kqs`; the dish likewise stays through the cutting until
    // `fruitdone`.
    items({
        {.id = king, .taken = v.king_taken, .gone = v.king_hit},
        {.id = queen, .taken = v.queen_taken, .gone = v.queen_hit},
        {.id = solider, .taken = v.solider_taken, .gone = v.solider_hit},
        {.id = board, .taken = v.board_taken, .gone = v.kqs, .page = boardPage, .draggedOverPage = true},
        {.id = shape,
         .count = &v.ShapeCount,
         .pieces = {v.shape1, v.shape2, v.shape3, v.shape4, v.shape5, v.shape6},
         .slots = {v.shape1_hit, v.shape2_hit, v.shape3_hit, v.shape4_hit, v.shape5_hit, v.shape6_hit}},
        {.id = knife, .taken = v.knife_taken, .gone = v.knife_hit},
        fruit(fruit1, v.fruit1_taken, v.fruit1_hit),
        fruit(fruit2, v.fruit2_taken, v.fruit2_hit),
        fruit(fruit3, v.fruit3_taken, v.fruit3_hit),
        fruit(fruit4, v.fruit4_taken, v.fruit4_hit),
        {.id = remote, .taken = v.remote_taken, .gone = v.remote_hit},
        {.id = key, .taken = v.key_taken, .gone = v.key_hit},
        {.id = dish,
         .taken = v.obj14Num,
         .gone = v.fruitdone,
         .page = dishPage,
         .draggedOverPage = true,
         .look = [this](Clip& icon) { showPlacedFruit(icon); },
         .flyingLook = [this](Clip& called) { showPlacedFruit(called["md14"]); }},
        // No flag records the open door, so a game that is saved while it opens has the key again.
        {.id = finalkey, .taken = v.finalkey_taken, .gone = never()},
    });
}

// A hotspot's flag marks the end of its close-up's use. Where something is offered it is that
// thing's flag; for a clue it is the solved flag of the lock it serves, so f3, f4, f5 and f6 all
// carry `flowerdone`.
void Kesset10::describeRooms() {
    room({.label = "main",
          .right = "f1",
          .hotspots = {{"mv10", "f3", v.flowerdone},
                       {"mv11", "f14", v.welcomedone},
                       {"mv12", "f9", v.queen_taken},
                       {"mv13", "f16", v.star},
                       {"mv14", "f31", v.shape3, {"s"}},
                       {"mv15", "f24", v.shape1},
                       {"mv16", "f6", v.flowerdone}}});
    // This room lies between the other two, and each link is written at both ends, so moving a
    // room means changing its neighbour as well.
    room({.label = "f1",
          .left = "main",
          .right = "f2",
          .hotspots = {{"mv1", "f20", v.fruit2_taken},
                       {"mv2", "f26", v.num42},
                       {"mv3", "f17", v.star},
                       {"mv4", "f10", v.solider_taken, {"s"}},
                       {"mv5", "f7", v.king_taken},
                       {"mv6", "f5", v.flowerdone},
                       {"mv7", "f29", v.key_taken},
                       {"mv8", "f32", v.shape4, {"ss"}},
                       {"mv9", "f22", v.fruit4_taken, {"ff"}},
                       {"mv17", "f8", v.num999},
                       {"mv40", "f30", v.shape2},
                       {"mv50", "f36"}}});
    room({.label = "f2",
          .left = "f1",
          .hotspots = {{"mv18", "f4", v.flowerdone},
                       {"mv19", "f18", v.fruit1_taken},
                       {"mv20", "f21", v.fruit3_taken, {"app"}},
                       {"mv21", "f34", v.finalkey_taken},
                       {"mv22", "f15", v.shape6},
                       {"mv23", "f33", v.shape5, {"sss"}},
                       {"mv24", "f25", v.remote_taken},
                       {"mv25", "f13", v.knife_taken},
                       {"mv26", "f19", v.round},
                       {"mv27", "f11", v.board_taken, {"b"}}}});
}

/// The clues, and what lies about for the taking.
void Kesset10::describeFinds() {
    // The handler keeps a reference to the flag itself, so showing the close-up marks the very
    // flag that a gate in describeLocks reads.
    const auto clue = [this](const std::string& label, Flag& seen) { whenShown(label, [&seen] { seen.set(); }); };
    clue("f3", v.red);
    clue("f4", v.yellow);
    clue("f5", v.violet);
    clue("f6", v.pink);
    clue("f8", v.num999know);
    clue("f14", v.welcomeknow);
    clue("f16", v.ftriangle);
    clue("f17", v.striangle);
    clue("f19", v.arrowknow);

    prop("f10", "solider", {Offer{.item = solider}});
    prop("f11", "board", {Offer{.item = board}});
    prop("f21", "fruit3", {Offer{.item = fruit3}});
    prop("f22", "fruit4", {Offer{.item = fruit4}});
    // Each shape has a mark of its own but they share one item and count, so the piece must be
    // named with the offer.
    prop("f31", "shape_3", {Offer{.item = shape, .piece = v.shape3}});
    prop("f32", "shape_4", {Offer{.item = shape, .piece = v.shape4}});
    prop("f33", "shape_5", {Offer{.item = shape, .piece = v.shape5}});
    closeUp("f25", {Lid{.opened = v.click1}, Offer{"remote", remote}});
}

// Each lock pairs the clue or deed that gates it with the flag it sets and the thing it then
// offers. In f15 the two positions of a letter add up to 14, as 5 and 9 or 2 and 12 do; 7 is its
// own partner, so that dial has one answer.
void Kesset10::describeLocks() {
    closeUp("f7", {Dials{.answer = {3, 3, 6, 5}, .gate = {v.red, v.violet, v.pink, v.yellow}, .solved = v.flowerdone},
                   Offer{"king", king}});
    closeUp("f9", {Dials{.answer = {10, 10, 10}, .gate = v.num999know, .solved = v.num999}, Offer{"queen", queen}});
    closeUp("f13", {Dials{.answer = {7, 3, 8}, .gate = {v.king_hit, v.queen_hit, v.solider_hit}, .solved = v.kqs},
                    Offer{"knife", knife}});
    // A letter passes its rung on the way up and again on the way down.
    closeUp("f15", {Dials{.answer = {{5, 9}, {2, 12}, 7, {1, 13}, {3, 11}, {5, 9}, {6, 8}},
                          .gate = v.welcomeknow,
                          .solved = v.welcomedone,
                          .liveInRoom = true},
                    Offer{"shape_6", shape, v.shape6}});
    closeUp("f18",
            {Dials{.answer = {2, 3, 1, 10}, .gate = {v.ftriangle, v.striangle}, .solved = v.star, .liveInRoom = true},
             Offer{"fruit1", fruit1}});
    closeUp("f20", {Dials{.answer = {4, 3, 2, 1}, .gate = v.arrowknow, .solved = v.round}, Offer{"fruit2", fruit2}});
    // A dish that has served must not join the strip when its page is closed afterwards.
    closeUp(
        "f24",
        {Dials{
             .answer = {7, 5, 9, 7}, .gate = v.knife_hit, .solved = v.fruitdone, .then = [this] { v.obj14Num.set(); }},
         Offer{"shape_1", shape, v.shape1}, noteUpClose});
    // The remote used at f26 gates this lock, and the key offered here is the one f30 takes.
    closeUp("f29", {Dials{.answer = {5, 3, 6, 8}, .gate = v.remote_hit, .solved = v.num42}, Offer{"key", key}});
}

/// The television, the wall cabinet, the beehive and the garden door.
void Kesset10::describeTargets() {
    closeUp("f26", {Keyhole{.item = remote, .used = v.remote_hit}});
    closeUp("f30", {Keyhole{.item = key, .used = v.key_hit}, Offer{"shape_2", shape, v.shape2}});
    // The sockets are made from the item's own slots, so the six cells are listed once, in
    // describeItems.
    closeUp("f34",
            {Sockets{.item = shape, .sockets = socketsNamed("s", inventory.item(shape).slots), .full = v.shape_hit},
             Offer{"finalkey", finalkey}});
    // No `used` flag is given, in keeping with the key's `gone` being never().
    closeUp("f36", {Keyhole{.item = finalkey}, WayOut{.wait = 500, .hidesArrow = "Down_btn"}});
}

void Kesset10::describePages() {
    // These three flags together are the gate of the dials in f13.
    page(boardPage, "boardPage",
         {places({{"king", v.king_hit, king}, {"queen", v.queen_hit, queen}, {"solider", v.solider_hit, solider}})});

    const Mechanism cut = within("door1", {Keyhole{.item = knife, .used = v.knife_hit, .zone = ""}});
    Sockets dish = places(fruitPlaces());
    dish.full = v.fruit_hit; // as the last fruit is dropped; the knife's place shows once the hand is free again
    page(dishPage, {dish, Follows{v.fruit_hit, covered}, cut});
    // Follows ties the door to `fruit_hit`; this hook moves it on during the visit in which the
    // last fruit is dropped.
    hand.onRearm = [this] { coverFullDish(); };
    panel.onClose = [this] { collectDish(); };
    // The hook is copied, so it must be assigned after `onClose`. Running it at set-up covers a
    // game saved with fruit on the dish before the panel was closed.
    onSetUp = panel.onClose;
}

Condition Kesset10::anyFruitPlaced() const {
    return anyOf({v.fruit1_hit, v.fruit2_hit, v.fruit3_hit, v.fruit4_hit});
}

// The child names are the same on the dish page and on the dish's icon, which is why both can use
// this list. They are not the rooms and close-ups f1 to f4.
std::vector<Socket> Kesset10::fruitPlaces() const {
    return {{"f1", v.fruit1_hit, fruit1},
            {"f2", v.fruit2_hit, fruit2},
            {"f3", v.fruit3_hit, fruit3},
            {"f4", v.fruit4_hit, fruit4}};
}

/// The fruit on the dish shows halved once the knife has been through it.
void Kesset10::showPlacedFruit(Clip& dishIcon) const {
    // All four places are gone through, so fruit not yet set down is hidden. With two placed and
    // no cut made, two show at frame 1 and two stay hidden.
    for (const Socket& place : fruitPlaces()) {
        Clip& fruit = dishIcon[place.child];
        fruit.setVisible(place.filled.isSet());
        fruit.show(v.knife_hit ? 2 : 1);
    }
}

/// The dish is never picked up: it joins the strip once there is fruit in it.
void Kesset10::collectDish() {
    // This runs at every close, so the mark keeps the dish from joining twice, and an empty dish
    // is left for a later close.
    if (v.obj14Num || !anyFruitPlaced().holds())
        return;
    // The mark is also the item's `taken` flag, so the dish already counts as taken when the
    // inventory is called.
    v.obj14Num.set();
    inventory.subtakeInv(dish);
}

void Kesset10::coverFullDish() {
    // The hand can be rearmed with another page showing, hence the page test. A door at frame 1
    // goes to 2, while one at 2 or beyond is left alone, so repeated calls never turn it back.
    if (v.fruit_hit && panel.clip().frame() == dishPage && panel.clip()["door"].frame() < covered)
        panel.clip()["door"].show(covered);
}

} // namespace pellivant::level10
