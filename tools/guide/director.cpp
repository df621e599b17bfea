/*
 * Follows a step one happening at a time, compares each scene with the one before, and proposes
 * moments by weight, of which the heaviest stands at the step's end. beginStep has to come before
 * each step's happenings, but it leaves the count of happenings running, so that the moments of
 * all steps share one scale. A step without proposals falls back to the state before its latest
 * press, or to its start if nothing was pressed.
 */
#include "guide/director.h"

namespace pellivant {
namespace {

constexpr double lidWeight = 1;
constexpr double pickUpWeight = 1.2;
constexpr double pageWeight = 1.5;
constexpr double dropWeight = 1.8;

} // namespace

void Director::beginStep() {
    scene_ = look();
    taps_ = 0;
    lastLook_ = now_;
    opening_ = afterDrop_ = false;
    best_.reset();
    bestWeight_ = 0;
}

Director::Scene Director::look() const {
    if (!handset_.level())
        return {};
    const Clip* panel = handset_.level()->clip().find("panel");
    Scene scene{handset_.label(), panel ? panel->frame() : 1, handset_.level()->record()};
    // Counted before the loop below erases the array; a missing one is created here as null,
    // counts as 0 and is erased again.
    scene.items = scene.flags["array"].size();
    for (const char* restless : {"lastFrame", "timeCnt", "score", "ans", "array"})
        scene.flags.erase(restless);
    return scene;
}

void Director::see(Handset::Happening happening) {
    using enum Handset::Happening;
    const long before = now_++;
    const Scene old = std::exchange(scene_, look());
    // Needs the old dragging_, which the next line clears on a release.
    const bool dropped = happening == release && dragging_;
    dragging_ = happening != release && (dragging_ || (happening == move && handset_.stage().dragged()));
    if (happening == press) {
        ++taps_;
        lastLook_ = before;
        if (opening_)
            propose(before, old.page > 1 ? pageWeight : lidWeight);
        opening_ = false;
    }
    if (old.label.empty() || scene_.label == levelFrame::finalPage)
        return;

    const bool sameScreen = scene_.label == old.label && scene_.page == old.page;
    const bool gained = scene_.items > old.items;
    // A counted piece leaves its count as soon as it is lifted, which is not yet progress.
    const bool lifted = happening == press && handset_.stage().dragged();
    const bool progress = (scene_.flags != old.flags || gained) && !lifted;
    // Three taps that change a flag on one screen weigh 3 and are shown after the change. If the
    // screen changed too, the state before it is taken, as the new screen no longer shows the
    // work.
    if (progress && taps_ > 0) {
        afterDrop_ = dropped;
        if (taps_ > 1 && !gained)
            propose(sameScreen ? now_ : before, taps_);
        else if (dropped)
            propose(before, dropWeight);
        else if (gained || (happening == press && !handset_.inputOn()))
            propose(before, pickUpWeight);
        else
            opening_ = sameScreen;
    }
    if (!sameScreen && std::exchange(afterDrop_, false)) // nothing was taken, so the drop showed something
        propose(lastLook_, dropWeight);
    if (progress || !sameScreen)
        taps_ = 0;
}

void Director::propose(long moment, double weight) {
    if (weight >= bestWeight_) { // of equals, the last shows the most done
        best_ = moment;
        bestWeight_ = weight;
    }
}

} // namespace pellivant
