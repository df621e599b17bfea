/*
 * Bakes small SVG sketches and compares the result with what the drawing rules promise. Each test
 * writes its art into a folder, bakes it, and then looks at the clips on the stage, at the
 * complaint thrown, or at the files left behind. The expected sizes are worked out from the
 * numbers in the sketch and from the shared box, which is 100 by 100.
 */
#include "bake/element.h"
#include "support/sketch.h"

namespace fs = std::filesystem;

namespace pellivant {
namespace {

using Bake = SketchTest;

TEST_F(Bake, AMistakeIsReportedWithFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(<g></rect>)", "bad XML"},
        {R"(<g x="1" x="2"/>)", "given twice"},
        {R"(<use href="#nothing"/>)", "unknown symbol"},
        {R"svg(<rect fill="url(#nothing)"/>)svg", "unknown symbol"},
        {R"(<g id="first"/>)", "duplicate id"},
        {R"(<g name="door" on="2"/>)", "duplicate name 'door' on frame 2"},
        {R"(<g frames="3" labels="end:4"/>)", "out of range"},
        {R"(<g frames="3" labels="a:1 a:2"/>)", "duplicate label"},
        {R"(<g on="nowhere"/>)", "neither a frame number nor a label"},
        {R"(<g on="3-2"/>)", "runs backwards"},
        {R"(<g keys="1 wobble=2"/>)", "not something a key can set"},
        {R"svg(<g name="a" transform="spin(3)"/>)svg", "bad transform"},
        {R"(<g id="loop"><use href="#loop"/></g>)", "contains itself"},
        {R"svg(<g clip-path="url(#first)"><g name="a"/></g>)svg", "cannot reach"},
        {R"(<text name="a" fill="red">1</text>)", "#rrggbb"},
        {R"(<text name="a" font-family="serif">1</text>)", "Vollkorn or Quicksand"},
        {R"(<g name="a" rate="0"/>)", "rate"},
        {R"(<image/>)", "not supported"},
        {R"(<rect name="a" width="9000" height="9"/>)", "too large"},
        {R"(<use href="#first" still="1 open"/>)", "name=frame or name=hide"},
    };
    for (const auto& [line, complaint] : cases) {
        // The element before the case gives it something to clash with or refer to: the id
        // 'first', and the name 'door' on all three frames, which is why a second door on frame 2
        // is refused.
        write("sketch/timeline.svg", "<g id=\"first\" name=\"door\"/>\n" + line + "\n", R"(frames="3")");
        try {
            bake();
            ADD_FAILURE() << "accepted: " << line;
        } catch (const bake::Mistake& mistake) {
            const std::string message = mistake.what();
            EXPECT_NE(message.find("sketch/timeline.svg:3: "), std::string::npos) << message;
            EXPECT_NE(message.find(complaint), std::string::npos) << message;
        }
    }
}

TEST_F(Bake, ASymbolIsLookedForInItsFileThenItsFolderThenInCommon) {
    write("common/more.svg", R"(<rect id="a" width="1" height="9"/><rect id="b" width="2" height="9"/>)");
    write("sketch/more.svg", R"(<rect id="a" width="3" height="9"/><rect id="b" width="4" height="9"/>)");
    Clip& level = sketch(R"(<defs><rect id="a" width="5" height="9"/></defs>
                            <use name="dial" faces="#a #b #box - ../common/more.svg#b"/>)");
    // The faces in order: `a` from the timeline itself (5 wide, not 3 or 1), `b` from the sketch
    // folder (4, not 2), the common box (100), a blank for the dash (0), and `b` from the file
    // that the path names outright (2).
    ASSERT_EQ(level["dial"].length(), 5);
    for (const double width : {5, 4, 100, 0, 2}) {
        EXPECT_EQ(level["dial"].bounds().width, width);
        level["dial"].showNext();
    }
}

TEST_F(Bake, KeysMoveNamedChildrenAndAStillHasNone) {
    Clip& level = sketch(R"(<defs><g id="chest" frames="6" labels="open:5">
                              <g keys="1; 5 x=80 sy=.5" pivot="0 100" ease="linear"><use name="lid" href="#box"/></g>
                            </g></defs>
                            <use name="door" href="#chest" x="200"/>
                            <use name="copy" href="#chest" still="open" y="200"/>)");
    // Frame 3 is halfway between the keys on 1 and 5, so x is 40 and sy is .75. Scaling about y
    // 100 puts the top at 100 - 75 = 25, and the door's own x of 200 makes the left edge 240.
    level["door"].show(3);
    EXPECT_EQ(level["door.lid"].bounds(), (Rect{240, 25, 100, 75}));
    // Frame 6 lies past the last key and keeps its values: x 200 + 80, half the height, top at 50.
    // The still copy is taken at 'open', frame 5, and so has the same shape, moved by its own y of
    // 200.
    level["door"].show(finalFrame);
    EXPECT_EQ(level["door.lid"].bounds(), (Rect{280, 50, 100, 50}));
    EXPECT_EQ(level["copy"].bounds(), (Rect{80, 250, 100, 50}));
    EXPECT_TRUE(level["copy"].children().empty());
}

TEST_F(Bake, AStillMayTurnOrHideTheClipsInIt) {
    Clip& level = sketch(
        R"(<defs><g id="dial" frames="2"><rect width="10" height="10" on="1"/><rect width="40" height="10" on="2"/></g>
                              <g id="chest"><use name="d1" href="#dial"/><use name="key" href="#box" x="100"/></g></defs>
                            <use name="copy" href="#chest" still="1 d1=2 key=hide"/>)");
    // With d1 on its first frame the width would be 10 without the key, and with the key shown the
    // bounds would reach to x 200.
    EXPECT_EQ(level["copy"].bounds(), (Rect{0, 0, 40, 10}));
}

TEST_F(Bake, SceneryBecomesOneBackdropAndAHitAreaNoTexture) {
    Clip& level = sketch(R"(<use name="hidden" href="#box"/>
                            <rect x="-50" width="1200" height="576" fill="tan"/><circle r="90"/>
                            <rect name="spot" x="300" width="44" height="44" fill="transparent"/>)");
    const DrawList list = stage.drawList();
    // The named box lies wholly behind the tan rectangle and adds no entry of its own. The
    // rectangle and the circle share one picture, whose box is the stage although both shapes
    // reach beyond it.
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(std::get<const Picture*>(list[0].what)->box, stageRect);
    EXPECT_EQ(stage.pick({320, 20}), &level["spot"]);
}

TEST_F(Bake, DrawsOnlyWhatChangedAndLeavesNothingStale) {
    const auto count = [&](const char* name) { return std::distance(fs::directory_iterator(folder / name), {}); };
    const auto bakeWith = [&](const std::string& fill) {
        write("sketch/timeline.svg", R"(<circle name="a" r="9"/><use name="b" href="#box" fill=")" + fill + "\"/>");
        bake();
    };
    bakeWith("red");
    const auto baked = count("sketch");
    const auto cached = count("cache");
    // Backdating the cache makes a rewritten entry stand out: it would carry the present time.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    for (const auto& entry : fs::directory_iterator(folder / "cache"))
        fs::last_write_time(entry, longAgo);

    bakeWith("blue");
    // A red picture left beside the blue one would raise this count. The cache, by contrast,
    // grows, and its old entries all keep their old time, so the unchanged circle was not drawn
    // again.
    EXPECT_EQ(count("sketch"), baked);
    EXPECT_GT(count("cache"), cached);
    EXPECT_EQ(std::ranges::count_if(fs::directory_iterator(folder / "cache"),
                                    [&](const auto& entry) { return entry.last_write_time() <= longAgo; }),
              cached);
}

} // namespace
} // namespace pellivant
