/*
 * Turns attribute text into numbers, matrices, face lists, clip timelines and keyframed poses, and
 * throws a Mistake where the text makes no sense. split and parseNumbers do the basic reading for
 * the larger parsers. A Timeline fixes its length before it gathers labels, since a label's frame
 * is checked against that length. Keys needs a finished Timeline to resolve its frames; after
 * that, at works from the stored keys alone.
 */
#include "bake/notation.h"

#include <cctype>
#include <cstdlib>

namespace pellivant::bake {
namespace {

// At most five digits pass, so std::stoi cannot overflow on the result.
bool isNumeral(const std::string& text) {
    return !text.empty() && text.size() < 6 && text.find_first_not_of("0123456789") == std::string::npos;
}

Matrix transformStep(const Element& where, const std::string& kind, const std::vector<double>& n) {
    const std::size_t count = n.size();
    if (kind == "matrix" && count == 6)
        return {n[0], n[1], n[2], n[3], n[4], n[5]};
    if (kind == "translate" && (count == 1 || count == 2))
        return Matrix::translation({n[0], count == 2 ? n[1] : 0});
    if (kind == "scale" && (count == 1 || count == 2))
        return Matrix::scaling(n.front(), n.back());
    if (kind == "rotate" && count == 1)
        return Matrix::rotation(n[0]);
    // The rightmost matrix acts first: the centre moves to the origin, the turn is made there, and
    // the centre moves back.
    if (kind == "rotate" && count == 3)
        return Matrix::translation({n[1], n[2]}) * Matrix::rotation(n[0]) * Matrix::translation({-n[1], -n[2]});
    if (kind == "skewX" && count == 1)
        return Matrix::skewing(n[0], 0);
    if (kind == "skewY" && count == 1)
        return Matrix::skewing(0, n[0]);
    throw Mistake(where, "bad transform '" + kind + "'");
}

/// A clip that states no length is as long as its longest list of faces.
int impliedLength(const Element& parent) {
    int length = static_cast<int>(parent.number("face-count", 1));
    // A nested clip is skipped with everything in it, as it runs on its own timeline. Without any
    // face-count the result is 1.
    for (const Element& child : parent.children)
        if (!isClip(child))
            length = std::max(length, impliedLength(child));
    return length;
}

} // namespace

// Runs of separators count as one and the ends are trimmed, so no word is ever empty: "a::b" cut
// at ":" gives a and b.
std::vector<std::string> split(const std::string& text, std::string_view separators) {
    std::vector<std::string> words;
    for (auto start = text.find_first_not_of(separators); start != std::string::npos;) {
        const auto end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::vector<double> parseNumbers(const Element& where, const std::string& text, std::size_t count) {
    std::vector<double> numbers;
    for (const std::string& word : split(text)) {
        // SVG lets numbers touch, as in "10-20".
        for (const char* next = word.c_str(); *next != '\0';) {
            // strtod stops where the number ends, and reading resumes there: "1.5.5" gives 1.5 and
            // then 0.5. If it has not moved, going on would loop for ever, hence the throw.
            char* end = nullptr;
            numbers.push_back(std::strtod(next, &end));
            if (end == next)
                throw Mistake(where, "'" + word + "' is not a number");
            next = end;
        }
    }
    if (count != 0 && numbers.size() != count)
        throw Mistake(where, "'" + text + "' should be " + std::to_string(count) + " number(s)");
    return numbers;
}

Rect parseRect(const Element& where, const std::string& text) {
    const auto n = parseNumbers(where, text, 4);
    return {n[0], n[1], n[2], n[3]};
}

Matrix transformOf(const Element& element) {
    Matrix matrix;
    // Cutting at ")" leaves steps such as "translate(10 20". Each is multiplied on the right, so
    // the step written last acts on the points first, as in SVG.
    for (const std::string& step : split(element.get("transform"), ")")) {
        const auto open = step.find('(');
        const auto kind = split(step.substr(0, open));
        if (kind.size() == 1 && open != std::string::npos)
            matrix = matrix * transformStep(element, kind.front(), parseNumbers(element, step.substr(open + 1)));
        else if (!kind.empty())
            throw Mistake(element, "bad transform '" + step + "'");
    }
    return matrix;
}

std::string toText(const Matrix& m) {
    std::string text = "matrix(";
    for (const double value : {m.a, m.b, m.c, m.d, m.e, m.f})
        text += toText(value) + " ";
    text.back() = ')';
    return text;
}

std::vector<std::string> facesOf(const Element& element) {
    std::vector<std::string> faces;
    for (const std::string& word : split(element.get("faces"))) {
        // Without dots, last stays empty and the word is kept whole. So is a reference such as
        // ../common/a.svg#b, where first is empty.
        const auto dots = word.find("..");
        const std::string first = word.substr(0, dots);
        const std::string last = dots == std::string::npos ? "" : word.substr(dots + 2);
        if (isNumeral(first) && isNumeral(last))
            for (int n = std::stoi(first); n <= std::stoi(last); ++n)
                faces.push_back(std::to_string(n));
        else if (first.size() == 1 && last.size() == 1)
            for (char c = first[0]; c <= last[0]; ++c)
                faces.emplace_back(1, c);
        else
            faces.push_back(word);
    }
    return faces;
}

Timeline::Timeline(const Element& clip) : length_(static_cast<int>(clip.number("frames", impliedLength(clip)))) {
    if (length_ < 1)
        throw Mistake(clip, "a clip needs at least one frame");
    // frame knows the labels gathered so far, so an entry may build on an earlier one: "open:5
    // ajar:open" puts both on frame 5.
    for (const std::string& entry : split(clip.get("labels"))) {
        const auto parts = split(entry, ":");
        if (parts.size() != 2)
            throw Mistake(clip, "'" + entry + "' should be label:frame");
        addLabel(clip, parts[0], parts[1]);
    }
    collectLabels(clip);
}

void Timeline::addLabel(const Element& where, const std::string& label, const std::string& frameText) {
    if (!labels_.emplace(label, frame(where, frameText)).second)
        throw Mistake(where, "duplicate label '" + label + "'");
}

void Timeline::collectLabels(const Element& parent) {
    for (const Element& child : parent.children) {
        if (child.has("label"))
            addLabel(child, child.get("label"), child.get("on"));
        // A nested clip's own label belongs to this timeline, but the labels inside it do not.
        if (!isClip(child))
            collectLabels(child);
    }
}

int Timeline::frame(const Element& where, const std::string& text) const {
    // Labels come first, so one that looks like a number hides the frame of that number.
    if (const auto found = labels_.find(text); found != labels_.end())
        return found->second;
    if (!isNumeral(text))
        throw Mistake(where, "'" + text + "' is neither a frame number nor a label of this clip");
    const int number = std::stoi(text);
    if (number < 1 || number > length_)
        throw Mistake(where, "frame " + text + " is out of range: the clip has " + std::to_string(length_));
    return number;
}

FrameSet Timeline::framesOf(const Element& element) const {
    FrameSet frames(length_, !element.has("on"));
    // With ten frames, "2-4 8-" sets entries 1 to 3 and 7 to 9. The cut is at the first hyphen, so
    // a label that contains one cannot be used here.
    for (const std::string& range : split(element.get("on"))) {
        const auto dash = range.find('-');
        const int first = frame(element, range.substr(0, dash));
        int last = first;
        if (dash != std::string::npos)
            last = dash + 1 == range.size() ? length_ : frame(element, range.substr(dash + 1));
        if (last < first)
            throw Mistake(element, "the range '" + range + "' runs backwards");
        std::fill(frames.begin() + first - 1, frames.begin() + last, true);
    }
    return frames;
}

Keys::Keys(const Element& element, const Timeline& timeline) : ease_(element.get("ease", "smooth")) {
    if (ease_ != "smooth" && ease_ != "linear" && ease_ != "in" && ease_ != "out" && ease_ != "step")
        throw Mistake(element, "unknown ease '" + ease_ + "'");
    const auto pivot = parseNumbers(element, element.get("pivot", "0 0"), 2);
    pivot_ = {pivot[0], pivot[1]};
    for (const std::string& key : split(element.get("keys"), ";")) {
        const auto words = split(key);
        if (words.empty())
            continue;
        // Each key starts from these neutral values, not from the key before: in "1 x=50; 10
        // alpha=0" x is back at 0 on frame 10. The list also fixes which names a key may set.
        Values values{{"x", 0}, {"y", 0}, {"r", 0}, {"kx", 0}, {"ky", 0}, {"s", 1}, {"sx", 1}, {"sy", 1}, {"alpha", 1}};
        for (auto word = words.begin() + 1; word != words.end(); ++word) {
            const auto parts = split(*word, "=");
            if (parts.size() != 2 || !values.contains(parts[0]))
                throw Mistake(element, "'" + *word + "' is not something a key can set");
            values[parts[0]] = parseNumbers(element, parts[1], 1).front();
        }
        keys_[timeline.frame(element, words.front())] = values;
    }
    // at reads a key without checking that there is one, so an empty map must not get past here.
    if (keys_.empty())
        throw Mistake(element, "no keys");
}

// Takes progress from 0 up to but not including 1. At 0.25, smooth gives 0.0625 * 2.5 = 0.15625,
// in 0.0625 and out 0.4375. With step the earlier key holds until the next one's frame.
double Keys::eased(double progress) const {
    if (ease_ == "smooth")
        return progress * progress * (3 - 2 * progress);
    if (ease_ == "in")
        return progress * progress;
    if (ease_ == "out")
        return progress * (2 - progress);
    return ease_ == "step" ? 0 : progress;
}

Keys::Pose Keys::at(int frame) const {
    // next is the first key after the frame, so on a key's own frame previous is that key and the
    // share is 0. Before the first key and after the last, the nearest key holds.
    const auto next = keys_.upper_bound(frame);
    const auto previous = next == keys_.begin() ? next : std::prev(next);
    Values v = previous->second;
    if (next != previous && next != keys_.end()) {
        // With linear keys at 1 and 11, frame 4 gives 3 / 10, so x from 0 to 100 stands at 30.
        // Angles blend as plain numbers: r from 350 to 10 passes through 180.
        const double share = eased(double(frame - previous->first) / (next->first - previous->first));
        for (auto& [name, value] : v)
            value += (next->second.at(name) - value) * share;
    }
    // Read from the right: the pivot goes to the origin, then come scale, skew and turn, and last
    // the way back with x and y added.
    return {Matrix::translation(pivot_ + Point{v["x"], v["y"]}) * Matrix::rotation(v["r"]) *
                Matrix::skewing(v["kx"], v["ky"]) * Matrix::scaling(v["s"] * v["sx"], v["s"] * v["sy"]) *
                Matrix::translation(pivot_ * -1),
            v["alpha"]};
}

} // namespace pellivant::bake
