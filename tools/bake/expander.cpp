/*
 * Rewrites art so that what concerns the timeline sits on groups, with the symbols behind such
 * uses copied in. Expander::expand() leaves an element alone if needsExpanding() finds nothing to
 * do; otherwise it first writes out faces as children on single frames, then resolves uses or
 * wraps shapes. A `still` is handled last, because Freezer needs the expanded content to pick out
 * one frame of it.
 */
#include "bake/expander.h"

#include "bake/notation.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace pellivant::bake {
namespace {

// Bounds the recursion, which would not end for a symbol that uses itself, directly or through
// others.
constexpr int deepestNesting = 200;

/// What makes a clip. A `<use>` takes these over from its symbol.
constexpr std::array clipAttributes{"name", "frames", "labels", "plays", "rate", "frame", "field"};
/// How an element stands on the timeline around it.
constexpr std::array layerAttributes{"on", "label", "keys", "pivot", "ease", "window", "light", "detail"};

bool hasTimelineAttribute(const Element& element) {
    const auto has = [&](const char* name) { return element.has(name); };
    return std::ranges::any_of(clipAttributes, has) || std::ranges::any_of(layerAttributes, has);
}

/// Moves what concerns the timeline from a shape to a new, empty group.
Element groupFor(Element& shape) {
    Element group{.tag = "g", .place = shape.place};
    // Takes the attribute off the shape, so that it does not apply twice: an opacity of 0.5 on
    // both group and shape would show as 0.25.
    const auto move = [&](const char* name) {
        if (shape.has(name))
            group.attributes[name] = shape.take(name);
    };
    std::ranges::for_each(clipAttributes, move);
    std::ranges::for_each(layerAttributes, move);
    std::ranges::for_each(std::array{"transform", "opacity", "visibility", "still"}, move);
    return group;
}

// Makes one frame of each face. If the second of three is `-`, the children stand on frames 1 and
// 3 and frame 2 is empty; `face-count` keeps the 3, which the children alone would not tell if the
// last face were empty.
Element writeOutFaces(Element shape) {
    if (shape.tag != "use" && shape.tag != "text")
        throw Mistake(shape, "only <use> and <text> can have faces");
    const auto faces = facesOf(shape);
    shape.take("faces");
    Element group = groupFor(shape);
    group.attributes["face-count"] = std::to_string(faces.size());
    if (shape.tag == "use") // as with any <use>, x and y are the clip's origin
        group.attributes["transform"] +=
            " translate(" + toText(shape.number("x", 0)) + " " + toText(shape.number("y", 0)) + ")";
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (faces[i] == "-")
            continue;
        Element face = shape;
        face.attributes["on"] = std::to_string(i + 1);
        if (face.tag == "use") {
            if (!faces[i].starts_with('#'))
                throw Mistake(shape, "the face '" + faces[i] + "' is not a symbol");
            face.attributes["href"] = faces[i];
            face.take("x");
            face.take("y");
        } else {
            face.children = {Element{.text = faces[i]}};
        }
        group.children.push_back(std::move(face));
    }
    return group;
}

// Copies one frame of expanded art without its timeline. clip() starts a timeline of its own,
// while group() stays on the one it is given.
class Freezer {
public:
    explicit Freezer(const FrameChoices& choices) : choices_(choices) {}

    Element clip(const Element& element, const std::string& frameText, const std::string& path) const {
        const Timeline timeline(element);
        return group(element, timeline, timeline.frame(element, frameText), path);
    }

private:
    Element group(const Element& element, const Timeline& timeline, int frame, const std::string& path) const {
        Element result{.tag = element.tag, .attributes = element.attributes, .place = element.place};
        for (const char* name : clipAttributes)
            result.take(name);
        for (const char* name : layerAttributes)
            result.take(name);
        result.take("face-count");
        std::vector<Element>* content = &result.children;
        if (element.has("window")) {
            // The view box equals the svg's own rectangle, so the content keeps its size and place
            // and is only cut off at the edges.
            const Rect r = parseRect(element, element.get("window"));
            content->push_back({.tag = "svg",
                                .attributes = {{"viewBox", element.get("window")},
                                               {"x", toText(r.x)},
                                               {"y", toText(r.y)},
                                               {"width", toText(r.width)},
                                               {"height", toText(r.height)}}});
            content = &content->back().children;
        }
        for (const Element& child : element.children) {
            // Definitions count as plain and are copied whole. Hit areas are left out. Frames
            // count from 1 but the vector from 0, hence `frame - 1`.
            if (isPlain(child))
                content->push_back(child);
            else if (!child.isHitArea() && timeline.framesOf(child)[frame - 1])
                content->push_back(layer(child, timeline, frame, path));
        }
        return result;
    }

    Element layer(const Element& element, const Timeline& timeline, int frame, const std::string& path) const {
        const std::string ownPath = element.has("name") ? path + "." + element.get("name") : path;
        // The dot in front makes whole names match: `door` fits the path `.house.door` but not
        // `.trapdoor`, and `house.door` fits only a door directly under a house. The first entry
        // that fits wins.
        const auto choice = std::ranges::find_if(
            choices_, [&](const auto& entry) { return element.has("name") && ownPath.ends_with("." + entry.first); });
        const bool chosen = choice != choices_.end();
        if (chosen && choice->second == "hide")
            return {.tag = "g"};
        Element result = isClip(element) ? clip(element, chosen ? choice->second : element.get("frame", "1"), ownPath)
                                         : group(element, timeline, frame, path);
        // A clip with a chosen frame is shown even if it was written as hidden.
        if (chosen)
            result.take("visibility");
        if (element.has("keys")) {
            const auto pose = Keys(element, timeline).at(frame);
            // A pose that squashes the element to a line or a point leaves nothing to see, so an
            // empty group stands in for it.
            const Matrix placed = transformOf(element) * pose.matrix;
            if (std::abs(placed.determinant()) < 1e-9)
                return {.tag = "g"};
            result.attributes["transform"] = toText(placed);
            result.attributes["opacity"] = toText(element.number("opacity", 1) * pose.alpha);
        }
        return result;
    }

    const FrameChoices& choices_;
};

} // namespace

bool isPlain(const Element& element) {
    return !element.isDrawn() ||
           (!hasTimelineAttribute(element) && !element.isHitArea() && std::ranges::all_of(element.children, isPlain));
}

// The path starts empty, so choices reach clips inside this one but not the clip itself.
Element still(const Element& clip, const std::string& frame, const FrameChoices& choices) {
    return Freezer(choices).clip(clip, frame, "");
}

bool Expander::needsExpanding(const Element& element, int depth) {
    if (depth > deepestNesting)
        throw Mistake(element, "this symbol contains itself");
    if (!element.isDrawn())
        return false;
    if (hasTimelineAttribute(element) || element.isHitArea() || element.has("faces") || element.has("still"))
        return true;
    if (element.tag == "use") {
        if (!element.has("href"))
            throw Mistake(element, "<use> needs href or faces");
        const std::string href = element.get("href");
        // Remembers the answer for each href, so a symbol used many times is searched once.
        if (!symbolNeedsExpanding_.contains(href))
            symbolNeedsExpanding_[href] = needsExpanding(sources_.target(href), depth + 1);
        return symbolNeedsExpanding_[href];
    }
    return std::ranges::any_of(element.children,
                               [&](const Element& child) { return needsExpanding(child, depth + 1); });
}

Element Expander::expand(const Element& element, int depth) {
    if (!needsExpanding(element, depth))
        return element;
    // The group that comes back has no `faces`, so this happens once, and its children are
    // expanded in turn.
    if (element.has("faces"))
        return expand(writeOutFaces(element), depth + 1);

    Element result{.tag = "g", .attributes = element.attributes, .place = element.place};
    if (element.tag == "use") {
        result = expandUse(element, depth);
    } else if (element.tag == "g" || element.tag == "svg") {
        for (const Element& child : element.children)
            if (child.isDrawn())
                result.children.push_back(expand(child, depth + 1));
    } else if (hasTimelineAttribute(element)) {
        Element shape = element;
        result = groupFor(shape);
        if (shape.tag == "text" && result.has("name"))
            result.attributes["field"] = "";
        result.children.push_back(std::move(shape));
    } else if (element.isHitArea()) {
        return element;
    } else {
        throw Mistake(element, "<" + element.tag + "> cannot hold anything that has a timeline");
    }
    if (!result.has("still"))
        return result;

    // The still keeps its place on the timeline around it, and loses only its own.
    // Its words are the frame and then, as `name=frame` or `name=hide`, what becomes of clips inside it.
    std::istringstream words(result.take("still"));
    // `3 door=2 lamp=hide` freezes frame 3, with `door` on its frame 2 and `lamp` left out.
    std::string frame;
    words >> frame;
    FrameChoices choices;
    for (std::string word; words >> word;) {
        const auto equals = word.find('=');
        if (equals == std::string::npos || equals == 0)
            throw Mistake(element, "still takes a frame and then name=frame or name=hide");
        choices[word.substr(0, equals)] = word.substr(equals + 1);
    }
    // `outer` takes the place, opacity and layer attributes. The frames, labels and window go back
    // to `result`, because still() needs them to find the frame and cut the content. Clip
    // attributes that the element did not have itself, such as a symbol's name, are then dropped.
    Element outer = groupFor(result);
    for (const char* name : {"frames", "labels", "window"})
        if (outer.has(name))
            result.attributes[name] = outer.take(name);
    for (const char* name : clipAttributes)
        if (!element.has(name))
            outer.take(name);
    outer.children.push_back(still(result, frame, choices));
    return outer;
}

Element Expander::expandUse(Element use, int depth) {
    if (!use.has("href"))
        throw Mistake(use, "<use> needs href or faces");
    const Point offset{use.number("x", 0), use.number("y", 0)};
    Element symbol = expand(sources_.target(use.take("href")), depth + 1);
    use.tag = "g";
    use.take("x");
    use.take("y");
    // The offset applies inside the transform: with scale(2) and x at 10, the symbol's origin
    // lands at 20.
    use.attributes["transform"] = toText(transformOf(use) * Matrix::translation(offset));
    // What the use says wins, since emplace() does not overwrite: a symbol named `door` in a use
    // named `left` becomes `left`. take() strips the symbol either way, so that it does not become
    // a second clip inside the first.
    for (const char* name : clipAttributes)
        if (symbol.has(name) && name != std::string_view("field"))
            use.attributes.emplace(name, symbol.take(name));
    use.children = {std::move(symbol)};
    return use;
}

} // namespace pellivant::bake
