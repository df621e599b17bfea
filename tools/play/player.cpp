/*
 * Carries out a script one line at a time and answers each. `run` splits the line and offers the
 * command first to `observe`, whose commands leave the game as it is, and then to `act`, which
 * drives the game through the handset, the finger and the page functions. Failures travel as
 * exceptions as far as `run`, which turns them into an `Answer`. The game, the pace and the camera
 * last from line to line, so each line starts from where the one before it ended.
 */
#include "play/player.h"

#include "play/pages.h"
#include "play/report.h"

#include <map>

namespace pellivant::inline scripting {
namespace {

constexpr int lastSlot = 9;

// Checks that the line ends here, so a surplus word is refused before the gesture begins.
Target takeLastTarget(Words& words) {
    Target target(words.take("the target"));
    words.expectEnd();
    return target;
}

int takeLastCount(Words& words, std::string_view what) {
    const int count = words.takeCount(what);
    words.expectEnd();
    return count;
}

// Accepts 0 up to and including one day, 86,400,000 ms.
Milliseconds takeTime(Words& words) {
    constexpr Milliseconds day = 86'400'000;
    const std::string word = words.take("the time");
    words.expectEnd();
    const auto time = parseNumber(word);
    if (!time || *time < 0 || *time > day)
        throw Refusal("'" + word + "' is not a time in milliseconds");
    return *time;
}

/// The commands of one word.
const std::map<std::string, void (*)(Handset&)> plainCommands{
    {"menu", goToMenu},
    {"new", startNewGame},
    {"continue", continueGame},
    {"up", [](Handset& handset) { handset.release(); }},
    {"settle", [](Handset& handset) { Finger(handset).settle(); }},
    {"key", [](Handset& handset) { handset.signal([&] { handset.device().keyDown.send(); }); }},
    {"deactivate", [](Handset& handset) { handset.signal([&] { handset.device().deactivated.send(); }); }},
    {"activate", [](Handset& handset) { handset.signal([&] { handset.device().activated.send(); }); }},
    {"restart", [](Handset& handset) { handset.restart(); }},
};

} // namespace

Player::Player(Assets& assets, std::filesystem::path dataFolder, Screen screen)
    : handset_(assets, std::move(dataFolder), screen) {}

// Does not let a standard exception out: a `Refusal` means that the line could not be done, and
// any other means that something threw while it ran. `Refusal` has to be caught first to keep the
// two apart. A line without words gives a default answer.
Answer Player::run(std::string_view line) {
    Words words = Words::ofLine(line);
    if (words.empty())
        return {};
    try {
        const std::string command = words.take("the command");
        std::string report;
        if (!observe(command, words, report))
            act(command, words);
        return {Answer::Kind::ok, report};
    } catch (const Refusal& refusal) {
        return {Answer::Kind::refused, refusal.what()};
    } catch (const std::exception& error) {
        return {Answer::Kind::threw, Words(error.what()).takeRest()}; // on one line
    }
}

// Stops at the first line that fails and throws, citing its place in the walkthrough, where `run`
// would only have answered.
void Player::play(const Walkthrough& walkthrough, const std::vector<Walkthrough::Line>& lines) {
    for (const Walkthrough::Line& line : lines)
        if (const Answer answer = run(line.text); answer.failed())
            throw std::runtime_error(walkthrough.cite(line) + ": " + answer.text);
}

// Returns false, with the words untouched, if the command is not one of these, so that `act` can
// take it. These commands still work after the application has exited. `step` is accepted without
// reading the rest of its line.
bool Player::observe(const std::string& command, Words& words, std::string& report) {
    if (command == "expect") {
        if (const Verdict verdict = parseCondition(words)(handset_); !verdict.holds)
            throw Refusal(verdict.found);
    } else if (command == "state" || command == "targets") {
        words.expectEnd();
        report = command == "state" ? reportState(handset_) : reportTargets(handset_);
    } else if (command == "shot") {
        shoot(words.takeRest());
    } else if (command == "pace") {
        autoPace_ = words.takeChoice("auto", "manual");
    } else if (command != "step") {
        return false;
    }
    return true;
}

void Player::act(const std::string& command, Words& words) {
    // The network is not the application's, and a script may well bring it back before it restarts.
    if (handset_.device().exited && command != "restart" && command != "network")
        throw Refusal("the application has exited");
    // The end of the line is checked before the command runs, so `restart now` is refused and
    // restarts nothing.
    if (const auto plain = plainCommands.find(command); plain != plainCommands.end()) {
        words.expectEnd();
        plain->second(handset_);
    } else if (command == "open") {
        open(words);
    } else if (command == "tap") {
        tap(words);
    } else if (command == "drag") {
        drag(words);
    } else if (command == "down") {
        finger_.press(takeLastTarget(words));
    } else if (command == "move") {
        // Goes straight to the handset: no strip is scrolled and no frame passes, unlike in a
        // drag.
        handset_.move(takeLastTarget(words).destination(handset_.stage()));
    } else if (command == "nudge") {
        nudge(words);
    } else if (command == "wait") {
        handset_.pass(takeTime(words));
    } else if (command == "frames") {
        // `pass` cuts this time back into the same number of full frames.
        handset_.pass(takeLastCount(words, "a number of frames") * frameTime);
    } else if (command == "until") {
        // Belongs here and not with `expect`, because waiting lets the game run on.
        finger_.waitUntil(parseCondition(words));
    } else if (command == "network") {
        const bool online = words.takeChoice("on", "off");
        handset_.signal([&] { handset_.device().setOnline(online); });
    } else {
        throw Refusal("there is no command '" + command + "'");
    }
}

void Player::open(Words& words) {
    const int slot = takeLastCount(words, "a slot number");
    if (slot < 1 || slot > lastSlot)
        throw Refusal("there is no slot " + std::to_string(slot));
    openSlot(handset_, slot);
}

// The finger finds the target anew for each repeat, so a button that has moved in between is
// followed. With automatic pace the game also comes to rest before the next tap.
void Player::tap(Words& words) {
    const Target target(words.take("the target"));
    for (int times = words.takeRepeats(); times > 0; --times) {
        finger_.tap(target);
        settleIfPaced();
    }
}

// Takes no repeat count, since the line must end after the second target.
void Player::drag(Words& words) {
    const Target from(words.take("the target"));
    finger_.drag(from, takeLastTarget(words));
    settleIfPaced();
}

void Player::nudge(Words& words) {
    const std::string word = words.take("DX,DY");
    const auto by = parsePoint(word);
    if (!by)
        throw Refusal("'" + word + "' is not DX,DY");
    for (int times = words.takeRepeats(); times > 0; --times)
        handset_.move(handset_.aim() + *by);
}

void Player::shoot(const std::string& file) {
    if (file.empty())
        throw Refusal("the file is missing");
    // Built at the first shot and then kept for later ones.
    if (!camera_)
        camera_.emplace(handset_.platform().assets);
    camera_->shoot(handset_.stage(), handset_.screen().width, handset_.screen().height, file);
}

// If the game does not come to rest in time this throws, so a tap or a drag can be answered as
// refused although the gesture itself went through.
void Player::settleIfPaced() {
    if (autoPace_)
        finger_.settle();
}

} // namespace pellivant::inline scripting
