#pragma once

#include "platform/clip.h"
#include "platform/draw_list.h"
#include "platform/scheduler.h"
#include "platform/tweens.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace pellivant {

enum class Cursor { arrow, hand, hidden };

/// The root of all clips. A front end feeds it the pointer and the passing time, and paints what it lists.
/// All positions are in stage units, whatever the size of the window.
class Stage {
public:
    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Clip& root() const { return *root_; }

    void pointerDown(Point at);
    void pointerMove(Point to);
    void pointerUp(Point at);
    /// Ends a gesture that was cut off, with a release where the pointer last was but no click.
    void pointerLost();
    Point pointer() const { return pointer_; }
    /// The innermost clip that a press at this point would reach.
    Clip* pick(Point at) const;
    Clip* dragged() const { return dragged_.get(); }
    Cursor cursor() const;

    /// Lets time pass. Frames, timers and the ends of tweens happen in order, each at its own moment.
    void advance(Milliseconds time);
    Milliseconds now() const { return scheduler_.now(); }
    /// Stops a timeout or interval; a handle that is 0 or spent is ignored.
    void clear(TimerId timer) { scheduler_.clear(timer); }
    /// How long the front end may sleep, once it has run the checks: 0 during a tween, and for ever if nothing waits.
    std::optional<Milliseconds> timeToNext() const;
    /// Whether a tween, a timeout or a clip that will stop is under way.
    bool busy() const { return scheduler_.awaitsAnything(); }
    /// Something that came by another way than the stage, such as a signal of the device, may have changed the game.
    void stir() { scheduler_.stir(); }
    /// Runs now the checks that something has happened for since they last ran, which `timeToNext` leaves out: for a
    /// front end that sleeps for as long as it may.
    void runChecks() { scheduler_.runStirred(); }

    /// Whether the picture has changed since this was last asked.
    bool takeChanged() { return std::exchange(changed_, false); }
    DrawList drawList() const;
    /// For loading ahead: what the animations on show would need if they were played, and then what each frame given
    /// to `Clip::mayGoTo` would show, likeliest first.
    std::vector<const Picture*> upcomingPictures() const;

private:
    friend class Clip;

    void followPointer();
    void forget(const Clip& clip);
    void keepUntilEventEnds(std::shared_ptr<Clip> clip) { discarded_.push_back(std::move(clip)); }
    static void bubble(Event event, Clip* target);

    Scheduler scheduler_;
    Tweens tweens_{scheduler_};
    ClipData rootData_;
    std::shared_ptr<Clip> root_;
    std::vector<std::shared_ptr<Clip>> discarded_;
    Point pointer_;
    ClipRef pressed_;
    ClipRef dragged_;
    Point dragOffset_;
    ClipRef pointerHider_;
    bool changed_ = true;
};

} // namespace pellivant
