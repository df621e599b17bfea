#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace pellivant::bake {

/// An SVG element that remembers where it was written. Character data is an element without a tag.
struct Element {
    std::string tag{};
    std::map<std::string, std::string, std::less<>> attributes{};
    std::vector<Element> children{};
    std::string text{};
    std::string place{}; ///< "file:line"

    bool has(std::string_view name) const { return attributes.contains(name); }
    std::string get(std::string_view name, const std::string& fallback = {}) const;
    double number(std::string_view name, double fallback) const;
    /// Removes the attribute and returns its value.
    std::string take(std::string_view name);

    /// False for gradients, filters and the like, which show only through a reference.
    bool isDrawn() const;
    bool isHitArea() const { return get("fill") == "transparent" && tag != "g"; }
};

/// A mistake in the art. Its message starts with the file and line.
class Mistake : public std::runtime_error {
public:
    Mistake(const std::string& place, const std::string& what) : std::runtime_error(place + ": " + what) {}
    Mistake(const Element& where, const std::string& what) : Mistake(where.place, what) {}
};

std::string startTag(const Element& element);
/// The element as XML, without its ids and the definitions inside it: a document gets those by reference, once.
std::string toXml(const Element& element);
/// A number as short as it can be written without visible loss.
std::string toText(double value);

} // namespace pellivant::bake
