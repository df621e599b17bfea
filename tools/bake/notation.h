#pragma once
// The small languages of the attribute values. Each parser blames `where` for a mistake.

#include "bake/element.h"
#include "platform/geometry.h"

#include <map>
#include <string>
#include <vector>

namespace pellivant::bake {

std::vector<std::string> split(const std::string& text, std::string_view separators = " ,\t\r\n");
/// Exactly `count` numbers, or any number of them if it is 0.
std::vector<double> parseNumbers(const Element& where, const std::string& text, std::size_t count = 0);
Rect parseRect(const Element& where, const std::string& text);
Matrix transformOf(const Element& element);
std::string toText(const Matrix& matrix);
/// The entries of a `faces` list, with ranges such as A..Z and 1..79 written out.
std::vector<std::string> facesOf(const Element& element);

/// One flag per frame; frame 1 is entry 0.
using FrameSet = std::vector<bool>;

/// The length and labels of one clip.
class Timeline {
public:
    explicit Timeline(const Element& clip);

    int length() const { return length_; }
    const std::map<std::string, int>& labels() const { return labels_; }
    /// The frame that a number or label stands for.
    int frame(const Element& where, const std::string& text) const;
    /// The frames named by the element's `on`; all of them if it has none.
    FrameSet framesOf(const Element& element) const;

private:
    void addLabel(const Element& where, const std::string& label, const std::string& frameText);
    void collectLabels(const Element& parent);

    int length_;
    std::map<std::string, int> labels_;
};

/// The keyframed motion of one element, in the element's own coordinates.
class Keys {
public:
    struct Pose {
        Matrix matrix;
        double alpha;
    };

    Keys(const Element& element, const Timeline& timeline);
    Pose at(int frame) const;

private:
    using Values = std::map<std::string, double>;

    double eased(double progress) const;

    std::map<int, Values> keys_;
    Point pivot_;
    std::string ease_;
};

/// Whether the element has a timeline of its own.
inline bool isClip(const Element& element) {
    return element.has("name") || element.has("frames");
}

} // namespace pellivant::bake
