/*
 * Three separate mechanisms: a way through to a close-up, a blind that is raised and lowered by
 * clicks, and four caps that uncover pictures and open a lock.
 */
#include "level9/fittings.h"

#include "framework/level.h"
#include "framework/lock.h"

namespace pellivant::level9 {

void Passage::operator()(Prop& prop) const {
    if (prop.live() && !closed.holds())
        prop.level.clip().mayGoTo(closeUp);
    // Whether the way is closed is judged on coming to rest: if so it is hidden and gets no click.
    prop.at(prop.rest(), [&prop, passage = *this] {
        Clip& way = prop.clip["click"];
        if (passage.closed.holds()) {
            way.setVisible(false);
            return;
        }
        way.arm(Event::click, [&prop, passage] {
            passage.entered.set();
            prop.level.clip().show(passage.closeUp);
        });
    });
}

void Blind::operator()(Prop& prop) const {
    if (spent.holds())
        return;
    Clip& clip = prop.clip;
    // The blind rests raised on the frame before `a2`. With `a2` on frame 20, it rises over frames
    // 2 to 18, waits on 19, and comes down from 20 to the end.
    const int raised = clip.numberOf("a2") - 1;
    prop.playsLocked(2, raised - 1, raised);
    prop.playsLocked("a2", penultimateFrame, finalFrame);
    prop.at(1, [&clip, seen = seen] {
        clip["click"].arm(Event::click, [&clip, seen] {
            seen.set();
            clip.play(2);
        });
    });
    prop.at(raised, [&clip] { clip["click1"].arm(Event::click, [&clip] { clip.play("a2"); }); });
    // Back on frame 1 the blind can be raised again.
    prop.at(finalFrame, [&clip] { clip.show(1); });
}

void Caps::operator()(Prop& prop) const {
    constexpr int caps = 4;
    // The padlock over the caps shows for itself whether they may be lifted yet, as a socket would.
    Lock& lock = prop.clip.attach<Lock>(
        prop, LockTerms{.gate = gate, .solved = lifted, .opening = {.to = 2}, .wearsSign = false});
    lock.whenWaiting([&clip = prop.clip, &lock] {
        int& off = clip.attach<int>(0);
        for (int n = 1; n <= caps; ++n) {
            Clip& cap = clip[numbered("c", n)];
            Clip& picture = clip[numbered("a", n)];
            picture.setVisible(false);
            // The gate is read once, as the caps are set up. If it is shut the pictures are still
            // hidden, but no cap takes a click.
            if (!lock.gateHolds())
                continue;
            lock.control(cap).arm(Event::click, [&cap, &picture, &off, &lock] {
                cap.setVisible(false);
                picture.setVisible(true);
                // The caps may come off in any order, as only their number counts.
                if (++off == caps)
                    lock.giveWay();
            });
        }
    });
}

} // namespace pellivant::level9
