#include "level7/tracks.h"

#include "framework/item.h"

#include <cmath>
#include <utility>

namespace pellivant::level7 {
namespace {

constexpr std::array segmentNames{"ball", "ball1", "ball2", "ball3", "ball4"};
constexpr std::size_t forkStage = 4;
// The fork's frames run back from "upper" to "upperEnd" for its upper branch, and on from "lower" for its lower one.
// Where the pointer must stay while it holds the handle
constexpr Point least{36, -60};
constexpr Point most{121, 80};
constexpr double handleReach = 8;
constexpr double drawnScale = 2;

class Crank {
public:
    Crank(Clip& clip, const Track& track, Action endTry) : clip_(clip), track_(track), callfun(std::move(endTry)) {
        showSegment();
        moveHandle(track_.handleY);
        clip_["b1"].setGlow({}); // not held, whatever the last try ended with
        Start();
    }

private:
    Clip& segment() const { return clip_[segmentNames[stage_]]; }
    void moveHandle(double y) const { clip_["b1"].moveTo({clip_["b1"].position().x, y}); }

    void showSegment() const {
        for (std::size_t i = 0; i < segmentNames.size(); ++i)
            clip_[segmentNames[i]].setVisible(i == stage_);
    }

    void Start() {
        clip_["b1"].arm(Event::press, [this] { b1DownFun(); });
    }

    /// The bar glows while the finger holds it, so that a stop's letting go shows: warm while the ball follows it, blue
    /// while the ball waits for the steps that the bar has taken the wrong way, past a corner, to be taken back.
    void showHeld(bool followed) const {
        clip_["b1"].setGlow(Glow{.colour = followed ? 0xFFF1B0u : 0x5CCBFFu, .blur = 6, .strength = 3});
    }

    void b1DownFun() {
        showHeld(count >= 0);
        clip_.on(Event::move, [this] { CheckDirection(); });
        clip_.on(Event::frame, [this] { mcenter(); });
        clip_.on(Event::releaseAnywhere, callfun);
    }

    /// Ends the try once the pointer has strayed.
    void mcenter() const {
        const Point at = clip_.pointer();
        if (at.x < least.x || at.x > most.x || at.y < least.y || at.y > most.y)
            callfun();
    }

    void CheckDirection() {
        const double y = clip_.pointer().y;
        moveHandle(y);
        if (clip_["b1"].boundsOverlap(clip_["b"]) || clip_["b1"].boundsOverlap(clip_["v"])) {
            pauseAt(y);
            return;
        }
        // The track is drawn enlarged, yet a move of one unit of the stage is a step.
        const int prevY = std::exchange(curY, static_cast<int>(std::floor(y * drawnScale)));
        if (curY == prevY)
            return;
        // The first step of a try is measured from 0, not from the handle, and so may go against the ball.
        const bool firstStep = !std::exchange(measured, true);
        const Track::Way way = curY > prevY ? Track::down : Track::up;
        clip_["round"].setRotation(clip_["round"].rotation() + (way == Track::down ? 0.1 : -0.1));
        if (stage_ == forkStage)
            stepAtFork(way);
        else
            step(way, firstStep);
    }

    /// A stop lets go of the handle, which stays where it can be grasped again.
    void pauseAt(double y) const {
        for (const Event event : {Event::move, Event::frame, Event::releaseAnywhere})
            clip_.off(event);
        clip_["b1"].setGlow({});
        moveHandle(std::clamp(y, least.y + handleReach, most.y - handleReach));
    }

    void step(Track::Way way, bool firstStep) {
        count += way == track_.ways[stage_] ? 1 : -1;
        segment().show(std::max(count, 1));
        showHeld(count >= 0 || firstStep);
        Clip& handOver = segment()["handOver"];
        if (!segment().shows(finalFrame) || handOver.frame() != 1)
            return;
        handOver.script(finalFrame, [this] {
            ++stage_;
            count = 0;
            showSegment();
        });
        handOver.play(2);
    }

    void stepAtFork(Track::Way way) {
        const bool down = way == Track::down;
        if (!std::exchange(down ? val : val1, true))
            count = segment().numberOf(down ? "lower" : "upper");
        count += way;
        segment().show(count);
        showHeld(true);
        if (down ? !segment().shows(finalFrame) : count != segment().numberOf("upperEnd"))
            return;
        if (way == track_.winningWay)
            track_.reached.set();
        callfun();
    }

    Clip& clip_;
    Track track_;
    Action callfun; ///< ends the try, and this object with it
    std::size_t stage_ = 0;
    int count = 0; ///< the frame that the segment is asked for; steps the wrong way take it below 1
    int curY = 0;
    bool measured = false; ///< curY holds where the pointer was
    bool val = false;      ///< the lower branch has been tried
    bool val1 = false;     ///< and the upper one
};

} // namespace

void Tracks::operator()(Prop& prop) const {
    Clip& door = prop.clip;
    const int dice = prop.rest();
    const Condition bothReached{tracks[0].reached, tracks[1].reached};
    prop.at(dice, [&door, bothReached, dice] {
        if (bothReached.holds())
            door.show(dice + 3);
    });
    for (int n = 1; n <= 2; ++n) {
        const Track& track = tracks[n - 1];
        prop.at(dice, [&door, track, n, dice] {
            if (track.reached.isSet())
                door[numbered("s", n)].setVisible(false);
            else
                door[numbered("d", n)].arm(Event::click, [&door, n, dice] { door.show(dice + n); });
        });
        prop.at(dice + n, [&door, track, other = tracks[2 - n].reached, n, dice] {
            door[numbered("d", 3 - n)].setVisible(!other.isSet());
            door["track"].attach<Crank>(door["track"], track, [&door, dice] { door.show(dice); });
        });
    }
    prop.restsOn(dice + 3, bothReached);
}

} // namespace pellivant::level7
