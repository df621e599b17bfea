/*
 * Reads the indented text that lists the clips, labels and frames the code reaches, and holds it
 * against the compiled clips. Reader turns the lines into a Declaration tree and throws at once on
 * a mistake in the text. Checker walks that tree from the timeline down with the indices of the
 * clips that match each node, notes names and labels under `reach`, and collects faults. Its
 * finish() throws them together, so it has to come after the walk.
 */
#include "bake/declaration.h"

#include "bake/notation.h"
#include "bake/sources.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using nlohmann::json;

namespace pellivant::bake {
namespace {

// Allows at most five digits, so that std::stoi cannot overflow on an accepted text: 99999 passes,
// 100000 does not. Signs and spaces are refused.
bool isNumeral(const std::string& text) {
    return !text.empty() && text.size() < 6 && text.find_first_not_of("0123456789") == std::string::npos;
}

bool isName(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

/// "md1..md37" as md1, md2, ..., md37; any other name as itself.
std::vector<std::string> namesIn(const std::string& place, const std::string& word) {
    const auto dots = word.find("..");
    if (dots == std::string::npos) {
        if (!isName(word))
            throw Mistake(place, "'" + word + "' is not a name");
        return {word};
    }
    const std::string first = word.substr(0, dots);
    const std::string last = word.substr(dots + 2);
    // For md1..md37 `stem` is 2, the length of what precedes the number. It is 0 for digits alone,
    // as npos + 1 wraps around. The stems are compared before `last.substr(stem)`, which would
    // throw std::out_of_range on a shorter `last`.
    const auto stem = first.find_last_not_of("0123456789") + 1;
    if (stem == 0 || stem == first.size() || first.substr(0, stem) != last.substr(0, stem) ||
        !isNumeral(last.substr(stem)) || !isName(first))
        throw Mistake(place, "'" + word + "' is not a run of names such as md1..md9");
    const int from = std::stoi(first.substr(stem));
    const int to = std::stoi(last.substr(stem));
    if (to < from)
        throw Mistake(place, "'" + word + "' runs backwards");
    std::vector<std::string> names;
    for (int n = from; n <= to; ++n)
        names.push_back(first.substr(0, stem) + std::to_string(n));
    return names;
}

// Keeps a stack of the blocks that the current line is nested in. An included file gets a fresh
// stack but adds to the same root.
class Reader {
public:
    void read(const fs::path& file, Declaration& root) {
        std::istringstream lines(mustRead(file));
        // What the lines at each depth describe. The root takes the lines that are not indented.
        struct Block {
            // Indent of the line that opened the block; -1 for the root, so that no line closes
            // it.
            int lineIndent;
            // Indent that the lines inside must share; -1 until the first of them sets it.
            int contentIndent;
            std::vector<Declaration*> owners;
            std::vector<std::string> frames;
        };
        std::vector<Block> blocks{{-1, 0, {&root}, {}}};
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            const std::string place = file.string() + ":" + std::to_string(++number);
            // The comment is cut off first, so it may hold tabs, and a line with nothing else
            // counts as blank.
            line = line.substr(0, line.find('#'));
            if (line.find('\t') != std::string::npos)
                throw Mistake(place, "indent with spaces, not tabs");
            const auto start = line.find_first_not_of(' ');
            if (start == std::string::npos)
                continue;
            const int indent = static_cast<int>(start);
            // Closes the blocks of lines beside or deeper than this one. With `door` at indent 0
            // and `handle` below it at 4, another line at 4 closes `handle` and belongs to `door`,
            // while a line at 2 finds that `door` expects 4 and is refused.
            while (blocks.back().lineIndent >= indent)
                blocks.pop_back();
            Block& owner = blocks.back();
            if (owner.contentIndent < 0)
                owner.contentIndent = indent;
            if (indent != owner.contentIndent)
                throw Mistake(place, "this line is indented unlike the lines beside it, or below a line that names "
                                     "no clip");
            std::vector<std::string> words = split(line);
            if (words.front() == "include") {
                if (blocks.size() > 1 || words.size() != 2)
                    throw Mistake(place, "write 'include FILE' on a line of its own, not indented");
                read(file.parent_path() / words[1], root);
                continue;
            }
            std::vector<std::string> frames = owner.frames;
            if (words.front() == "on") {
                const auto colon = std::ranges::find_if(words, [](const std::string& w) { return w.ends_with(':'); });
                if (colon == words.end() || !owner.frames.empty())
                    throw Mistake(place, "a section is written 'on FRAME:', and not within another");
                // `on 3 open: door` gives the frames 3 and open, and leaves `door` to be declared
                // by the same line. A colon standing alone adds no frame.
                colon->pop_back();
                frames.assign(words.begin() + 1, colon + (colon->empty() ? 0 : 1));
                words.erase(words.begin(), colon + 1);
                if (frames.empty())
                    throw Mistake(place, "'on' needs the frames, by number or label");
            }
            // Clips named on the line own the lines below it. A section with nothing after its
            // colon passes on the same owners, with its frames. A line of labels alone opens no
            // block, so anything indented below it fails the indent check.
            std::vector<Declaration*> opened = declare(place, words, frames, owner.owners);
            if (!opened.empty())
                blocks.push_back({indent, -1, std::move(opened), {}});
            else if (words.empty())
                blocks.push_back({indent, -1, owner.owners, frames});
        }
    }

private:
    /// Adds what one line declares to each owner. Returns the clips that the lines below it describe.
    static std::vector<Declaration*> declare(const std::string& place, const std::vector<std::string>& words,
                                             const std::vector<std::string>& frames,
                                             const std::vector<Declaration*>& owners) {
        std::vector<Declaration::Label> labels;
        struct Named {
            std::string name;
            bool optional;
            std::optional<Declaration::Length> length;
        };
        std::vector<Named> names;
        for (std::string word : words) {
            // The question mark comes last: `door:15?` is an optional clip of 15 frames, but
            // `door?:15` is refused as a name.
            const bool optional = word.ends_with('?');
            if (optional)
                word.pop_back();
            // For a label the number is the frame it stands on, for a name the length of the clip;
            // `md1..md3:8` gives each of the three 8 frames.
            const std::optional<int> number = takeNumber(place, word);
            if (word.starts_with('@')) {
                if (!isName(word.substr(1)))
                    throw Mistake(place, "'" + word + "' is not a label");
                labels.push_back({word.substr(1), optional, place, number});
                continue;
            }
            for (const std::string& name : namesIn(place, word))
                names.push_back(
                    {name, optional, number ? std::optional(Declaration::Length{*number, place}) : std::nullopt});
        }
        if (names.empty() && !labels.empty() && !frames.empty())
            throw Mistake(place, "a label belongs to a clip, not to some of its frames");
        std::vector<Declaration*> clips;
        // Labels beside names go to those clips, labels alone to the owners. Each owner gets its
        // own child for each name, so two owners and three names make six. The returned pointers
        // outlast later insertions because `children` is a std::list; in a vector they could
        // dangle.
        for (Declaration* owner : owners) {
            if (names.empty())
                owner->labels.insert(owner->labels.end(), labels.begin(), labels.end());
            for (const Named& named : names) {
                owner->children.push_back({named.name,
                                           frames,
                                           named.optional,
                                           place,
                                           {.children = {}, .labels = labels, .length = named.length}});
                clips.push_back(&owner->children.back().inside);
            }
        }
        return clips;
    }

    /// Takes the frame number off "door:15" or "@a3:15".
    static std::optional<int> takeNumber(const std::string& place, std::string& word) {
        const auto colon = word.find(':');
        if (colon == std::string::npos)
            return std::nullopt;
        const std::string number = word.substr(colon + 1);
        word.erase(colon);
        if (!isNumeral(number) || std::stoi(number) < 1)
            throw Mistake(place, "'" + number + "' is not a frame number");
        return std::stoi(number);
    }
};

/// Goes through the declaration and the baked clips side by side.
class Checker {
public:
    explicit Checker(Compiled& compiled) : compiled_(compiled) {}

    // `clips` holds the indices of the clips that `declaration` describes, and each must satisfy
    // it. If the list is empty, nothing below is checked either, so a missing clip brings no
    // further faults for what was declared inside it.
    void visit(const Declaration& declaration, const std::vector<int>& clips, const std::string& path) {
        for (const int clip : clips) {
            const json& data = compiled_.clips[clip];
            if (const auto& length = declaration.length; length && data["frames"].get<int>() != length->frames)
                fault(compiled_.sources[clip].file,
                      described(path) + " has " + std::to_string(data["frames"].get<int>()) + " frames, not " +
                          std::to_string(length->frames),
                      *length, "as the code counts on");
            // The lines below create `reach`, and finish() goes by its presence, so clips with
            // nothing declared inside them stay without it.
            if (declaration.labels.empty() && declaration.children.empty())
                continue;
            json& ownReach = compiled_.clips[clip]["reach"];
            for (const Declaration::Label& label : declaration.labels) {
                ownReach["labels"].push_back(label.label);
                if (!data["labels"].contains(label.label)) {
                    if (!label.optional)
                        fault(compiled_.sources[clip].file, "no label '" + label.label + "' in " + described(path),
                              label);
                } else if (const int on = data["labels"][label.label].get<int>(); label.frame && on != *label.frame) {
                    fault(compiled_.sources[clip].file,
                          "the label '" + label.label + "' of " + described(path) + " is on frame " +
                              std::to_string(on) + ", not " + std::to_string(*label.frame),
                          label, "as the code counts on");
                }
            }
            for (const Declaration::Child& child : declaration.children)
                ownReach["names"].push_back(child.name);
        }
        // The path ends in a slash, which described() takes off: `handle` inside a `door` on frame
        // 3 gets `3/door/handle/`.
        for (const Declaration::Child& child : declaration.children)
            visit(child.inside, findAll(child, clips, path),
                  path + (child.frames.empty() ? "" : join(child.frames) + "/") + child.name + "/");
    }

    void finish() {
        for (json& clip : compiled_.clips) {
            if (!clip.contains("reach"))
                continue;
            for (const char* kind : {"names", "labels"}) {
                // A clip met through several declarations has repeated entries. The set drops them
                // and sorts the rest; a kind without entries, which operator[] adds as null,
                // becomes an empty array.
                std::set<std::string> unique;
                for (const json& entry : clip["reach"][kind])
                    unique.insert(entry.get<std::string>());
                clip["reach"][kind] = unique;
            }
        }
        if (!faults_.empty())
            throw Mistake(faults_.front().first, faults_.front().second + further());
    }

private:
    static std::string described(const std::string& path) {
        return path.empty() ? "the timeline" : path.substr(0, path.size() - 1);
    }

    static std::string join(const std::vector<std::string>& frames) {
        std::string text;
        for (const std::string& frame : frames)
            text += (text.empty() ? "" : ",") + frame;
        return text;
    }

    /// The same fault can be met on two ways through the declaration, and is told once.
    template <class Declared>
    void fault(const std::string& file, const std::string& what, const Declared& declared,
               const char* reason = "which the code reaches") {
        const std::pair<std::string, std::string> fault{file, what + ", " + reason + " (" + declared.place + ")"};
        if (std::ranges::find(faults_, fault) == faults_.end())
            faults_.push_back(fault);
    }

    std::string further() const {
        std::string text;
        for (std::size_t i = 1; i < faults_.size(); ++i)
            text += "\n" + faults_[i].first + ": " + faults_[i].second;
        return text;
    }

    /// The clips of this name in any of `clips`, on the frames that the declaration gives.
    std::vector<int> findAll(const Declaration::Child& child, const std::vector<int>& clips, const std::string& path) {
        std::set<int> found;
        for (const int clip : clips) {
            const json& data = compiled_.clips[clip];
            // Frame 0 stands for any frame, as declared numbers start at 1. Both ends of a layer
            // count: with first 3 and last 7 it stands on 7, not on 8.
            const auto standsOn = [&](const json& layer, int frame) {
                return layer.value("name", "") == child.name &&
                       (frame == 0 || (layer["first"].get<int>() <= frame && frame <= layer["last"].get<int>()));
            };
            std::vector<int> frames;
            for (const std::string& frame : child.frames) {
                // A number within the clip wins over a label of the same text; one past the end,
                // such as 9 in a clip of 5 frames, is looked up as a label. If neither fits, that
                // is a fault even for an optional child.
                if (isNumeral(frame) && std::stoi(frame) >= 1 && std::stoi(frame) <= data["frames"].get<int>())
                    frames.push_back(std::stoi(frame));
                else if (data["labels"].contains(frame))
                    frames.push_back(data["labels"][frame].get<int>());
                else
                    fault(compiled_.sources[clip].file, "no frame '" + frame + "' in " + described(path), child);
            }
            // Tests the declared frames, not the resolved ones: if none of them could be resolved,
            // the child must not pass as one declared for any frame.
            if (child.frames.empty())
                frames.push_back(0);
            for (const int frame : frames) {
                const auto& layers = data["layers"];
                // A required child has to stand on each of the frames, not just on one.
                const auto layer = std::ranges::find_if(layers, [&](const json& l) { return standsOn(l, frame); });
                if (layer == layers.end()) {
                    if (!child.optional)
                        fault(fileAt(clip, frame), missing(child, path, frame), child);
                    continue;
                }
                for (const json& each : layers)
                    if (standsOn(each, frame))
                        found.insert(each["clip"].get<int>());
            }
        }
        return {found.begin(), found.end()};
    }

    std::string missing(const Declaration::Child& child, const std::string& path, int frame) const {
        if (frame == 0)
            return "no '" + child.name + "' in " + described(path);
        // A single frame is shown as it was declared, so a label stays a label; with several, the
        // resolved number tells which one failed.
        const std::string& frameText = child.frames.size() == 1 ? child.frames.front() : std::to_string(frame);
        return path.empty() ? "no '" + child.name + "' on frame " + frameText
                            : "no '" + child.name + "' in " + described(path) + " on frame " + frameText;
    }

    std::string fileAt(int clip, int frame) const {
        const auto& frames = compiled_.sources[clip].frames;
        const auto found = frames.find(frame);
        return found == frames.end() ? compiled_.sources[clip].file : found->second;
    }

    Compiled& compiled_;
    std::vector<std::pair<std::string, std::string>> faults_;
};

} // namespace

Declaration readDeclaration(const fs::path& file) {
    Declaration declaration;
    Reader().read(file, declaration);
    return declaration;
}

// Needs at least one clip, since the last is the timeline, where the walk starts with an empty
// path. `declaredIn` is set only if finish() did not throw.
void checkDeclaration(const Declaration& declaration, const std::string& declaredIn, Compiled& compiled) {
    Checker checker(compiled);
    checker.visit(declaration, {static_cast<int>(compiled.clips.size()) - 1}, "");
    checker.finish();
    compiled.declaredIn = declaredIn;
}

} // namespace pellivant::bake
