/*
 * Flattens an expanded timeline into clips made of layers, and into the drawings that the layers
 * show. One ClipCompiler walks the elements of one clip and hands Surroundings down by value, so
 * what a group sets reaches its own descendants and not its siblings. A nested clip gets a
 * ClipCompiler of its own on the same Compiler, which collects drawings and clips and gives out
 * their indices. Plain SVG gathers in one pending drawing, which must be finished before another
 * kind of layer is added, or the layers would lose the order of the source.
 */
#include "bake/compiler.h"

#include "bake/expander.h"
#include "bake/notation.h"

#include <algorithm>
#include <map>

using nlohmann::json;

namespace pellivant::bake {
namespace {

/// Textures have twice the stage's size.
constexpr double pixelsPerStageUnit = 2;
/// Light and shade are soft, so by default they make do with a quarter of that.
constexpr double detailOfLight = 0.25;

// Four decimals, so that 0.123456 becomes 0.1235. Tiny differences in the arithmetic then do not
// turn equal clips into different text.
double rounded(double value) {
    return std::round(value * 1e4) / 1e4;
}

json toJson(const Matrix& m) {
    return {rounded(m.a), rounded(m.b), rounded(m.c), rounded(m.d), rounded(m.e), rounded(m.f)};
}

/// What an element takes from the groups between it and its clip.
struct Surroundings {
    // Index 0 stands for frame 1.
    FrameSet frames;
    Matrix toClip;
    /// Per frame, how far keys have taken it from where it is drawn, in the clip's coordinates. Empty without keys.
    std::vector<Keys::Pose> motion;
    /// The groups themselves, without their children, outermost first.
    std::vector<Element> groups;
    // In the clip's coordinates, already cut to the windows of the groups further out.
    std::optional<Rect> window;
    bool light = false;
    double pixelsPerUnit = pixelsPerStageUnit;

    std::string inherited(const char* attribute, std::string value) const {
        // The groups run from the outside in, so the innermost that has the attribute wins. The
        // value passed in is the default.
        for (const Element& group : groups)
            value = group.get(attribute, value);
        return value;
    }
};

/// The group with nothing but what affects how its children are drawn.
Element styleOf(const Element& group) {
    // What is taken out here is handled by the compiler itself. Transform and opacity stay,
    // because draw() writes these groups out around plain SVG.
    Element style{.tag = "g", .attributes = group.attributes, .place = group.place};
    for (const char* name : {"name", "frames", "labels", "plays", "rate", "frame", "field", "on", "label", "keys",
                             "pivot", "ease", "window", "light", "detail", "face-count", "xmlns", "viewBox"})
        style.take(name);
    return style;
}

class Compiler {
public:
    explicit Compiler(Sources& sources) : sources_(sources) {}

    int addDrawing(Drawing drawing) {
        // Filled in before the fingerprint is taken, so that the drawing is complete by then.
        drawing.definitions = sources_.definitionsFor(drawing.body);
        // The size before the insertion is the index that a new drawing gets. For a known
        // fingerprint emplace changes nothing, and the earlier index is returned.
        const auto [entry, isNew] = drawingIndex_.emplace(drawing.fingerprint(), result.drawings.size());
        if (isNew)
            result.drawings.push_back(std::move(drawing));
        return entry->second;
    }

    int addClip(json clip, Compiled::Source source) {
        // Clips are the same if their whole JSON text is. A nested clip is added before the one
        // that holds it, so its index is known by the time the outer text is written.
        const auto [entry, isNew] = clipIndex_.emplace(clip.dump(), result.clips.size());
        if (isNew) {
            result.clips.push_back(std::move(clip));
            result.sources.push_back(std::move(source));
        }
        return entry->second;
    }

    Compiled result;

private:
    Sources& sources_;
    std::map<std::string, int> drawingIndex_;
    std::map<std::string, int> clipIndex_;
};

/// Compiles one clip.
class ClipCompiler {
public:
    ClipCompiler(Compiler& compiler, const Element& clip) : compiler_(compiler), clip_(clip), timeline_(clip) {}

    /// `inside` holds the inherited style. Pictures that never move are cut to `stage`, if there is one.
    int run(Surroundings inside, std::optional<Rect> stage = {}) {
        stage_ = stage;
        // A clip counts frames of its own, so it starts with all of them, whatever frames its
        // layer has in the clip around it.
        inside.frames.assign(timeline_.length(), true);
        json clip{{"frames", timeline_.length()}, {"labels", timeline_.labels()}};
        if (clip_.number("rate", 1) <= 0)
            throw Mistake(clip_, "a clip's rate must be above 0");
        if (clip_.has("rate"))
            clip["rate"] = clip_.number("rate", 0);
        if (clip_.has("plays")) {
            if (clip_.get("plays") != "loop" && clip_.get("plays") != "once")
                throw Mistake(clip_, "a clip plays 'loop' or 'once'");
            clip["plays"] = clip_.get("plays");
        }
        if (clip_.has("field"))
            clip["field"] = field(inside);
        else
            addChildren(clip_, inside);
        // The last run of plain SVG is still pending here and would be missing from the layers.
        finishDrawing();
        clip["layers"] = layers_;
        return compiler_.addClip(std::move(clip), source());
    }

    int startFrame() const { return timeline_.frame(clip_, clip_.get("frame", "1")); }

private:
    /// A placed symbol is drawn in its own file, and anything else where it stands.
    static std::string fileOf(const Element& element) {
        const Element& content =
            element.children.size() == 1 && element.children.front().has("id") ? element.children.front() : element;
        // Cuts off the last colon and what follows it. A place without a colon is kept whole.
        return content.place.substr(0, content.place.rfind(':'));
    }

    Compiled::Source source() const {
        Compiled::Source source{.file = fileOf(clip_)};
        // Maps the frame of each labelled child to the file that the child is drawn in.
        for (const Element& child : clip_.children)
            if (child.has("label"))
                source.frames[timeline_.labels().at(child.get("label"))] = fileOf(child);
        return source;
    }

    json field(Surroundings style) const {
        const Element& text = clip_.children.front();
        // The text counts as the innermost group, so its own attributes win over inherited ones.
        style.groups.push_back(text);
        const std::string colour = style.inherited("fill", "#000000");
        if (colour.size() != 7 || colour.find_first_not_of("#0123456789abcdefABCDEF") != std::string::npos)
            throw Mistake(text, "a text field's fill is written #rrggbb");
        const std::string font = style.inherited("font-family", "Quicksand");
        if (font != "Vollkorn" && font != "Quicksand")
            throw Mistake(text, "a text field's font-family is Vollkorn or Quicksand");
        // The colour is stored as a number: #ff8000 becomes 16744448.
        return {{"text", text.children.empty() ? "" : text.children.front().text},
                {"at", {text.number("x", 0), text.number("y", 0)}},
                {"size", parseNumbers(text, style.inherited("font-size", "16"), 1).front()},
                {"font", font},
                {"anchor", style.inherited("text-anchor", "start")},
                {"colour", std::stoul(colour.substr(1), nullptr, 16)}};
    }

    void addChildren(const Element& group, Surroundings around) {
        if (group.has("window")) {
            // A layer holds one window for all its frames, so it could not follow the keys.
            if (!around.motion.empty())
                throw Mistake(group, "a window that moves needs a clip of its own: name the group that has the keys");
            const Rect window = around.toClip(parseRect(group, group.get("window")));
            // Without an outer window, the new one is intersected with itself and so stays as it
            // is.
            around.window = window.intersection(around.window.value_or(window));
        }
        for (auto child = group.children.begin(); child != group.children.end();) {
            // Neighbouring plain elements are joined into one piece of SVG. An empty run means
            // that the child at hand needs a layer of its own.
            const auto end = std::find_if_not(child, group.children.end(), isPlain);
            if (end == child) {
                addLayer(*child++, around);
                continue;
            }
            const std::string place = child->place;
            std::string xml;
            for (; child != end; ++child)
                xml += child->isDrawn() ? toXml(*child) : "";
            draw(xml, around, place);
        }
    }

    void addLayer(const Element& element, Surroundings around) {
        if (element.isHitArea()) {
            addHitArea(element, around);
            return;
        }
        // An element shows only where its groups do: frames 5 to 20 inside a group on 1 to 10
        // leave 5 to 10.
        const FrameSet own = timeline_.framesOf(element);
        for (std::size_t i = 0; i < own.size(); ++i)
            around.frames[i] = around.frames[i] && own[i];
        // This has to come before the keys are read, because addMotion needs the element's own
        // transform in `toClip`.
        around.toClip = around.toClip * transformOf(element);
        around.light = around.light || element.has("light");
        // Detail multiplies from group to group. Light without a `detail` takes the usual 2 pixels
        // per unit down to 0.5, and an explicit `detail` replaces that quarter.
        around.pixelsPerUnit *= element.number("detail", element.has("light") ? detailOfLight : 1);
        if (element.has("keys"))
            addMotion(Keys(element, timeline_), around);
        around.groups.push_back(styleOf(element));
        if (isClip(element))
            addChildClip(element, around);
        else
            addChildren(element, around);
    }

    void addMotion(const Keys& keys, Surroundings& around) const {
        // Fills in resting poses where no outer group has keys. Otherwise the size is right
        // already, and the outer motion is kept and built upon.
        around.motion.resize(timeline_.length(), {Matrix{}, 1});
        for (int frame = 1; frame <= timeline_.length(); ++frame) {
            const Keys::Pose own = keys.at(frame);
            Keys::Pose& pose = around.motion[frame - 1];
            // Keys move the element in its own coordinates, while the picture is drawn in the
            // clip's. Going back through the inverse, applying the key and coming forward again
            // converts the one into the other: under a scale of 2, a key that moves by 10 moves
            // the picture by 20. The outer pose is applied last.
            pose = {pose.matrix * around.toClip * own.matrix * around.toClip.inverse(), pose.alpha * own.alpha};
        }
    }

    void addChildClip(const Element& element, const Surroundings& around) {
        // What was drawn before this clip has to become a layer before it.
        finishDrawing();
        claimName(element, around.frames);
        json layer = layerFor(around);
        double alpha = 1;
        // Transform, motion, window, light and frames stay with the layer, so the child starts
        // without them. Only style and sharpness are passed in.
        Surroundings inside;
        // A clip placed at three times its size needs 6 pixels per unit of its own instead of 2.
        inside.pixelsPerUnit = around.pixelsPerUnit * around.toClip.largestScale();
        inside.groups = around.groups;
        for (Element& group : inside.groups) {
            // Only the last group, the clip's own element, may keep these, since they go into the
            // child's drawings from there.
            if (&group != &inside.groups.back() && (group.has("clip-path") || group.has("mask")))
                throw Mistake(group, "a clip-path or mask cannot reach the clip at " + element.place + ": use window");
            // Opacities multiply into the layer's alpha, 0.5 inside 0.5 giving 0.25. Opacity and
            // transform then leave the style, or the child's drawings would apply them a second
            // time.
            alpha *= group.number("opacity", 1);
            if (group.take("visibility") == "hidden")
                layer["hidden"] = true;
            group.take("opacity");
            group.take("transform");
        }
        // Drops groups with no attributes or nothing but an id: has() counts as 0 or 1 here. Left
        // in, they would wrap the child's drawings in tags without effect and could keep equal
        // ones from being shared.
        std::erase_if(inside.groups, [](const Element& group) { return group.attributes.size() == group.has("id"); });
        ClipCompiler child(compiler_, element);
        layer.update({{"clip", child.run(inside)},
                      {"name", element.get("name")},
                      {"matrix", toJson(around.toClip)},
                      {"alpha", alpha},
                      {"frame", child.startFrame()}});
        place(layer, around);
    }

    void claimName(const Element& element, const FrameSet& frames) {
        if (!element.has("name"))
            return;
        // Names are claimed frame by frame. The same name may stand on 1 to 5 and again on 6 to
        // 10, but a second use on 5 to 8 fails at frame 5.
        FrameSet& taken = namedFrames_.try_emplace(element.get("name"), frames.size(), false).first->second;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (frames[i] && taken[i])
                throw Mistake(element,
                              "duplicate name '" + element.get("name") + "' on frame " + std::to_string(i + 1));
            taken[i] = taken[i] || frames[i];
        }
    }

    void addHitArea(Element area, const Surroundings& around) {
        finishDrawing();
        // The area is filled whatever its own colour is, since its shape is what counts.
        area.attributes["fill"] = "black";
        json layer = layerFor(around);
        layer["picture"] =
            compiler_.addDrawing({.definitions = "",
                                  .body = "<g transform=\"" + toText(around.toClip) + "\">" + toXml(area) + "</g>",
                                  .pixelsPerUnit = rounded(around.pixelsPerUnit),
                                  .window = {},
                                  .hitArea = true,
                                  .place = area.place});
        place(layer, around);
    }

    /// Adds plain SVG to the drawing under way, or starts another if the two do not always show alike.
    void draw(std::string xml, const Surroundings& around, const std::string& place) {
        // Elements that draw nothing must not start a drawing.
        if (xml.empty())
            return;
        const auto samePose = [](const Keys::Pose& a, const Keys::Pose& b) {
            return a.matrix == b.matrix && a.alpha == b.alpha;
        };
        // The styles of the groups are not compared, because each piece carries its own group
        // tags. Pieces of different style can therefore share a drawing.
        if (!drawing_ || drawn_.frames != around.frames || drawn_.window != around.window ||
            drawn_.light != around.light || drawn_.pixelsPerUnit != around.pixelsPerUnit ||
            !std::ranges::equal(drawn_.motion, around.motion, samePose)) {
            finishDrawing();
            drawn_ = around;
            drawing_.emplace().place = place;
        }
        // Wraps from the innermost group outwards, so the outermost tag ends up around all the
        // others.
        for (auto group = around.groups.rbegin(); group != around.groups.rend(); ++group)
            xml.insert(0, startTag(*group)).append("</g>");
        drawing_->body += xml;
    }

    void finishDrawing() {
        if (!drawing_)
            return;
        drawing_->pixelsPerUnit = rounded(drawn_.pixelsPerUnit);
        // What never moves is cut to its window here, once, instead of at every redraw.
        if (drawn_.motion.empty()) {
            // `stage_` is set for the outermost clip alone, so still pictures in nested clips are
            // cut only by windows of their own. The window is then cleared, to keep it out of the
            // layer.
            drawing_->window = drawn_.window ? drawn_.window : stage_;
            drawn_.window.reset();
        }
        json layer = layerFor(drawn_);
        layer["picture"] = compiler_.addDrawing(std::move(*drawing_));
        drawing_.reset();
        place(layer, drawn_);
    }

    static json layerFor(const Surroundings& around) {
        json layer = json::object();
        if (around.light)
            layer["light"] = true;
        if (const auto& w = around.window)
            layer["window"] = {w->x, w->y, w->width, w->height};
        return layer;
    }

    /// One layer for each unbroken run of frames, so that a clip lives exactly as long as its layer shows.
    void place(json layer, const Surroundings& around) {
        // Frames 1, 2 and 5 give two layers, 1 to 2 and 5 to 5. `first` is shifted to count from
        // 1, and `end`, one past the run, is already the number of its last frame.
        const FrameSet& frames = around.frames;
        for (auto first = std::find(frames.begin(), frames.end(), true); first != frames.end();) {
            const auto end = std::find(first, frames.end(), false);
            layer["first"] = first - frames.begin() + 1;
            layer["last"] = end - frames.begin();
            // The same object serves for every run, so the poses of the run before have to go.
            layer.erase("motion");
            for (auto frame = first; frame != end && !around.motion.empty(); ++frame) {
                const Keys::Pose& pose = around.motion[frame - frames.begin()];
                // One entry per frame of the run: the six numbers of the matrix, then the alpha.
                // Without keys the layer has no `motion` at all.
                layer["motion"].push_back(toJson(pose.matrix));
                layer["motion"].back().push_back(rounded(pose.alpha));
            }
            layers_.push_back(layer);
            first = std::find(end, frames.end(), true);
        }
    }

    Compiler& compiler_;
    // Held by reference, so the element has to outlive this compiler.
    const Element& clip_;
    Timeline timeline_;
    std::optional<Rect> stage_;
    // Starts as an array, so that a clip without layers gets an empty list and not null.
    json layers_ = json::array();
    std::map<std::string, FrameSet> namedFrames_;
    std::optional<Drawing> drawing_;
    Surroundings drawn_; ///< of `drawing_`
};

} // namespace

Compiled compile(const Element& timeline, Sources& sources) {
    Compiler compiler(sources);
    Surroundings inside;
    // The root's own style is the outermost group, so what it sets reaches the drawings and nested
    // clips.
    inside.groups = {styleOf(timeline)};
    ClipCompiler(compiler, timeline).run(inside, stageRect);
    return std::move(compiler.result);
}

} // namespace pellivant::bake
