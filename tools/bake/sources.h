#pragma once

#include "bake/element.h"

#include <filesystem>
#include <map>
#include <string>

namespace pellivant::bake {

/// The SVG files under the art folder, read a folder at a time as references lead there.
///
/// On loading, every id becomes "folder.file.id" and every reference is rewritten to match, so that pieces of several
/// files can share a document.
class Sources {
public:
    explicit Sources(std::filesystem::path artFolder) : artFolder_(std::move(artFolder)) {}

    /// The root element of "folder/file.svg", or one element of it for "folder/file.svg#id".
    const Element& lookUp(const std::string& address);
    /// The element that a rewritten reference ("#folder.file.id") leads to.
    const Element& target(const std::string& reference) const { return *elements_.at(reference.substr(1)); }
    /// The XML of everything that `xml` refers to, directly or not.
    std::string definitionsFor(const std::string& xml);
    /// Writes the file's name into every reference that leaves its file, so that a browser can follow it.
    void link(const std::string& folder);

private:
    struct File {
        std::string folder;
        std::string stem;
        Element root;

        std::string prefix() const { return folder + "." + stem + "."; }
    };

    void load(const std::string& folder);
    void index(const File& file, Element& element);
    void rewriteReferences(const File& file, Element& element);
    const File& fileOf(const File& from, const std::string& place, const std::string& reference);

    std::filesystem::path artFolder_;
    std::map<std::string, std::map<std::string, File>> folders_;
    std::map<std::string, const Element*> elements_;
    std::map<std::string, std::string> definitionXml_;
};

std::string mustRead(const std::filesystem::path& path);

} // namespace pellivant::bake
