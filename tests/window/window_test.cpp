// The real program in a real window. The same script is played on a game without a window, which tells where to click
// and what the window must show by then.

#include "real_window/twin.h"
#include "support/playing.h"

namespace fs = std::filesystem;

namespace pellivant {
namespace {

// Members are built in the order they are declared, so the network is entered before the virtual
// screen and the twin come into being.
class RealWindow : public Playing {
protected:
    void SetUp() override {
        if (!ownNetwork && !machineIsOnline())
            GTEST_SKIP() << "the game does not go on without a network, and only root can make one";
    }

    void launch(const std::string& environment = {}) { twin.launch(environment); }
    void resizeWindow(int width, int height) { twin.resizeWindow(width, height); }
    Point onScreen(Point stagePoint) const { return twin.onScreen(stagePoint); }
    void awaitSamePicture(Point focus = stageRect.centre()) { twin.awaitSamePicture(focus); }
    Process& program() { return twin.program(); }

    // Any output at all fails this, even a warning from a program that ends with 0.
    void expectCleanEnd() {
        EXPECT_EQ(program().wait(), 0);
        EXPECT_EQ(program().output(), "");
    }

    // A new Store is made at each call, so that it finds what the program has written by now.
    Json saved(const std::string& key) const { return Store(data.path() / "pellivant/pellivant8.json").get(key); }

    const bool ownNetwork = enterOwnNetwork();
    ScratchFolder data;
    VirtualScreen screen;
    WindowTwin twin{screen, handset(), data.path()};
};

TEST_F(RealWindow, ALevelContinuesAfterTheWindowIsClosedOrTheProgramIsTerminated) {
    launch();
    play("open 7\n new\n tap mv2\n tap click\n tap magnet\n tap Down_btn\n tap Right_btn");
    awaitSamePicture();
    screen.closeWindows();
    expectCleanEnd();
    EXPECT_EQ(saved("array"), Json::array({11}));

    // Both rounds go on from the file that the program before them left in the same data folder.
    for (const int signal : {SIGTERM, SIGINT}) {
        launch();
        resume();
        play("tap Right_btn");
        awaitSamePicture();
        program().signal(signal);
        expectCleanEnd();
        // The windowless game gets no signal, so the script makes it store its state before the
        // two are compared.
        play("deactivate");
        const Json expected = stored("pellivant8");
        // The loop runs over the keys of the windowless game, so a key that the program alone has
        // saved goes unnoticed. `score` and `timeCnt` may differ.
        for (const auto& [key, value] : expected.items())
            EXPECT_TRUE(saved(key) == value || key == "score" || key == "timeCnt") << key;
    }
}

TEST_F(RealWindow, AWindowOfAnotherShapeKeepsTheStageInShapeAndTakesPressesOnlyOnIt) {
    launch();
    play("open 7\n new");
    // The stage is 1024 by 576, about 1.78 to 1. The first window, 2.56 to 1, is too wide for it
    // and the second, 1.22 to 1, too narrow.
    for (const auto& [width, height] : {std::pair{1024, 400}, {700, 576}}) {
        resizeWindow(width, height);
        play("tap Right_btn"); // missed, it would leave the pictures apart
        awaitSamePicture();
    }

    // So narrow that the bar above lies over the sound panel where it waits, above the stage. A press there must not
    // turn the music off.
    resizeWindow(400, 576);
    const Point musicSwitch = clip("bg_snd").bounds().centre();
    // This and the next assertion make sure that the point is above the stage and yet inside the
    // window. Elsewhere the click would prove nothing.
    ASSERT_LT(musicSwitch.y, 0);
    const Point inBar = onScreen(musicSwitch);
    ASSERT_GT(inBar.y, 0);
    // This click goes to the real window alone, past the windowless game, so if the program took
    // it the two would differ from here on.
    screen.xdotool("mousemove " + std::to_string(std::lround(inBar.x)) + " " + std::to_string(std::lround(inBar.y)) +
                   " click 1");
    // Both games get this tap, and the picture is then compared around where the switch lay, 650
    // units further down.
    play("tap mute_btn");
    awaitSamePicture(musicSwitch + Point{0, 650});
}

TEST_F(RealWindow, SaysSoWhenTheWalkthroughCannotBeShownAndPlaysOn) {
    const ScratchFolder programs;
    // Stands in for the system's opener and fails with 3. It is found first because its folder
    // leads the PATH given to the program.
    replaceFile(programs.path() / "xdg-open", "#!/bin/sh\nexit 3\n");
    fs::permissions(programs.path() / "xdg-open", fs::perms::owner_all);
    launch("PATH='" + programs.path().string() + ":/usr/bin:/bin'");
    // The windowless game opens nothing real, so its device is told to fail as well. Both must
    // then show the same notice.
    handset().device().linksFail = true;
    play("open 7\n new\n tap walk_btn\n tap vid_Btn\n expect shown notice");
    awaitSamePicture(clip("notice").bounds().centre());
    play("expect not shown watch_vid");
    program().signal(SIGTERM);
    // expectCleanEnd would not do here, since the message about the failed opener is expected in
    // the output.
    EXPECT_EQ(program().wait(), 0);
    EXPECT_NE(program().output().find("cannot open"), std::string::npos) << program().output();
}

// Nothing warns it of these, so what it has is what it wrote as it was played.
TEST_F(RealWindow, ALevelGoesOnWhereThePlayerWasAfterAKillOrTheLossOfItsWindowOrDisplay) {
    const std::vector<std::pair<std::string, std::function<void()>>> endings{
        {"killed", [this] { program().signal(SIGKILL); }},
        {"its window destroyed", [this] { screen.destroyWindows(); }},
        {"cut off from its display", [this] { screen.disconnectPrograms(); }}};
    launch();
    play("open 7\n new\n tap mv2\n tap click\n tap magnet\n tap Down_btn");
    for (const auto& [ending, end] : endings) {
        SCOPED_TRACE(ending);
        play("tap Right_btn");
        awaitSamePicture();
        end();
        // The status is not checked: a program that was killed or cut off need not end with 0.
        program().wait();
        ASSERT_TRUE(program().ended());
        // The record is asked of the level still running in the windowless game, which has gone
        // through no ending itself.
        const Json expected = handset().level()->record();
        for (const auto& [key, value] : expected.items())
            EXPECT_TRUE(saved(key) == value || key == "score" || key == "timeCnt") << key;
        launch();
        resume();
    }
    play("expect label f3\nexpect items 11");
}

TEST_F(RealWindow, TheAcceleratedCanvasPaintsTheSame) {
    // The drivers keep memory to the end.
    launch("SDL_RENDER_DRIVER=opengl ASAN_OPTIONS=detect_leaks=0");
    play("open 7\n new");
    awaitSamePicture();
}

TEST_F(RealWindow, FollowsTheNetwork) {
    if (!ownNetwork)
        GTEST_SKIP() << "only root can pull a cable";
    launch();
    play("menu");
    // The pictures must agree before each switch of the network. The last switch leaves both games
    // offline, and there okBtn has to end the program without a signal.
    for (const bool online : {false, true, false}) {
        awaitSamePicture();
        ASSERT_EQ(Process(online ? "ip link set far up" : "ip link set far down").wait(), 0);
        play(online ? "network on\n settle" : "network off\n settle");
    }
    play("tap okBtn");
    expectCleanEnd();
}

TEST(Program, SaysSoWhenThereIsNoDisplay) {
    // Without a display x11 cannot start, while SDL's offscreen driver needs none. The program
    // must still refuse to run.
    Process program("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11,offscreen '" GAME_PROGRAM "'");
    EXPECT_EQ(program.wait(), 1);
    EXPECT_NE(program.output().find("no display"), std::string::npos) << program.output();
}

TEST(Program, FindsItsArtOnceInstalledAndSaysSoWhenThatIsMissing) {
    const ScratchFolder prefix;
    const std::string root = prefix.path();
    ASSERT_EQ(Process(INSTALL_COMMAND " --prefix '" + root + "'").wait(), 0);
    const VirtualScreen screen;
    const std::string command = screen.showing("XDG_DATA_HOME='" + root + "' '" + root + "/bin/pellivant'");
    // Taken before the program starts, as the empty screen that its first picture has to differ
    // from.
    const Surface blank = screen.picture();
    {
        const Process program(command);
        EXPECT_TRUE(eventually([&] { return difference(*screen.picture(), *blank, stageRect) > 0.05; }))
            << program.output();
    }
    // The smaller part goes first. Were `share` removed first, the second round would find nothing
    // left to take away.
    for (const char* part : {"share/pellivant/assets/shell", "share"}) {
        fs::remove_all(prefix.path() / part);
        Process program(command);
        EXPECT_EQ(program.wait(), 1);
        EXPECT_NE(program.output().find("the baked art is missing"), std::string::npos) << program.output();
    }
}

} // namespace
} // namespace pellivant
