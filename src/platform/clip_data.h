#pragma once
// What the baker makes of the art: the unchanging description that all instances of a clip share.

#include "platform/geometry.h"
#include "platform/shape.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace pellivant {

/// The art is missing or damaged, or lacks a name or label that the code relies on.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Colour = std::uint32_t; ///< 0xRRGGBB

class Picture {
public:
    Rect box;                        ///< where the texture goes, in its clip's coordinates
    Rect solid;                      ///< around the parts that take taps
    std::filesystem::path texture;   ///< empty for a hit area
    std::filesystem::path alphaFile; ///< a grey picture of its alpha, if the texture cannot hold that
    std::filesystem::path shapeFile; ///< empty if the whole box is solid

    bool opaque() const { return shapeFile.empty() && !texture.empty(); }
    bool covers(Point point) const;
    /// What tells its pixels from those of any other picture: the baker names a texture after what it shows, so
    /// pictures of one key look alike, even in the art of different levels.
    std::string textureKey() const { return texture.filename(); }

private:
    /// Read from `shapeFile` when first needed, and the same whenever it is read.
    mutable std::optional<Shape> shape_;
};

struct TextStyle {
    enum class Anchor { start, middle, end };

    Point at; ///< on the baseline
    double size = 16;
    std::string font;
    Anchor anchor = Anchor::start;
    Colour colour = 0;
};

struct ClipData;

/// A picture or child clip, on one unbroken run of frames.
struct Layer {
    struct Pose {
        Matrix matrix;
        double alpha = 1;

        friend bool operator==(const Pose&, const Pose&) = default;
    };

    int first = 1;
    int last = 1;
    const Picture* picture = nullptr;
    const ClipData* clip = nullptr;
    std::string name;
    Pose placed;
    int startFrame = 1;
    bool hidden = false;
    bool light = false;
    std::optional<Rect> window; ///< in the parent's coordinates
    std::vector<Pose> motion;   ///< keyframed, from `first` to `last`; empty if it stands still

    bool standsOn(int frame) const { return frame >= first && frame <= last; }
    Pose motionAt(int frame) const { return motion.empty() ? Pose{} : motion[frame - first]; }
};

/// What the code may reach in one clip, as its art declares: the names of children that it looks for, and the labels
/// that it goes to.
struct Reach {
    std::set<std::string, std::less<>> names;
    std::set<std::string, std::less<>> labels;
    std::string declaredIn; ///< the file that declares them
};

struct ClipData {
    enum class Plays { whenTold, once, loop };

    int frames = 1;
    std::map<std::string, int, std::less<>> labels;
    double rate = 30;
    Plays plays = Plays::whenTold;
    std::vector<Layer> layers; ///< back to front
    std::optional<TextStyle> field;
    std::string text;
    /// Only where the assets hold the code to its declaration; a lookup beyond it is then an `ArtError`.
    std::optional<Reach> reach;
};

} // namespace pellivant
