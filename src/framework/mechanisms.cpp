/*
 * Wires the behaviour of clips out of small parts that run while a clip's story is told, leaving
 * frame scripts, tap handlers and drop rules to do the work later. Openings go through a latch,
 * which moves the prop's resting frame on, so a part's place in the story decides the frame it
 * works on. Latches are made for room copies too, since they settle the frame a copy rests on,
 * while drops are taken by live props only. The outcome is kept in flags, from which a clip built
 * anew finds its stage.
 */
#include "framework/mechanisms.h"

#include "framework/level.h"

namespace pellivant {
namespace {

/// A later frame may not hold the socket any more.
void showSocket(const Clip& clip, const Socket& socket, Sockets::Look look) {
    Clip* child = clip.find(socket.child);
    // Visibility is set both ways, but a frame only from frame 1: a child just sent playing from
    // frame 2 is left to run, while one met later on frame 1 jumps to its final frame.
    if (child && look == Sockets::Look::appears)
        child->setVisible(socket.filled.isSet());
    else if (child && socket.filled.isSet() && child->frame() == 1)
        child->show(look == Sockets::Look::showsFrame2 ? 2 : finalFrame);
}

} // namespace

std::vector<Socket> socketsNamed(const std::string& prefix, const std::vector<FlagRef>& filled) {
    std::vector<Socket> sockets;
    sockets.reserve(filled.size());
    // Numbering starts at 1, so two flags with the prefix `s` give `s1` and `s2`. The item stays
    // 0, which leaves it to `Sockets::item`.
    for (const FlagRef flag : filled)
        sockets.push_back({numbered(prefix, sockets.size() + 1), flag});
    return sockets;
}

void Lid::operator()(Prop& prop) const {
    const Latch latch = prop.latch(opened, opening);
    latch.whenWaiting([&prop, latch, name = child.value_or(prop.level.style.lid)] {
        Clip& lid = prop.child(name);
        lid.arm(Event::click, [&lid, latch] {
            // Disarmed first, so that a second tap during the opening cannot open it again.
            lid.disarm();
            latch.open();
        });
    });
}

void Springs::operator()(Prop& prop) const {
    const Latch latch = prop.latch(opened, opening);
    latch.whenWaiting([latch, when = when] {
        // Asked only when the latch is armed; a condition that comes true while the clip stands
        // there goes unnoticed until the next arming.
        if (when.holds())
            latch.open();
    });
}

void Keyhole::operator()(Prop& prop) const {
    const Latch latch = prop.latch(used, opening);
    if (!prop.live())
        return;
    prop.level.hand.accept(prop.clip, {.item = item,
                                       .zone = zone,
                                       .when = {when, [latch] { return latch.waiting(); }},
                                       .effect = [latch] { latch.open(); },
                                       .rearm = rearm});
}

void ToolUse::operator()(Prop& prop) const {
    // Read before `latch` moves the resting frame on: a clip resting on 1 plays from 2.
    const int from = prop.rest() + 1;
    const Latch latch = prop.latch(used, {});
    if (!prop.live())
        return;
    Hand& hand = prop.level.hand;
    // The flag is set directly instead of through `latch.open`, which would call `removeSpent`
    // while the tool is still lent.
    hand.accept(prop.clip, {.item = tool,
                            .when = [latch] { return latch.waiting(); },
                            .effect =
                                [&clip = prop.clip, from, used = used] {
                                    used.set(); // the tool leaves the strip only when it comes back, in `giveBack`
                                    clip.play(from);
                                },
                            .lends = true});
    prop.at(penultimateFrame, [&hand] { hand.giveBack(); });
}

void Bolts::operator()(Prop& prop) const {
    const Latch latch = prop.latch(used, {});
    latch.whenWaiting([&prop, latch, bolts = *this] {
        const auto bolt = [&prop, prefix = bolts.prefix](int n) -> Clip& { return prop.clip[numbered(prefix, n)]; };
        for (int n = 1; n <= bolts.count; ++n) {
            // With three bolts, 1 hides 2 as it starts and shows it again at its end; then 2 hides
            // 1 and 3 hides 2, so the last stays in view.
            if (bolts.hidden == Hidden::asTheNextBegins)
                bolt(n).script(2, [bolt, n] { bolt(n == 1 ? 2 : n - 1).setVisible(false); });
            bolt(n).script(finalFrame, [bolt, bolts, latch, n] {
                if (bolts.hidden == Hidden::onceUndone)
                    bolt(n).setVisible(false);
                if (n == bolts.count) {
                    latch.open();
                    return;
                }
                bolt(n + 1).setVisible(true);
                bolt(n + 1).play(2);
            });
        }
        const auto begin = [&prop, bolt, used = bolts.used] {
            // Set as the first bolt starts, so a game left midway finds the clip open. Input is
            // held until the latch's own opening gives it back.
            used.set();
            prop.level.DisabledFunc(prop.clip);
            bolt(1).play(2);
        };
        prop.level.hand.accept(prop.clip, {.item = bolts.tool, .when = isNot(bolts.used), .effect = begin});
    });
}

void Sockets::operator()(Prop& prop) const {
    const Latch latch = prop.latch(full, opening);
    const Condition allFilled = [sockets = sockets] {
        return std::ranges::all_of(sockets, [](const Socket& socket) { return socket.filled.isSet(); });
    };
    // A game saved before this was told of the flag may lack it.
    prop.restsOn(opening.to, allFilled);
    // With all sockets filled no further drop is accepted, so nothing else would set `full`.
    if (prop.live() && allFilled.holds())
        full.set();

    Level& level = prop.level;
    // The clip may be gone when a delayed call comes. `full` is set by then, so only the move is
    // skipped.
    const auto open = [latch, clip = ClipRef(prop.clip)] {
        if (clip)
            latch.open();
    };
    const Milliseconds delay = opensAfter.value_or(level.style.fullSocketsOpenAfter);
    for (const Socket& socket : sockets) {
        prop.always([&prop, socket, look = look] { showSocket(prop.clip, socket, look); });
        const auto fill = [&prop, socket, look = look, allFilled, latch, full = full, open, delay] {
            socket.filled.set();
            if (look == Look::playsFromFrame2)
                prop.clip[socket.child].play(2);
            showSocket(prop.clip, socket, look);
            if (!allFilled.holds() || full.isSet())
                return;
            latch.release(); // at the drop that fills the last socket; the opening follows
            if (delay == 0)
                open();
            else // on the strip, which outlasts this screen but not the game
                prop.level.inventory.strip.clip().after(delay, open);
        };
        if (prop.live())
            level.hand.accept(prop.clip, {.item = socket.item != 0 ? socket.item : item,
                                          .zone = zone,
                                          .when = {isNot(socket.filled), [latch] { return latch.waiting(); }},
                                          .effect = fill,
                                          .evenUnderPanel = evenUnderPanel,
                                          .rearm = rearm});
    }
}

void Offer::operator()(Prop& prop) const {
    Inventory& inventory = prop.level.inventory;
    const Item& offered = inventory.item(item);
    const FlagRef taken = piece.exists() ? piece : offered.taken;
    prop.always([&prop, child = child, taken] {
        Clip* picture = child.empty() ? &prop.clip : prop.clip.find(child);
        if (picture && taken.isSet())
            picture->setVisible(false);
    });
    if (!prop.live() && !inRoom)
        return;
    const Event event = offered.count ? Event::press : prop.level.style.pickUpOn;
    // Set on the clip directly, since `prop.at` does nothing in a room copy, and `inRoom` may have
    // let one through.
    prop.clip.script(prop.rest(), [&prop, &inventory, child = child, id = item, taken, event] {
        if (taken.isSet())
            return;
        Clip& picture = prop.child(child);
        picture.arm(event, [&picture, &inventory, id, taken] {
            taken.set();
            picture.disarm();
            picture.setVisible(false);
            inventory.pickUp(id);
        });
    });
}

void Reveals::operator()(Prop& prop) const {
    // Taken from the story so far: told after a lid that opens to frame 10, the clue counts from
    // frame 10.
    const Frame frame = at.value_or(prop.rest());
    prop.at(frame, [seen = seen] { seen.set(); });
    // Where a lock or lid opens onto the clue, the move that opens it shows the clue.
    prop.whenReleased(frame, [seen = seen] { seen.set(); });
}

void ClueButtons::operator()(Prop& prop) const {
    // Asked once, as the story is told: if it comes true later, it disarms nothing until the clip
    // is made anew.
    if (spent.holds())
        return;
    for (std::size_t n = 1; n <= seen.size(); ++n) {
        prop.interlude(clues, n);
        if (!reminders.empty())
            prop.always([&clip = prop.clip, reminder = numbered(reminders, n), flag = seen[n - 1]] {
                if (Clip* shown = clip.find(reminder))
                    shown->setVisible(flag.isSet());
            });
        // An interlude ends by showing this frame again, which runs this script afresh. The flag
        // is set at the tap, so a clue broken off still counts as seen.
        prop.at(prop.rest(), [&clip = prop.clip, n, clue = numbered(clues, n), flag = seen[n - 1]] {
            clip[numbered("a", n)].arm(Event::click, [&clip, clue, flag] {
                flag.set();
                clip.play(clue);
            });
        });
    }
}

void Flash::operator()(Clip& button) const {
    if (glow) {
        button.setGlow(glow);
        button.after(lasts, [&button] { button.setGlow({}); });
        return;
    }
    Clip& lit = child.empty() ? button : button[child];
    lit.show(2);
    lit.after(lasts, [&lit] { lit.show(1); });
}

void LeadsTo::operator()(Prop& prop) const {
    if (prop.live())
        prop.level.clip().mayGoTo(label);
    prop.at(prop.rest(), [&prop, label = label] { prop.level.clip().show(label); });
}

void WayOut::operator()(Prop& prop) const {
    Level& level = prop.level;
    if (prop.live())
        level.clip().mayGoTo(levelFrame::finalPage);
    // The door starts to move on frame 2, but one found already open is put straight on its
    // resting frame and skips 2.
    if (!hidesArrow.empty())
        for (const int frame : {2, prop.rest()})
            prop.at(frame, [&level, arrow = hidesArrow] { level.clip()[arrow].setVisible(false); });
    prop.at(prop.rest(), [&level, wait = wait] {
        // Without an argument this ends the holds of all clips, so none is left over for the final
        // page.
        level.EnabledFunc();
        level.allremovedfuns();
        level.showFinalPageAfter(wait);
    });
}

void noteUpClose(Prop& prop) {
    if (prop.live())
        return;
    prop.always([&prop] {
        if (Clip* note = prop.clip.find("note"))
            note->setVisible(false);
    });
}

} // namespace pellivant
