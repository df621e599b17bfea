/*
 * Reads numbers and points from text, and hands out the words of a line one at a time. The parsing
 * functions answer bad input with an empty optional; `Words` turns that into a `Refusal` that
 * quotes the word. A word once taken is gone, so callers must ask in the order of the line.
 */
#include "play/words.h"

#include <charconv>
#include <iterator>
#include <sstream>

namespace pellivant::inline scripting {
namespace {

constexpr int largestCount = 10'000'000;
constexpr double farthestCoordinate = 1e6;

// The whole word must be used up, so `3x` is no number. `from_chars` accepts no leading plus,
// hence its removal, but does read `inf` and `nan` as doubles, hence the check for finite values.
template <class Number>
std::optional<Number> parse(std::string_view word) {
    if (word.starts_with('+'))
        word.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<int> parseCount(std::string_view word) {
    const auto count = parseInteger(word);
    return count && *count >= 0 && *count <= largestCount ? count : std::nullopt;
}

} // namespace

std::optional<double> parseNumber(std::string_view word) {
    return parse<double>(word);
}

std::optional<int> parseInteger(std::string_view word) {
    return parse<int>(word);
}

// A second comma is refused, because `2,3` is left as the Y of `1,2,3` and does not parse.
std::optional<Point> parsePoint(std::string_view word) {
    const auto comma = word.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const auto x = parseNumber(word.substr(0, comma));
    const auto y = parseNumber(word.substr(comma + 1));
    if (!x || !y || std::max(std::abs(*x), std::abs(*y)) > farthestCoordinate)
        return std::nullopt;
    return Point{*x, *y};
}

Words::Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    words_.assign(std::istream_iterator<std::string>(stream), {});
}

std::string Words::take(std::string_view what) {
    if (empty())
        throw Refusal(std::string(what) + " is missing");
    return words_[next_++];
}

int Words::takeCount(std::string_view what) {
    const std::string word = take(what);
    if (const auto count = parseCount(word))
        return *count;
    throw Refusal("'" + word + "' is not " + std::string(what));
}

// Ends the line as well: a word after the choice is refused.
bool Words::takeChoice(const std::string& yes, const std::string& no) {
    const std::string word = take("'" + yes + "' or '" + no + "'");
    if (word != yes && word != no)
        throw Refusal("'" + word + "' is neither '" + yes + "' nor '" + no + "'");
    expectEnd();
    return word == yes;
}

// `x3` gives 3, no word at all gives 1, and `x0` is accepted as 0.
int Words::takeRepeats() {
    if (empty())
        return 1;
    const std::string word = take("xN");
    const auto count = word.starts_with('x') ? parseCount(word.substr(1)) : std::nullopt;
    if (!count)
        throw Refusal("'" + word + "' is not a number of times, such as x3");
    expectEnd();
    return *count;
}

// Gives an empty string if nothing is left.
std::string Words::takeRest() {
    std::string rest;
    while (!empty())
        rest += (rest.empty() ? "" : " ") + words_[next_++];
    return rest;
}

void Words::expectEnd() const {
    if (!empty())
        throw Refusal("'" + words_[next_] + "' is one word too many");
}

} // namespace pellivant::inline scripting
