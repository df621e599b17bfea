#pragma once

#include "bake/baker.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "platform/stage.h"
#include "play/scratch_folder.h"

#include <gtest/gtest.h>

namespace pellivant {

/// For tests that bake a few lines of SVG and put them on a stage.
class SketchTest : public testing::Test {
protected:
    /// The first line of `body` is the file's second. `#box` is a square of 100 units from the origin.
    void write(const std::string& file, const std::string& body, const std::string& attributes = {}) {
        replaceFile(folder / "art/common/box.svg", R"(<svg><rect id="box" width="100" height="100"/></svg>)");
        replaceFile(folder / "art" / file, "<svg " + attributes + ">\n" + body + "</svg>");
    }

    void bake() { bake::bakeFolder(folder / "art/sketch", folder / "sketch", folder / "cache"); }

    Clip& sketch(const std::string& body, const std::string& attributes = {}, const Role& role = {}) {
        write("sketch/timeline.svg", body, attributes);
        bake();
        return stage.root().add(assets.timeline("sketch"), "sketch", role);
    }

    ScratchFolder scratch;
    std::filesystem::path folder = scratch.path();
    Assets assets{folder};
    Stage stage;
};

/// Keeps the order in which things happened, as words.
class Diary {
public:
    Action note(const std::string& word) {
        return [this, word] { words_ += (words_.empty() ? "" : " ") + word; };
    }
    /// What has happened since this was last asked.
    std::string take() { return std::exchange(words_, {}); }

private:
    std::string words_;
};

} // namespace pellivant
