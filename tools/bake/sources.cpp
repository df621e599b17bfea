/*
 * Reads folders of SVG files into Element trees, finds elements by address or reference, and
 * collects the definitions that a piece of SVG needs. A folder is loaded on first use: its files
 * are read, their ids are entered in elements_, and then their references are turned into keys of
 * that map. Resolving a reference can load a further folder in the middle of this. definitionsFor
 * relies on the rewritten references, while link goes back to the text on disk and spells the
 * references out there.
 */
#include "bake/sources.h"

#include "bake/notation.h"
#include "platform/files.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace pellivant::bake {
namespace {

using Rewrite = std::function<std::string(const std::string& reference)>;

/// An attribute's value with each reference in it replaced.
std::string withReferences(const std::string& name, std::string value, const Rewrite& rewrite) {
    if (name == "href")
        return rewrite(value);
    if (name == "faces") {
        std::string faces;
        // Only words with a "#" are references. Letters, numbers and ranges pass through
        // unexpanded, with single spaces between them.
        for (const std::string& face : split(value))
            faces += (faces.empty() ? "" : " ") + (face.find('#') == std::string::npos ? face : rewrite(face));
        return faces;
    }
    for (auto start = value.find("url("); start != std::string::npos; start = value.find("url(", start)) {
        start += 4;
        const auto length = value.find(')', start) - start;
        value.replace(start, length, rewrite(value.substr(start, length)));
    }
    return value;
}

class Reader {
public:
    explicit Reader(const fs::path& path) : path_(path.string()), text_(mustRead(path)) {
        for (auto at = text_.find('\n'); at != std::string::npos; at = text_.find('\n', at + 1))
            lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
    }

    Element read() const {
        pugi::xml_document document;
        const auto result = document.load_buffer(text_.data(), text_.size());
        if (!result)
            throw Mistake(placeAt(result.offset), std::string("bad XML: ") + result.description());
        return convert(document.document_element());
    }

private:
    std::string placeAt(std::ptrdiff_t offset) const {
        return path_ + ":" + std::to_string(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1);
    }

    Element convert(const pugi::xml_node& node) const {
        Element element{.tag = node.name(), .text = node.value(), .place = placeAt(node.offset_debug())};
        static const std::set<std::string> unsupported{"symbol", "style", "image", "feDropShadow"};
        if (unsupported.contains(element.tag))
            throw Mistake(element, "<" + element.tag + "> is not supported; see art/README.md");
        for (const auto& attribute : node.attributes()) {
            // Both spellings share one name, so later code looks for href alone, and an element
            // that has both is refused as a duplicate.
            const std::string name = attribute.name() == std::string("xlink:href") ? "href" : attribute.name();
            if (!element.attributes.emplace(name, attribute.value()).second)
                throw Mistake(element, "bad XML: '" + name + "' is given twice");
        }
        for (const auto& child : node.children())
            element.children.push_back(convert(child));
        return element;
    }

    std::string path_;
    std::string text_;
    std::vector<std::ptrdiff_t> lineEnds_;
};

// Without a "#", npos + 1 wraps to 0 and the whole reference is returned.
std::string idOf(const std::string& reference) {
    return reference.substr(reference.find('#') + 1);
}

} // namespace

std::string mustRead(const fs::path& path) {
    if (auto text = readFile(path))
        return *text;
    throw Mistake(path.string(), "cannot be read");
}

// Only the last folder name and the stem of the path count: art/forest/trees.svg#oak is sought as
// trees in forest. The result refers to the stored tree and is not a copy.
const Element& Sources::lookUp(const std::string& address) {
    const fs::path path = address.substr(0, address.find('#'));
    const std::string folder = path.parent_path().filename();
    load(folder);
    const auto file = folders_[folder].find(path.stem());
    if (file == folders_[folder].end())
        throw Mistake(address, "no such file");
    if (address.find('#') == std::string::npos)
        return file->second.root;
    const auto element = elements_.find(file->second.prefix() + idOf(address));
    if (element == elements_.end())
        throw Mistake(address, "no such id");
    return *element->second;
}

void Sources::load(const std::string& folder) {
    if (folders_.contains(folder))
        return;
    // The entry is made before anything is read. It marks even a missing folder as loaded, and it
    // ends the recursion when two folders refer to each other.
    auto& files = folders_[folder];
    if (!fs::is_directory(artFolder_ / folder))
        return;
    for (const auto& entry : fs::directory_iterator(artFolder_ / folder))
        if (entry.path().extension() == ".svg")
            files[entry.path().stem()] = {folder, entry.path().stem(), Reader(entry.path()).read()};
    // Every file is in place before index takes the addresses of its elements, and every id of the
    // folder is known before the first reference is resolved, since that may lead to any of its
    // files.
    for (auto& [stem, file] : files)
        index(file, file.root);
    for (auto& [stem, file] : files)
        rewriteReferences(file, file.root);
}

// elements_ keeps bare pointers into the trees, so after this no element may be moved and no list
// of children may grow.
void Sources::index(const File& file, Element& element) {
    if (element.has("id") && !elements_.emplace(file.prefix() + element.get("id"), &element).second)
        throw Mistake(element, "duplicate id '" + element.get("id") + "'");
    for (Element& child : element.children)
        index(file, child);
}

void Sources::rewriteReferences(const File& file, Element& element) {
    for (auto& [name, value] : element.attributes)
        value = withReferences(name, value, [&](const std::string& reference) {
            return "#" + fileOf(file, element.place, reference).prefix() + idOf(reference);
        });
    for (Element& child : element.children)
        rewriteReferences(file, child);
}

// A bare #id is sought in its own file, then in the whole folder, then in common. With a path only
// the named file counts: from forest, ../common/shapes.svg becomes common/shapes.svg.
const Sources::File& Sources::fileOf(const File& from, const std::string& place, const std::string& reference) {
    const auto defines = [&](const File& file) { return elements_.contains(file.prefix() + idOf(reference)); };
    const std::string path = reference.substr(0, reference.find('#'));
    if (path.empty() && defines(from))
        return from;
    const fs::path named = (fs::path(from.folder) / path).lexically_normal();
    for (const std::string& folder : {named.parent_path().string(), std::string("common")}) {
        load(folder);
        const File* found = nullptr;
        for (const auto& [stem, file] : folders_[folder]) {
            if (!defines(file) || (!path.empty() && named != fs::path(folder) / (stem + ".svg")))
                continue;
            // A bare id that two files of one folder define is refused, so the outcome never hangs
            // on the order of the files.
            if (found)
                throw Mistake(place, "'" + reference + "' is in both " + found->stem + ".svg and " + stem + ".svg");
            found = &file;
        }
        if (found)
            return *found;
    }
    throw Mistake(place, "unknown symbol '" + reference + "'");
}

std::string Sources::definitionsFor(const std::string& xml) {
    std::set<std::string> needed;
    std::string definitions;
    // Holds the texts still to be searched. These are pointers, so the strings in definitionXml_
    // must stay where they are while others are added.
    for (std::vector<const std::string*> unread{&xml}; !unread.empty();) {
        const std::string& text = *unread.back();
        unread.pop_back();
        for (auto hash = text.find('#'); hash != std::string::npos; hash = text.find('#', hash + 1)) {
            const std::string id = text.substr(hash + 1, text.find_first_of("\")<", hash) - hash - 1);
            const auto element = elements_.find(id);
            // A colour such as #fff is cut out like an id and dropped here when it is no key.
            // needed lets each definition in once, which also ends cycles.
            if (element == elements_.end() || !needed.insert(id).second)
                continue;
            std::string& definition = definitionXml_[id];
            // Built once and kept for later calls. The id goes straight after the tag name, at
            // position 2 for "<g".
            if (definition.empty())
                definition = toXml(*element->second).insert(1 + element->second->tag.size(), " id=\"" + id + "\"");
            definitions += definition;
            unread.push_back(&definition);
        }
    }
    return definitions;
}

void Sources::link(const std::string& folder) {
    load(folder);
    static const std::regex attribute(R"re(\b(href|faces|fill|stroke|filter|mask|clip-path|style)="([^"]*)")re");
    for (const auto& entry : folders_[folder]) {
        const File& file = entry.second;
        const fs::path path = artFolder_ / folder / (file.stem + ".svg");
        const auto spelledOut = [&](const std::string& reference) {
            // fileOf returns the stored file itself, so comparing addresses shows whether the
            // reference stays at home; file must therefore be a reference, not a copy. The results
            // look like #oak, trees.svg#oak or ../common/trees.svg#oak.
            const File& home = fileOf(file, path, reference);
            const std::string way = home.folder == folder ? "" : "../" + home.folder + "/";
            return (&home == &file ? "" : way + home.stem + ".svg") + "#" + idOf(reference);
        };
        const std::string text = mustRead(path);
        std::string linked;
        auto done = text.begin();
        // Only the quoted values are replaced and the text between them is copied as it stands, so
        // comments and layout survive.
        for (std::sregex_iterator match(text.begin(), text.end(), attribute), end; match != end; ++match) {
            linked.append(done, (*match)[2].first).append(withReferences((*match)[1], (*match)[2], spelledOut));
            done = (*match)[2].second;
        }
        // A file whose references are already spelled out comes out the same and is left
        // untouched.
        if (linked.append(done, text.end()) != text)
            std::ofstream(path, std::ios::binary) << linked;
    }
}

} // namespace pellivant::bake
