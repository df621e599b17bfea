/*
 * Checks the declaration in names.txt, which lists the names, labels and frame numbers that the
 * code counts on, from both sides. At the bake, the art must hold what is declared, or the
 * complaint says which SVG file lacks it. At run time, assets opened with checked names refuse a
 * lookup that the declaration does not cover. The last test makes small changes to a copy of a
 * real level and expects its bake to stop.
 */
#include "bake/element.h"
#include "support/sketch.h"

namespace fs = std::filesystem;

namespace pellivant {
namespace {

/// A level of two frames: a room drawn in room.svg, and a close-up whose door comes from door.svg.
class Names : public SketchTest {
protected:
    // The cases lean on these differences: d1 is gone on the door's frame 3 while d2 stays, 'a3'
    // labels that frame, and the panel is on both frames of the level while the door is on the
    // second alone. Panel and door share one drawing, so a name missing from either is blamed on
    // door.svg.
    void SetUp() override {
        write("sketch/room.svg", R"(<g id="room"><use name="mv1" href="../common/box.svg#box"/></g>)");
        write("sketch/door.svg", R"(<g id="door" frames="3" labels="a3:3">
                                      <use name="d1" href="../common/box.svg#box" on="1-2"/>
                                      <use name="d2" href="../common/box.svg#box"/>
                                    </g>)");
        write("sketch/timeline.svg", R"(<use href="room.svg#room" on="1" label="main"/>
                                        <use name="door" href="door.svg#door" on="2" label="f1"/>
                                        <use name="panel" href="door.svg#door" on="1-2"/>)",
              R"(frames="2")");
    }

    /// The complaint, or nothing if the declaration holds.
    std::string complaint(const std::string& declaration) {
        // Each call replaces the whole declaration, so nothing carries over from the case before.
        replaceFile(folder / "art/sketch/names.txt", declaration);
        try {
            bake::compileFolder(folder / "art/sketch");
            return {};
        } catch (const bake::Mistake& mistake) {
            return mistake.what();
        }
    }
};

// A question mark makes a name or label optional, and a number after a colon states a clip's
// length or a label's frame. Both are checked: 'd9?' may be missing, but 'door:2' fails because
// the door has 3 frames.
TEST_F(Names, AMissingNameOrLabelIsBlamedOnTheFileThatShouldHoldIt) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"@main @f1\non main: mv1\non f1: door @a3\n  d1 d2", ""},
        {"@main\non main: mv2", "sketch/room.svg: no 'mv2' on frame main, which the code reaches (" +
                                    (folder / "art/sketch/names.txt:2").string() + ")"},
        {"@f2", "sketch/timeline.svg: no label 'f2' in the timeline"},
        {"on f1: door\n  d3", "sketch/door.svg: no 'd3' in f1/door"},
        {"on f1: door @a4", "sketch/door.svg: no label 'a4' in f1/door"},
        {"on main: door", "sketch/room.svg: no 'door' on frame main"},
        {"on f3: door", "sketch/timeline.svg: no frame 'f3' in the timeline"},
        {"panel\n  d1..d3", "sketch/door.svg: no 'd3' in panel"},
        {"panel\n  on 3: d1", "sketch/door.svg: no 'd1' in panel on frame 3"},
        {"panel\n  on a3: d2 d9? @a9?\n  x? y?", ""},
        {"include more.txt",
         "no 'd7' in f1/door, which the code reaches (" + (folder / "art/sketch/more.txt:2").string()},
        {"on f1: door panel\n  d1 d2", ""},
        {"panel\n\td1", "tabs"},
        {"panel\n  d1\n    d2\n   d3", "indented"},
        {"on main mv1", "'on FRAME:'"},
        {"md9..md1", "runs backwards"},
        {"m.1", "not a name"},
        {"on main: @a3", "a label belongs to a clip"},
        {"@main:1 @f1:2\non f1: door:3 @a3:3\n  d1 d2:1", ""},
        {"on f1: door:2", "sketch/door.svg: f1/door has 3 frames, not 2, as the code counts on"},
        {"@f1:1", "sketch/timeline.svg: the label 'f1' of the timeline is on frame 2, not 1"},
        {"on f1: door @a3:2 @a9:3?", "the label 'a3' of f1/door is on frame 3, not 2"},
        {"on f1: door:x", "'x' is not a frame number"},
    };
    // The included file has d7 on its second line, and the complaint must point there rather than
    // at the line with the include.
    replaceFile(folder / "art/sketch/more.txt", "on f1: door\n  d7\n");
    for (const auto& [declaration, expected] : cases) {
        const std::string found = complaint(declaration);
        // An empty expectation needs the equality, since a search for an empty string succeeds in
        // any message.
        if (expected.empty())
            EXPECT_EQ(found, "") << declaration;
        else
            EXPECT_NE(found.find(expected), std::string::npos) << declaration << "\n" << found;
    }
}

TEST_F(Names, TheBakeNamesEveryMissingNameAtOnce) {
    // The three faults lie in two files and on two frames, so a bake that stopped at the first
    // would name just one of them.
    const std::string found = complaint("on main: mv2 mv3\non f1: door @a9");
    for (const char* name : {"'mv2'", "'mv3'", "'a9'"})
        EXPECT_NE(found.find(name), std::string::npos) << found;
}

TEST_F(Names, TheCodeMayReachOnlyWhatTheArtDeclares) {
    replaceFile(folder / "art/sketch/names.txt", "@f1\non main: mv1\non f1: door @a3\n  d1 d2? nothing?\n");
    bake();
    Assets checked(folder, Assets::Names::checked);
    Clip& level = stage.root().add(checked.timeline("sketch"), "level");
    // This clip is added at run time and is not part of the sketch's own frame, so find() returns
    // it although names.txt has no 'added'.
    Clip& added = level.add(assets.timeline("sketch"), "added");
    EXPECT_NO_THROW(level["mv1"]);
    EXPECT_EQ(level.find("added"), &added);
    // The panel is in the art and on this frame. It is refused because the declaration leaves it
    // out.
    EXPECT_THROW(level.find("panel"), ArtError);
    EXPECT_THROW(level["mv1"].find("d1"), ArtError);
    // 'main' is a real label, and the declaration uses it to name a frame, but `@f1` is the one
    // label declared for the timeline.
    EXPECT_THROW(level.show("main"), ArtError) << "an undeclared label";
    level.show("f1");
    // Declared with a question mark, so its absence gives null where an undeclared name would
    // throw.
    EXPECT_EQ(level["door"].find("nothing"), nullptr);
    EXPECT_NO_THROW(level["door"].show("a3"));
    try {
        level["door"].cast("d3", {});
        ADD_FAILURE() << "a role for an undeclared child";
    } catch (const ArtError& error) {
        EXPECT_NE(std::string(error.what()).find("art/sketch/names.txt does not declare 'd3' in 'level.door'"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(Names, ARenamedNameOrAMovedFrameInALevelsArtStopsItsBake) {
    const fs::path copy = folder / "art";
    // The changes below are written to this copy, so the project's own art stays as it is.
    for (const char* part : {"level8", "common"})
        fs::copy(fs::path(ART_FOLDER) / part, copy / part, fs::copy_options::recursive);
    // The unchanged copy has to bake first; otherwise the mistakes caught below could come from
    // something other than the change.
    ASSERT_NO_THROW(bake::compileFolder(copy / "level8"));

    const fs::path art = copy / "level8/f6.svg";
    const std::string svg = *readFile(art);
    const std::vector<std::tuple<std::string, std::string, std::string>> changes{
        {R"(name="d4")", R"(name="d5")", ": no 'd4' in f6/door"},
        {R"(frames="15")", R"(frames="16")", ": f6/door has 16 frames, not 15"},
        {R"(labels="a3:15")", R"(labels="a3:14")", ": the label 'a3' of f6/door is on frame 14, not 15"},
    };
    for (const auto& [from, to, complaint] : changes) {
        // Starts from the original text each time, so the changes do not pile up and each
        // complaint belongs to one of them.
        std::string changed = svg;
        const auto at = changed.find(from);
        // If the art no longer holds the text to be changed, the test stops here, because
        // replace() throws when given npos as its position.
        ASSERT_NE(at, std::string::npos) << from;
        replaceFile(art, changed.replace(at, from.size(), to));
        try {
            bake::compileFolder(copy / "level8");
            ADD_FAILURE() << to << " went unnoticed";
        } catch (const bake::Mistake& mistake) {
            EXPECT_NE(std::string(mistake.what()).find(art.string() + complaint), std::string::npos) << mistake.what();
        }
    }
}

} // namespace
} // namespace pellivant
