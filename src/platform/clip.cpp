// The tree, the timeline, handlers and time. Looks and geometry are in clip_display.cpp.

#include "platform/clip.h"

#include "platform/stage.h"

#include <algorithm>
#include <utility>

namespace pellivant {

// Keeps a tree of clips in step with the frames of their art. Time enters through step, or a jump
// through show or play, and both lead to goTo, which rebuilds the child list in placeLayers and
// then lets arrive start new children and run the frame's scripts. While coming frames would
// change nothing, a playing clip rests: its timer is put off and frame_ lags behind, so code
// settles the rest before it relies on frame_. Discarding marks a clip and its descendants dead,
// after which its methods mostly do nothing, though the object may live a little longer.
ClipRef::ClipRef(Clip& clip) : clip_(clip.weak_from_this()) {}

Clip* ClipRef::get() const {
    const auto clip = clip_.lock();
    // A removed clip can still be alive, held by the stage, so a lock that succeeds is not enough:
    // a discarded clip reads as null too.
    return clip && !clip->discarded() ? clip.get() : nullptr;
}

Clip::Clip(Stage& stage, const ClipData& data, Clip* parent)
    : stage_(stage), data_(data), parent_(parent), discarded_(parent && parent->discarded_), text_(data.text) {}

std::string Clip::path() const {
    const std::string above = parent_ ? parent_->path() : "";
    // An unnamed clip adds neither a name nor a dot: under 'menu' it has the path 'menu', and its
    // own child 'ok' is 'menu.ok'.
    return above.empty() || name_.empty() ? above + name_ : above + "." + name_;
}

std::vector<Clip*> Clip::children() const {
    std::vector<Clip*> clips;
    for (const Entry& entry : entries_)
        if (entry.clip)
            clips.push_back(entry.clip.get());
    return clips;
}

Clip* Clip::find(std::string_view path) const {
    const auto dot = path.find('.');
    const std::string_view name = path.substr(0, dot);
    const auto entry = std::ranges::find_if(entries_, [&](const Entry& e) { return e.clip && e.clip->name_ == name; });
    if (entry == entries_.end() || entry->layer) // what the code added itself needs no declaration
        mayReach(name);
    if (entry == entries_.end())
        return nullptr;
    // The rest of the path is the child's to resolve, against the names that its own art declares:
    // 'a.b.c' finds 'a' here and asks it for 'b.c'.
    return dot == std::string_view::npos ? entry->clip.get() : entry->clip->find(path.substr(dot + 1));
}

bool Clip::declares(std::string_view name) const {
    return !data_.reach || data_.reach->names.contains(name);
}

void Clip::mayReach(std::string_view name) const {
    if (!declares(name))
        throw ArtError(data_.reach->declaredIn + " does not declare '" + std::string(name) + "' in '" + path() +
                       "', which the code looks for");
}

Clip& Clip::broughtOn() {
    // Climbs through clips that came from a layer of their parent's art and ends at the first that
    // did not, one added by code or the root.
    return layer_ ? parent_->broughtOn() : *this;
}

Clip& Clip::operator[](std::string_view path) const {
    if (Clip* clip = find(path))
        return *clip;
    throw ArtError("no '" + std::string(path) + "' on frame " + std::to_string(frame()) + " of '" + this->path() + "'");
}

Clip& Clip::add(const ClipData& data, std::string name, const Role& role) {
    const auto child = std::make_shared<Clip>(stage_, data, this);
    child->name_ = std::move(name);
    child->placeLayers();
    entries_.push_back({nullptr, child});
    child->bringToFront();
    // The role runs before the start, so what it sets up is in place when the first arrival runs
    // scripts. If this clip has not started, the child waits for this clip's own arrival to start
    // it.
    if (role)
        role(*child);
    if (started_)
        child->start();
    return *child;
}

void Clip::remove() {
    if (discarded_ || !parent_)
        return;
    changed();
    // Erasing the entry below may drop the last other owner, so the stage takes a share first;
    // otherwise the clip could be destroyed inside its own method.
    stage_.keepUntilEventEnds(shared_from_this());
    discard();
    std::erase_if(parent_->entries_, [this](const Entry& entry) { return entry.clip.get() == this; });
}

void Clip::bringToFront() {
    if (discarded_ || !parent_)
        return;
    auto& siblings = parent_->entries_;
    // One above the entry at the end of the list, so 3 where that has 2; an entry without a clip
    // counts as 0. placeLayers sorts by this number.
    raised_ = 1 + (siblings.back().clip ? siblings.back().clip->raised_ : 0);
    std::stable_partition(siblings.begin(), siblings.end(),
                          [this](const Entry& entry) { return entry.clip.get() != this; });
    changed();
}

void Clip::discard() {
    // Comes first because the frame stored below must be the one a rest has reached, not the one
    // where it began.
    settle();
    if (layer_)
        parent_->broughtOn().lastShown_[layer_] = frame_;
    discarded_ = true;
    frameTimer_ = 0;
    stage_.forget(*this);
    for (const Entry& entry : entries_)
        if (entry.clip)
            entry.clip->discard();
}

std::string Clip::label() const {
    std::string nearest;
    int nearestFrame = 0;
    const int shown = frame();
    for (const auto& [label, frame] : data_.labels) {
        // With labels on frames 1 and 10, frame 7 gives the one on 1. Before the first label the
        // result is empty.
        if (frame <= shown && frame > nearestFrame) {
            nearest = label;
            nearestFrame = frame;
        }
    }
    return nearest;
}

int Clip::numberOf(const Frame& frame) const {
    // Negative numbers count from the end: of 20 frames, -1 is 20 and -3 is 18. Whatever falls
    // outside is clamped, so 0 gives 1 and 25 gives 20.
    if (frame.label.empty())
        return std::clamp(frame.number < 0 ? length() + 1 + frame.number : frame.number, 1, length());
    if (data_.reach && !data_.reach->labels.contains(frame.label))
        throw ArtError(data_.reach->declaredIn + " does not declare the label '" + frame.label + "' of '" + path() +
                       "', which the code goes to");
    const auto found = data_.labels.find(frame.label);
    if (found == data_.labels.end())
        throw ArtError("'" + path() + "' has no label '" + frame.label + "'");
    return found->second;
}

void Clip::show(const Frame& frame) {
    stop();
    goTo(numberOf(frame));
}

void Clip::play(const Frame& from) {
    // Resolved before stopping, so that an unknown label throws while the clip still plays as it
    // did.
    const int number = numberOf(from);
    stop();
    if (number < length() || data_.plays == ClipData::Plays::loop)
        play();
    goTo(number);
}

void Clip::play() {
    if (discarded_ || playing() || length() == 1)
        return;
    frameTimer_ = stage_.scheduler_.start({.owner = this,
                                           .delay = framePeriod(),
                                           .repeats = true,
                                           .endless = data_.plays == ClipData::Plays::loop,
                                           .action = [this] { step(); }});
}

void Clip::stop() {
    settle();
    stage_.clear(frameTimer_);
    frameTimer_ = 0;
}

void Clip::step() {
    settle();
    const bool loops = data_.plays == ClipData::Plays::loop;
    // From frame 10 of 10, a loop goes to 1 and any other clip stays on 10.
    const int next = frame_ < length() ? frame_ + 1 : loops ? 1 : frame_;
    // Stopped before arriving, so that a script on the last frame may set the clip playing again
    // without that being undone.
    if (next == length() && !loops)
        stop();
    goTo(next);
    rest();
}

int Clip::frame() const {
    // With 10 frames, a rest begun on 9 that has passed 3 frames is on (8 + 3) % 10 + 1 = 2.
    return resting_ == 0 ? frame_ : (frame_ - 1 + restedFrames()) % length() + 1;
}

bool Clip::looksDifferent(int frame, int other, bool seen) const {
    return std::ranges::any_of(data_.layers, [&](const Layer& layer) {
        // A layer that comes or goes counts even when unseen, since its child clip must be made or
        // discarded; a mere change of motion counts only when seen.
        return layer.standsOn(frame) != layer.standsOn(other) ||
               (seen && layer.standsOn(frame) && layer.motionAt(frame) != layer.motionAt(other));
    });
}

/// A glint that shows for half a second in every three and a half need not wake the game for the frames between, nor a
/// hidden clip for frames that only move what it holds.
void Clip::rest() {
    // A clip with an onArrival_ action has to report each frame, so it may not skip over them.
    if (!playing() || discarded_ || onArrival_)
        return;
    const bool seen = shown();
    const bool loops = data_.plays == ClipData::Plays::loop;
    // A clip that plays once must still step onto its last frame, where it stops.
    const int furthest = loops ? length() - 1 : length() - 1 - frame_;
    int still = 0;
    for (; still < furthest; ++still) {
        const int ahead = (frame_ + still) % length() + 1;
        const bool runs = std::ranges::any_of(scripts_, [&](const auto& script) { return script.first == ahead; });
        // Compared with the frame where the rest begins, because that is what stays displayed
        // throughout.
        if (runs || looksDifferent(frame_, ahead, seen))
            break;
    }
    if (still == 0)
        return;
    // If frames 5 to 7 look like 4 and 8 differs, this is 3: the timer is put off by three
    // periods, and step then settles on 7 and goes to 8.
    resting_ = still;
    restBegan_ = stage_.now();
    stage_.scheduler_.shift(frameTimer_, still * framePeriod());
}

int Clip::restedFrames() const {
    // As the scheduler reckons, so that a frame falls due at the same moment as it would without the rest.
    constexpr Milliseconds tolerance = 1e-4;
    const auto passed = static_cast<int>(std::floor((stage_.now() - restBegan_ + tolerance) / framePeriod()));
    // Never beyond the rest, even if the timer is late: the frame after it has to be reached by
    // step, which places layers and runs scripts.
    return std::clamp(passed, 0, resting_);
}

/// Ends a rest on the frame that it has come to, as if every frame had been stepped through.
void Clip::settle() {
    if (resting_ == 0)
        return;
    // Read before resting_ is cleared, since frame() adds the passed frames only during a rest.
    frame_ = frame();
    resting_ = 0;
}

/// Ends a rest, with the next step at its own moment, for a change that could make a frame ahead matter.
void Clip::wake() {
    if (resting_ == 0)
        return;
    // Counted before settle clears the rest. Of 5 resting frames with 2 passed, 3 remain, so the
    // timer is brought forward by three periods.
    const int unpassed = resting_ - restedFrames();
    settle();
    stage_.scheduler_.shift(frameTimer_, -unpassed * framePeriod());
}

void Clip::onArrival(Action action) {
    wake();
    onArrival_ = std::move(action);
}

void Clip::wakeAll() {
    wake();
    for (const Entry& entry : entries_)
        if (entry.clip)
            entry.clip->wakeAll();
}

void Clip::script(const Frame& frame, Action action) {
    // The rest under way was worked out without this script and might pass straight over its
    // frame.
    wake();
    scripts_.emplace_back(numberOf(frame), std::move(action));
}

void Clip::stopAt(const Frame& frame) {
    script(frame, [this] { stop(); });
}

void Clip::mayGoTo(const Frame& frame) {
    const int number = numberOf(frame);
    // Keeps each frame once and leaves out the current one. goTo empties the list as soon as the
    // frame changes.
    if (number != frame_ && std::ranges::find(nextFrames_, number) == nextFrames_.end())
        nextFrames_.push_back(number);
}

void Clip::cast(std::string childName, Role role) {
    mayReach(childName);
    // Kept until a child of this name starts, when start runs it; a child that has already started
    // is not given it.
    roles_.emplace_back(std::move(childName), std::move(role));
}

void Clip::goTo(int frame) {
    // Going to the current frame is no arrival, so its scripts do not run again. A rest must be
    // settled beforehand, or this compares with a stale frame_.
    if (discarded_ || frame == frame_)
        return;
    const bool different = looksDifferent(frame_, frame);
    frame_ = frame;
    nextFrames_.clear();
    if (different) {
        placeLayers();
        changed();
    }
    // Arrival happens even if the frame looks the same, since scripts belong to frame numbers and
    // not to looks.
    if (started_)
        arrive();
}

void Clip::placeLayers() {
    const std::vector<Entry> old = std::exchange(entries_, {});
    for (const Layer& layer : data_.layers) {
        if (!layer.standsOn(frame_))
            continue;
        // A clip whose layer stands on both frames is carried over, so it keeps its own frame,
        // handlers and timers instead of beginning anew.
        const auto kept = std::ranges::find(old, &layer, &Entry::layer);
        entries_.push_back(kept != old.end() ? *kept : Entry{&layer, layer.clip ? makeChild(layer) : nullptr});
    }
    for (const Entry& entry : old) {
        if (!entry.layer) {
            entries_.push_back(entry);
        } else if (entry.clip && !entry.layer->standsOn(frame_)) {
            entry.clip->discard();
            // The clip let go may be the very one whose handler caused this change, so it must
            // outlive the call.
            stage_.keepUntilEventEnds(entry.clip);
        }
    }
    // Clips never raised have 0 and, the sort being stable, keep the order built above; raised
    // ones come after them.
    std::ranges::stable_sort(entries_, {}, [](const Entry& entry) { return entry.clip ? entry.clip->raised_ : 0; });
}

std::shared_ptr<Clip> Clip::makeChild(const Layer& layer) {
    auto child = std::make_shared<Clip>(stage_, *layer.clip, this);
    const Matrix& m = layer.placed.matrix;
    // The lower limit keeps the divisions below finite when the art squeezes the clip to no width.
    const double scaleX = std::max(std::hypot(m.a, m.b), 1e-9);
    child->position_ = {m.e, m.f};
    child->rotation_ = degrees(std::atan2(m.b, m.a));
    // A mirror image ends up in the y scale: a = 2, d = -3 and b = c = 0 give scales 2 and -3,
    // with no turn or shear.
    child->scale_ = {scaleX, m.determinant() / scaleX};
    child->shear_ = (m.a * m.c + m.b * m.d) / (scaleX * scaleX);
    child->alpha_ = layer.placed.alpha;
    child->visible_ = !layer.hidden;
    child->layer_ = &layer;
    child->name_ = layer.name;
    child->frame_ = layer.startFrame;
    child->placeLayers();
    if (layer.clip->plays != ClipData::Plays::whenTold)
        child->play();
    return child;
}

void Clip::start() {
    if (started_ || discarded_)
        return;
    // Roles run while started_ is still false, so a role may show another frame without setting
    // off an arrival; the one below then serves the frame it chose. Each pair is copied and
    // reached by index, since a role may cast more and move the list.
    for (std::size_t i = 0; i < parent_->roles_.size(); ++i)
        if (const auto [name, role] = parent_->roles_[i]; name == name_)
            role(*this);
    started_ = true;
    arrive();
}

void Clip::arrive() {
    const unsigned arrival = ++arrivals_;
    // A script that goes to another frame causes a nested arrival, which raises the count. The
    // outer one then stops, so that nothing more of the frame left behind runs.
    const auto overtaken = [&] { return discarded_ || arrivals_ != arrival; };
    if (onArrival_ && !overtaken())
        Action{onArrival_}(); // a copy, since it may set another
    // Children start before this frame's scripts, which therefore find them with their roles
    // applied. Those started earlier return at once.
    for (Clip* child : children())
        if (!overtaken())
            child->start();
    // A script may add scripts, so this neither holds an iterator nor runs them in place.
    for (std::size_t i = 0; i < scripts_.size() && !overtaken(); ++i)
        if (scripts_[i].first == frame_)
            Action(scripts_[i].second)();
}

void Clip::on(Event event, Action handler, std::string_view key) {
    if (discarded_)
        return;
    for (Handler& attached : handlers_) {
        if (attached.event == event && attached.key == key) {
            attached.action = std::move(handler);
            return;
        }
    }
    // Counted before the new handler is added: a single timer serves all the frame handlers, and
    // the first of them starts it.
    const bool ticking = std::ranges::count(handlers_, Event::frame, &Handler::event) > 0;
    handlers_.push_back({event, std::string(key), std::move(handler)});
    if (event == Event::frame && !ticking)
        frameEventTimer_ = every(frameTime, [this] { fire(Event::frame); });
}

void Clip::off(Event event, std::string_view key) {
    std::erase_if(handlers_, [&](const Handler& handler) { return handler.event == event && handler.key == key; });
    if (std::ranges::count(handlers_, Event::frame, &Handler::event) == 0)
        stage_.clear(std::exchange(frameEventTimer_, 0));
}

void Clip::arm(Event event, Action handler, std::string_view key) {
    handCursor_ = true;
    on(event, std::move(handler), key);
}

void Clip::disarm() {
    handCursor_ = false;
    // Frame handlers stay, and with them the timer that on started for them.
    std::erase_if(handlers_, [](const Handler& handler) { return handler.event != Event::frame; });
}

bool Clip::hasPointerHandler() const {
    return std::ranges::any_of(handlers_, [](const Handler& handler) {
        return handler.event != Event::frame && handler.event != Event::releaseAnywhere;
    });
}

void Clip::fire(Event event) {
    // Runs over a copy, since a handler may attach or detach others. One detached during the pass
    // still gets its turn, unless the clip is discarded.
    for (const Handler& handler : std::vector(handlers_))
        if (handler.event == event && !discarded_)
            handler.action();
}

void Clip::holdInput(Clip& holder) {
    std::erase_if(holders_, [](const ClipRef& each) { return !each; });
    // A discarded holder is refused, and one that already holds is not entered twice, so a single
    // releaseInput is enough.
    if (!holder.discarded() &&
        std::ranges::none_of(holders_, [&](const ClipRef& each) { return each.get() == &holder; }))
        holders_.emplace_back(holder);
}

void Clip::releaseInput(const Clip& holder) {
    std::erase_if(holders_, [&](const ClipRef& each) { return !each || each.get() == &holder; });
}

bool Clip::held() const {
    // A holder discarded without releasing no longer counts, so it cannot keep the input held for
    // good.
    return std::ranges::any_of(holders_, [](const ClipRef& each) { return bool(each); });
}

Point Clip::pointer() const {
    return fromStage(stage_.pointer());
}

void Clip::startDrag(bool centred) {
    if (discarded_ || !parent_)
        return;
    stage_.dragged_ = *this;
    // Measured in the parent's coordinates, like position_. Gripped at 90 while it stands at 100,
    // the clip keeps an offset of 10 and does not jump to the pointer.
    stage_.dragOffset_ = centred ? Point{} : position_ - parent_->pointer();
    stage_.followPointer();
}

void Clip::stopDrag() {
    if (stage_.dragged_.get() == this)
        stage_.dragged_ = {};
}

void Clip::hidePointer(bool hidden) {
    if (hidden)
        stage_.pointerHider_ = *this;
    else if (stage_.pointerHider_.get() == this)
        stage_.pointerHider_ = {};
}

TimerId Clip::after(Milliseconds delay, Action action) {
    return discarded_ ? 0 : stage_.scheduler_.start({.owner = this, .delay = delay, .action = std::move(action)});
}

TimerId Clip::every(Milliseconds period, Action action) {
    if (discarded_)
        return 0;
    return stage_.scheduler_.start(
        {.owner = this, .delay = period, .repeats = true, .endless = true, .action = std::move(action)});
}

TimerId Clip::checkEvery(Milliseconds period, Action check) {
    if (discarded_)
        return 0;
    return stage_.scheduler_.start(
        {.owner = this, .delay = period, .repeats = true, .endless = true, .lazy = true, .action = std::move(check)});
}

void Clip::tween(const Tween& tween, Action done) {
    // On a discarded clip the tween is dropped and done is never called.
    if (!discarded_)
        stage_.tweens_.start(*this, tween, std::move(done));
}

void Clip::stopTweens() {
    stage_.tweens_.stopAllOf(*this);
}

} // namespace pellivant
