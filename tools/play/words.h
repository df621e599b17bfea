#pragma once

#include "platform/geometry.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pellivant::inline scripting {

/// A line of a script is wrong, or cannot be carried out. Anything else that is thrown comes from the game.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::optional<double> parseNumber(std::string_view word);
std::optional<int> parseInteger(std::string_view word);
/// "X,Y".
std::optional<Point> parsePoint(std::string_view word);

/// Words, taken from the front. Whatever is missing or malformed throws `Refusal`; `what` names it in the message.
class Words {
public:
    explicit Words(std::string_view text);
    /// The words of a line of a script, less its comment.
    static Words ofLine(std::string_view line) { return Words(line.substr(0, line.find('#'))); }

    bool empty() const { return next_ == words_.size(); }
    std::string take(std::string_view what);
    /// From 0 to a limit that keeps a slip of the finger from running for hours.
    int takeCount(std::string_view what);
    /// True for the word `yes`, false for `no`.
    bool takeChoice(const std::string& yes, const std::string& no);
    /// An optional "xN" that ends the line.
    int takeRepeats();
    /// Joined by single spaces.
    std::string takeRest();
    void expectEnd() const;

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

} // namespace pellivant::inline scripting
