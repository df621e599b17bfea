/*
 * Gives the play commands as lines of text, first to a game within the test and then to the real
 * program through its standard input. attempt returns the answer to one line for inspection, while
 * play runs several lines that are meant to succeed. Waiting goes by the stage's clock, so a
 * minute costs no real minute.
 */
#include "platform/files.h"
#include "support/playing.h"

#include <sys/wait.h>

#include <cstdlib>

namespace pellivant {
namespace {

using Commands = Playing;

TEST_F(Commands, BadOnesAreRefusedAndChangeNothing) {
    // Each line is wrong in one way: a missing, extra, repeated or malformed word, or a number out
    // of range. The negated ones matter most, as "expect not" must not take a question that it
    // cannot read for one whose answer is no.
    for (const char* line : {"jump",
                             "tap",
                             "tap 1,",
                             "tap a..b",
                             "tap 5,5 3",
                             "tap 5,5 x-1",
                             "tap 5,5 x2 x2",
                             "tap nan,1",
                             "drag 5,5",
                             "drag 5,5 nothing",
                             "up now",
                             "nudge 3",
                             "wait -1",
                             "wait 1e99",
                             "frames 1.5",
                             "pace fast",
                             "network",
                             "open 0",
                             "open 10",
                             "new",
                             "continue",
                             "shot",
                             "expect",
                             "expect not",
                             "expect not tall door",
                             "expect not frame door 9-3",
                             "expect not value once maybe",
                             "expect not items one",
                             "until not shown"})
        EXPECT_EQ(game.attempt(line).kind, Answer::Kind::refused) << line;
    // A clock still at 0 and no finger down show that no line was carried out in part before its
    // error was found.
    EXPECT_EQ(handset().stage().now(), 0);
    EXPECT_FALSE(handset().pressed());
}

TEST_F(Commands, WaitingGivesUpAfterAMinuteAndExceptionsBecomeAnswers) {
    EXPECT_EQ(game.attempt("until label main").kind, Answer::Kind::refused);
    EXPECT_NEAR(handset().stage().now(), 60'000, frameTime);
    handset().shellClip().setInput(Input::off);
    EXPECT_EQ(game.attempt("settle").text, "after 60 s, input is still off");

    handset().shellClip().after(10, [] { throw std::logic_error("two\nlines"); });
    const Answer answer = game.attempt("wait 20");
    EXPECT_EQ(answer.kind, Answer::Kind::threw);
    // An answer must fit on one line, so the line break in the exception's text becomes a space.
    EXPECT_EQ(answer.text, "two lines");
}

TEST_F(Commands, TheNetworkOutlastsARestartAndAnExitedGameTakesNoTaps) {
    // The network stays off through the restart, which brings up the pop-up; its button then ends
    // the application. The next restart brings the game back from that.
    play("network off\nrestart\nmenu\nexpect shown popUp\ntap okBtn");
    EXPECT_EQ(game.attempt("tap 5,5").text, "the application has exited");
    play("network on\nrestart\nmenu\nexpect not shown popUp\nrestart\nmenu\nexpect armed m1");
}

/// The status and output of the real program.
std::pair<int, std::string> runProgram(const std::string& options, const std::string& script) {
    const ScratchFolder folder;
    const std::string in = folder.path() / "in";
    const std::string out = folder.path() / "out";
    replaceFile(in, script);
    // The paths are quoted for the shell, but the options are not, so that "--size 800x600"
    // arrives as two words.
    const int status = std::system(("'" PLAY_PROGRAM "' " + options + " <'" + in + "' >'" + out + "'").c_str());
    return {WEXITSTATUS(status), readFile(out).value_or("")};
}

TEST(Program, AnswersEachCommandWithOneLine) {
    const std::string script = "# a comment\n\nstep One # another\r\nfly\nstate";
    const std::string untilFailure = "ok\nfail line 4: there is no command 'fly'\n";
    EXPECT_EQ(runProgram("", script), std::pair(1, untilFailure));
    // With --keep-going the state is still answered after the failure, but the exit status remains
    // 1.
    EXPECT_EQ(runProgram("--keep-going", script),
              std::pair(1, untilFailure + R"(ok {"slot":0,"label":"","input":true,"items":[],"values":{}})" + "\n"));
    EXPECT_EQ(runProgram("--size 800x600", "menu\n"), std::pair(0, std::string("ok\n")));
    // A size without a height ends the program with status 2 before any command is answered.
    EXPECT_EQ(runProgram("--size 800", "menu\n"), std::pair(2, std::string()));
}

} // namespace
} // namespace pellivant
