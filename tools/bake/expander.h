#pragma once

#include "bake/element.h"
#include "bake/sources.h"

#include <map>
#include <string>

namespace pellivant::bake {

/// Writes the shorthand out. In its result only groups carry timeline attributes, there are no `faces` or `still`, and
/// each `<use>` that is left leads to plain SVG.
class Expander {
public:
    explicit Expander(const Sources& sources) : sources_(sources) {}

    Element expand(const Element& element, int depth = 0);

private:
    bool needsExpanding(const Element& element, int depth);
    Element expandUse(Element use, int depth);

    const Sources& sources_;
    std::map<std::string, bool> symbolNeedsExpanding_;
};

/// Whether expanded art is plain SVG that is the same on every frame and takes taps like any picture.
bool isPlain(const Element& element);

/// Frames for named clips inside a still, by dotted path: "door.d1" to "3". "hide" leaves the clip out.
using FrameChoices = std::map<std::string, std::string>;

/// One frame of an expanded clip as plain SVG.
Element still(const Element& clip, const std::string& frame, const FrameChoices& choices = {});

} // namespace pellivant::bake
