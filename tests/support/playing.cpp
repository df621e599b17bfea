/*
 * Carries out a test's requests on the fixture's one game, and puts the test's own file and line
 * in front of the message when a script fails. `nextStep_` keeps the place in the walkthrough:
 * `playUntilStep` plays the opening once and moves the place on, while `playFromStep` starts from
 * it and plays no opening itself.
 */
#include "support/playing.h"

#include <algorithm>
#include <atomic>
#include <memory>

namespace pellivant::inline scripting {
namespace {

void blaming(const Caller& caller, const Action& action) {
    try {
        action();
    } catch (const PlayFailure& failure) {
        throw PlayFailure(std::string(caller.file) + ":" + std::to_string(caller.line) + ": " + failure.what());
    }
}

std::size_t findStep(const Walkthrough& walkthrough, const std::string& caption, std::size_t from) {
    for (std::size_t step = from; step < walkthrough.steps.size(); ++step)
        if (walkthrough.steps[step].caption.starts_with(caption))
            return step;
    throw PlayFailure("no step still to come starts with \"" + caption + "\"");
}

} // namespace

void Playing::play(const std::string& script, Caller caller) {
    blaming(caller, [&] { game.play(script); });
}

int Playing::writesDuring(const std::string& script, Caller caller) {
    Stores& stores = handset().platform().stores;
    // Writes still pending from earlier are finished first, so that they are not counted.
    stores.finishWriting();
    // The watcher shares ownership of the count, which therefore stays valid for as long as the
    // watcher exists.
    const auto writes = std::make_shared<std::atomic<int>>(0);
    stores.watch({.writing = [writes](const Action& write) {
        ++*writes;
        write();
    }});
    play(script, caller);
    // Must come before the watcher is removed, or writes that the script left pending would be
    // missed.
    stores.finishWriting();
    stores.watch({});
    return *writes;
}

void Playing::run(std::string lines, Caller caller) {
    std::ranges::replace(lines, ';', '\n');
    play(lines, caller);
}

void Playing::playUntilStep(int level, const std::string& caption, Caller caller) {
    blaming(caller, [&] {
        const Walkthrough walkthrough = walkthroughOf(level);
        if (!nextStep_)
            game.play(walkthrough, walkthrough.opening);
        std::size_t step = nextStep_.value_or(0);
        // From place 2, with the caption found at step 5, this plays steps 2, 3 and 4 and leaves 5
        // as the next. Asking for the same caption again plays nothing.
        for (nextStep_ = findStep(walkthrough, caption, step); step < *nextStep_; ++step)
            game.play(walkthrough, walkthrough.steps[step].lines);
    });
}

void Playing::playFromStep(int level, const std::string& caption, Caller caller) {
    blaming(caller, [&] {
        const Walkthrough walkthrough = walkthroughOf(level);
        game.playFrom(walkthrough, findStep(walkthrough, caption, nextStep_.value_or(0)));
    });
}

void Playing::resume(Caller caller) {
    blaming(caller, [&] { game.resume(); });
}

Clip& Playing::clip(const std::string& target) {
    if (Clip* found = Target(target).best(handset().stage()))
        return *found;
    throw PlayFailure("there is no '" + target + "'");
}

} // namespace pellivant::inline scripting
