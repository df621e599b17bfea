/*
 * Reads and removes attributes of an element and writes elements and numbers back as text. toXml()
 * recurses through the drawn children and builds on startTag(), and both escape what they write.
 */
#include "bake/element.h"

#include "bake/notation.h"

#include <array>
#include <cstdio>
#include <set>

namespace pellivant::bake {
namespace {

// Goes character by character, so the ampersands it inserts are not escaped again.
std::string escaped(const std::string& text) {
    std::string result;
    for (const char c : text) {
        if (c == '&')
            result += "&amp;";
        else if (c == '<')
            result += "&lt;";
        else if (c == '"')
            result += "&quot;";
        else
            result += c;
    }
    return result;
}

} // namespace

std::string Element::get(std::string_view name, const std::string& fallback) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? fallback : found->second;
}

double Element::number(std::string_view name, double fallback) const {
    return has(name) ? parseNumbers(*this, get(name), 1).front() : fallback;
}

// An absent attribute gives an empty string, just as an empty one does; has() tells them apart.
std::string Element::take(std::string_view name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string() : attributes.extract(found).mapped();
}

bool Element::isDrawn() const {
    static const std::set<std::string> undrawn{"defs",   "linearGradient", "radialGradient", "pattern",
                                               "filter", "mask",           "clipPath",       "marker",
                                               "title",  "desc",           "metadata"};
    return !undrawn.contains(tag);
}

std::string startTag(const Element& element) {
    std::string xml = "<" + element.tag;
    for (const auto& [name, value] : element.attributes)
        if (name != "id")
            xml += " " + name + "=\"" + escaped(value) + "\"";
    return xml + ">";
}

// Tests only the children with isDrawn(), so a gradient passed in directly is still written.
std::string toXml(const Element& element) {
    if (element.tag.empty())
        return escaped(element.text);
    std::string xml = startTag(element);
    for (const Element& child : element.children)
        if (child.isDrawn())
            xml += toXml(child);
    return xml + "</" + element.tag + ">";
}

// Keeps seven significant digits: 12.3456789 becomes 12.34568, and 0.5 stays 0.5.
std::string toText(double value) {
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.7g", value);
    return buffer.data();
}

} // namespace pellivant::bake
