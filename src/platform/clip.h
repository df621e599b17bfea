#pragma once

#include "platform/clip_data.h"
#include "platform/draw_list.h"
#include "platform/scheduler.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pellivant {

class Clip;
class Stage;

/// A frame of some clip, by number (from 1) or label. Numbers below 0 count from the end.
struct Frame {
    // NOLINTBEGIN(*-explicit-*): a frame is written as 2 or "a3"
    Frame(int frameNumber) : number(frameNumber) {}
    Frame(const char* frameLabel) : label(frameLabel) {}
    Frame(std::string frameLabel) : label(std::move(frameLabel)) {}
    // NOLINTEND(*-explicit-*)

    int number = 0;
    std::string label;
};

inline constexpr int finalFrame = -1;
inline constexpr int penultimateFrame = -2;
inline constexpr Milliseconds frameTime = 1000.0 / 30;

enum class Event {
    press, ///< these four go to the clip under the pointer and bubble up through its ancestors
    release,
    click, ///< a press and its release both within the clip
    move,
    releaseAnywhere, ///< wherever the pointer is, and even while input is off: for ending a gesture
    frame,           ///< thirty times a second
};

enum class Input {
    on,
    off,       ///< taps pass through the clip and all that it holds
    armedOnly, ///< they pass through all but those of its descendants that have a pointer handler
};

struct Tween {
    enum class Ease { quadraticOut, sineIn, linear };

    double seconds = 0;
    std::optional<Point> to;
    std::optional<Point> by;
    std::optional<double> scale;
    std::optional<double> rotation; ///< in degrees and not wrapped: from 170 to 190 is 20 clockwise
    Ease ease = Ease::quadraticOut;
};

struct Glow {
    Colour colour = 0xFFFF00;
    double blur = 4;
    double strength = 2;
};

/// Gives a newly placed clip its behaviour: scripts, handlers, roles for its own children.
using Role = std::function<void(Clip&)>;

/// Refers to a clip without keeping it. Empty once the clip has been discarded.
class ClipRef {
public:
    ClipRef() = default;
    ClipRef(Clip& clip); // NOLINT(*-explicit-*)

    Clip* get() const;
    Clip* operator->() const { return get(); }
    Clip& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::weak_ptr<Clip> clip_;
};

/// A live timeline: numbered frames, each with pictures and named child clips.
///
/// **The order of scripts.** Whenever a clip comes to another frame, all of this happens at once, within the same call:
///  1. Children that do not stand on every frame from the old one to the new one are discarded, and new ones are made.
///  2. Its `onArrival` action runs.
///  3. Each new child, back to front, gets its roles and then goes through steps 2 to 4 for its own first frame.
///  4. The frame's scripts run, in the order in which they were added.
/// If any step sends the clip to yet another frame, or discards it, the rest is dropped. Going to the frame that
/// already shows runs nothing.
///
/// **Lifetime.** Handlers, timers, tweens and attachments belong to the clip and end when it is discarded. The object
/// itself lasts until the event is over and ignores what it is told, so a handler may discard its own clip. A callback
/// may therefore capture its owner and the owner's ancestors; any other clip it looks up by name, or holds by
/// `ClipRef`.
class Clip : public std::enable_shared_from_this<Clip> {
public:
    Clip(Stage& stage, const ClipData& data, Clip* parent);
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // The tree

    const std::string& name() const { return name_; }
    /// The names from the stage down to this clip, joined by dots.
    std::string path() const;
    Stage& stage() const { return stage_; }
    Clip* parent() const { return parent_; }
    bool discarded() const { return discarded_; }
    /// Back to front.
    std::vector<Clip*> children() const;
    /// A child, or with dots a child's child: "door.hit". Null if the frame holds none.
    /// Whether the art declares a child of this name, which the code may then look for.
    bool declares(std::string_view name) const;
    Clip* find(std::string_view path) const;
    /// As `find`, for a clip that must be there: throws `ArtError`.
    Clip& operator[](std::string_view path) const;
    /// A new child, in front of the others, that stays on every frame until it is removed.
    Clip& add(const ClipData& data, std::string name = {}, const Role& role = {});
    void remove();
    void bringToFront();

    // The timeline

    int frame() const;
    int length() const { return data_.frames; }
    /// The label of this frame, or else of the nearest labelled frame before it.
    std::string label() const;
    bool hasLabel(std::string_view label) const { return data_.labels.contains(label); }
    /// A number past the end means the last frame; an unknown label throws `ArtError`.
    int numberOf(const Frame& frame) const;
    bool shows(const Frame& frame) const { return this->frame() == numberOf(frame); }
    /// Goes to the frame and stops.
    void show(const Frame& frame);
    /// Shows the next frame, or stays on the last.
    void showNext() { show(frame() + 1); }
    /// Goes to the frame and plays on, until it is stopped or, unless the art makes it loop, has reached its last
    /// frame.
    void play(const Frame& from);
    void play();
    void stop();
    bool playing() const { return frameTimer_ != 0; }

    void script(const Frame& frame, Action action);
    /// A script that only stops the clip.
    void stopAt(const Frame& frame);
    void onArrival(Action action);
    /// Adds a frame that a tap may send the clip to from the one that it shows, after those added before it, which
    /// should be likelier: the stage's `upcomingPictures` lists what it shows. Forgotten when the clip moves on.
    void mayGoTo(const Frame& frame);
    /// Gives the role to each child of this name that is placed from now on, or whose first script is yet to run.
    void cast(std::string childName, Role role);

    /// Makes an object that lives as long as the clip, for a behaviour that has state.
    template <class T, class... Arguments>
    T& attach(Arguments&&... arguments) {
        auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        attachments_.push_back(object);
        return *object;
    }

    // Looks. Position, scale and rotation are in the parent's coordinates; keyframed motion comes on top of them.

    Point position() const { return position_; }
    void moveTo(Point position);
    void setX(double x) { moveTo({x, position_.y}); }
    double scale() const { return scale_.x; }
    void setScale(double scale);
    double rotation() const { return rotation_; }
    void setRotation(double angle);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    /// Visible, and so are all its ancestors.
    bool shown() const;
    const std::optional<Glow>& glow() const { return glow_; }
    void setGlow(std::optional<Glow> glow);
    bool isTextField() const { return data_.field.has_value(); }
    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// In the clip's own coordinates, over its pictures.
    void drawLine(const Line& line);
    void clearLines();

    // Geometry. Only solid, visible parts and hit areas count; light layers and soft shadows do not.

    Matrix toStage() const;
    Point toStage(Point local) const { return toStage()(local); }
    Point fromStage(Point point) const { return toStage().inverse()(point); }
    /// The bounding box on the stage.
    Rect bounds() const { return boundsUnder(toStage()); }
    bool boundsOverlap(const Clip& other) const { return bounds().overlaps(other.bounds()); }
    /// Whether a drawn part lies on this point of the stage.
    bool covers(Point stagePoint) const { return coversLocal(fromStage(stagePoint)); }
    bool pixelsOverlap(const Clip& other) const;

    // Input

    /// A clip has one handler per event and key, so attaching it again adds nothing.
    void on(Event event, Action handler, std::string_view key = {});
    void off(Event event, std::string_view key = {});
    /// `on`, with the hand cursor.
    void arm(Event event, Action handler, std::string_view key = {});
    /// Takes away the hand cursor and all pointer handlers.
    void disarm();
    bool hasPointerHandler() const;
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool hand) { handCursor_ = hand; }
    /// Off while any hold lasts, and otherwise as set.
    Input input() const { return held() ? Input::off : input_; }
    /// What the clip is, for taps, whenever nothing holds it.
    void setInput(Input input) { input_ = input; }
    /// Switches input off for this clip and all that it holds while `holder` has it held, for an animation that no tap
    /// may interrupt. Holds by different clips add up, and input is back once each has been released or its holder
    /// discarded. A clip holds once, however often it asks.
    void holdInput(Clip& holder);
    void releaseInput(const Clip& holder);
    /// Ends every hold.
    void releaseAllInput() { holders_.clear(); }
    bool held() const;
    /// The pointer, in this clip's coordinates.
    Point pointer() const;
    /// Makes the clip follow the pointer, in place of any other: by its origin, or else by where it was grasped.
    void startDrag(bool centred);
    void stopDrag();
    /// The pointer stays hidden until this clip shows it again or is discarded.
    void hidePointer(bool hidden);

    // Time

    TimerId after(Milliseconds delay, Action action);
    TimerId every(Milliseconds period, Action action);
    /// An interval for a check of what everything else may have changed: a moment of it passes by unless a timer, a
    /// tween's end, a pointer event or a signal of the device has come since it last ran. A front end that does not
    /// pass every frame runs it sooner, through `Stage::runChecks`.
    TimerId checkEvery(Milliseconds period, Action check);
    /// `done` runs at its end, which even for 0 seconds is not before time next passes.
    void tween(const Tween& tween, Action done = {});
    /// Leaves the clip where it is and drops the `done` actions.
    void stopTweens();

private:
    friend class Stage;

    /// A layer that stands on the current frame, or a child that was added.
    struct Entry {
        const Layer* layer;
        std::shared_ptr<Clip> clip;
    };
    struct Handler {
        Event event;
        std::string key;
        Action action;
    };

    /// Throws unless the art declares a child of this name, where the assets check that.
    void mayReach(std::string_view name) const;
    /// This clip or the nearest ancestor that the art did not place: the one that brought the art onto the stage.
    Clip& broughtOn();
    void goTo(int frame);
    Milliseconds framePeriod() const { return 1000 / data_.rate; }
    bool looksDifferent(int frame, int other, bool seen = true) const;
    void rest();
    int restedFrames() const;
    void settle();
    void wake();
    void wakeAll();
    void placeLayers();
    std::shared_ptr<Clip> makeChild(const Layer& layer);
    void start();
    void arrive();
    void step();
    void discard();
    void changed() const;
    void fire(Event event);

    Matrix placement() const;
    Layer::Pose poseOf(const Entry& entry) const;
    Rect fieldBox() const;
    Rect boundsUnder(const Matrix& matrix) const;
    bool coversLocal(Point point) const;
    Clip* pick(Point point, bool armedOnly);
    void paint(DrawList& list, const DrawItem& context) const;
    void paintContent(DrawList& list, const DrawItem& context) const;

    Stage& stage_;
    const ClipData& data_;
    Clip* parent_;
    const Layer* layer_ = nullptr; ///< of the parent; none for an added child
    /// For a clip that brought its art onto the stage (an added child, or the stage's root): the frame that each clip
    /// of that art showed when it was last taken down, by its layer. They are what the screens ahead are likely to show
    /// of it again, since levels show their props as they were left. The art outlasts this clip, which keeps them.
    std::map<const Layer*, int> lastShown_;
    std::string name_;
    std::vector<Entry> entries_; ///< back to front
    unsigned raised_ = 0;        ///< children with a higher number lie in front of the art's order
    bool started_ = false;
    bool discarded_ = false;

    int frame_ = 1;
    /// Frames ahead that look like this one, or would while the clip is hidden, and run nothing: the frame timer
    /// passes over them in one step. Until then `frame_` stays where the rest began, and `frame()` counts on from it.
    int resting_ = 0;
    Milliseconds restBegan_ = 0;
    unsigned arrivals_ = 0; ///< lets a running arrival notice that it has been overtaken
    TimerId frameTimer_ = 0;
    Action onArrival_;
    std::vector<std::pair<int, Action>> scripts_;
    std::vector<int> nextFrames_; ///< by `mayGoTo`
    std::vector<std::pair<std::string, Role>> roles_;
    std::vector<Handler> handlers_;
    TimerId frameEventTimer_ = 0;
    std::vector<std::shared_ptr<void>> attachments_;

    Point position_;
    Point scale_{1, 1};
    double shear_ = 0;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool handCursor_ = false;
    Input input_ = Input::on;
    std::vector<ClipRef> holders_;
    std::optional<Glow> glow_;
    std::string text_;
    std::vector<Line> lines_;
};

} // namespace pellivant
