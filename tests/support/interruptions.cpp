/*
 * Kills a game around chosen moves and checks that what the player did survives. The constructor
 * plays the walkthrough once and keeps the record at both ends of each step and around each tap,
 * drag and release. For one move, interrupt() plants the record of the step's start, replays up to
 * the move, makes it, restarts, and compares what came back with those records. It then finishes
 * the step, if need be once more from its beginning. Faults go into the caller's tally rather than
 * being thrown, so one broken move does not stop the others.
 */
#include "support/interruptions.h"

#include "play/finger.h"
#include "play/words.h"
#include "support/framework_keys.h"

#include <algorithm>
#include <ostream>

namespace pellivant::inline scripting {
namespace {

// Throws rather than reading through a null level, so that interrupt() can note the failure and
// the caller can go on.
Json recordOf(Playthrough& game) {
    if (!game.handset().level())
        throw PlayFailure("no level is running");
    return game.handset().level()->record();
}

/// The frame of the examine panel; 1 while it is closed, and on pages that have no panel.
int pageOf(Playthrough& game) {
    const Clip* panel = game.handset().level() ? game.handset().level()->clip().find("panel") : nullptr;
    return panel ? panel->frame() : 1;
}

bool isFrameworkKey(const std::string& key) {
    return std::ranges::find(frameworkKeys, key) != frameworkKeys.end();
}

/// The keys whose values differ, but for the clock's and `ans`, which the next press of an icon sets before any use.
std::vector<std::string> differences(const Json& expected, const Json& found) {
    // The comparison runs one way: a key that only `found` has is passed over, and one that it
    // lacks reads as null. Lists must match in order as well.
    std::vector<std::string> keys;
    for (const auto& [key, value] : expected.items())
        if (key != "timeCnt" && key != "score" && key != "ans" && found.value(key, Json()) != value)
            keys.push_back(key + " is " + found.value(key, Json()).dump() + ", not " + value.dump());
    return keys;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

struct Gesture {
    std::string command;
    std::string target;
    std::string destination; ///< of a drag
    int repeats = 1;
};

// The line "tap X x3" gives the target X and 3 repeats. Commands other than tap and drag keep only
// their first word, with one repeat.
Gesture gestureOf(const Walkthrough::Line& line) {
    Words words = Words::ofLine(line.text);
    Gesture gesture{.command = words.empty() ? "" : words.take("")};
    if (gesture.command == "tap") {
        gesture.target = words.take("");
        gesture.repeats = words.takeRepeats();
    } else if (gesture.command == "drag") {
        gesture.target = words.take("");
        gesture.destination = words.take("");
    }
    return gesture;
}

} // namespace

// Each difference begins with its key and a space, so the prefixes match whole keys. A move that
// changes only lastFrame, such as a walk to another screen, is no progress.
bool Move::makesProgress() const {
    return std::ranges::any_of(differences(before, after), [](const std::string& difference) {
        return !difference.starts_with("lastFrame ") && !difference.starts_with("ans ");
    });
}

std::ostream& operator<<(std::ostream& stream, Interruptions::Moment moment) {
    switch (moment) {
    case Interruptions::Moment::straightAfter:
        return stream << "straight after it";
    case Interruptions::Moment::oneFrameAfter:
        return stream << "a frame after it";
    case Interruptions::Moment::fourFramesAfter:
        return stream << "four frames after it";
    case Interruptions::Moment::overTheTarget:
        return stream << "with the item over its target";
    }
    return stream;
}

Interruptions::Interruptions(const LevelFacts& facts, const Walkthrough& walkthrough)
    : facts_(facts), walkthrough_(walkthrough) {
    Playthrough game;
    game.play(walkthrough, walkthrough.opening);
    for (std::size_t step = 0; step < walkthrough.steps.size(); ++step) {
        starts_.push_back(recordOf(game));
        const std::vector<Walkthrough::Line>& lines = walkthrough.steps[step].lines;
        // The line of the latest down, so that a kill before the up can start again from the
        // press. It is reset for each step, so a press and its release must lie in the same one.
        std::size_t pressedOn = 0;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const Walkthrough::Line& line = lines[index];
            const Gesture gesture = gestureOf(line);
            if (gesture.command == "down")
                pressedOn = index;
            if (gesture.command != "tap" && gesture.command != "drag" && gesture.command != "up") {
                game.play(walkthrough, {line});
                continue;
            }
            // A tap line with x3 gives three moves, each with its own records. The braces below
            // read the record and page before the move is played; `after` and `pageAfter` can only
            // be filled in once it has been.
            for (int repeat = 0; repeat < gesture.repeats; ++repeat) {
                Move move{step,
                          index,
                          repeat,
                          gesture.command == "up" ? pressedOn : index,
                          gesture.command != "tap",
                          recordOf(game),
                          {},
                          pageOf(game),
                          1};
                game.play(walkthrough, {{line.number, gesture.command == "tap" ? "tap " + gesture.target : line.text}});
                move.after = recordOf(game);
                move.pageAfter = pageOf(game);
                moves_.push_back(std::move(move));
            }
        }
        ends_.push_back(recordOf(game));
    }
}

void Interruptions::interrupt(const Move& move, Moment moment, Tally& tally) const {
    // Once the move that ends the level has settled, there is no game left to keep.
    if ((moment == Moment::overTheTarget && !move.drops) || (moment == Moment::straightAfter && move.ends()))
        return;
    ++tally.kills;
    const Walkthrough::Line& line = walkthrough_.steps[move.step].lines[move.line];
    std::ostringstream where;
    where << walkthrough_.cite(line) << (move.repeat > 0 ? " (tap " + std::to_string(move.repeat + 1) + ")" : "")
          << ", killed " << moment << ": ";

    Playthrough game;
    Json kept;
    std::string shownBefore;
    try {
        playUpTo(game, move);
        act(game, move, moment);
        shownBefore = game.handset().label();
        game.play("restart");
        kept = game.stored(facts_.store);
        continueAfterKill(game);
    } catch (const PlayFailure& failure) {
        // The game did not get as far as a comparison, so every flag that the move had newly set
        // counts as lost.
        tally.flagsLost += static_cast<int>(std::ranges::count_if(move.after.items(), [&](const auto& entry) {
            return entry.value() == true && move.before.value(entry.key(), Json()) != true;
        }));
        tally.faults.push_back(where.str() + failure.what());
        return;
    }
    if (!move.ends()) { // the final page puts the record back to its start
        // Straight after, the move has settled and the record must match in full. At the other
        // moments it may still be under way, so checkKept allows for what the step brings later.
        if (moment == Moment::straightAfter)
            checkAllKept(move, kept, shownBefore, game, where.str(), tally);
        else
            checkKept(move, moment, recordOf(game), where.str(), tally);
    }

    try {
        goOn(game, move, moment);
        expectEndOfStep(game, move.step);
    } catch (const PlayFailure& goingOn) {
        // Whatever the record does not hold, such as dials on their way to the answer, the player does again, from
        // where the step began.
        try {
            Playthrough again;
            // Puts the player back on the step's first screen but keeps all else that was saved.
            if (kept.is_object())
                kept["lastFrame"] = starts_[move.step]["lastFrame"];
            again.plant(facts_.store, kept.dump());
            continueAfterKill(again);
            // Refusals are ignored, since a line whose work is already in the record may not be
            // possible twice. Only the state at the end of the step decides.
            for (const Walkthrough::Line& each : walkthrough_.steps[move.step].lines)
                again.attempt(each.text);
            expectEndOfStep(again, move.step);
        } catch (const PlayFailure& fromTheTop) {
            tally.faults.push_back(where.str() + "the step can no longer be finished. Going on: " + goingOn.what() +
                                   ". From the top of the step: " + fromTheTop.what());
        }
    }
}

void Interruptions::checkKept(const Move& move, Moment moment, const Json& found, const std::string& where,
                              Tally& tally) const {
    // With the item still over its target the drop has not happened, so the record is held to what
    // it was before.
    const Json& expected = moment == Moment::overTheTarget ? move.before : move.after;
    // What comes sooner than in the uninterrupted game, such as a box that joins the strip as soon as something lies
    // in it rather than when the panel closes, must still be what the step would give.
    const Json& atEnd = ends_[move.step];
    const auto heldOrToCome = [&](const Json& id) {
        return std::ranges::find(expected["array"], id) != expected["array"].end() ||
               std::ranges::find(atEnd["array"], id) != atEnd["array"].end();
    };
    std::vector<std::string> lost;
    std::vector<std::string> changed;
    for (const auto& [key, value] : expected.items()) {
        const Json now = found.value(key, Json());
        // The order of items does not matter here. With 3 and 5 expected and 8 still to come in
        // the step, 5, 3, 8 passes; 3, 8 has lost one and 3, 5, 9 has a stranger, so both fail.
        const bool sameItems =
            key != "array" ||
            (std::ranges::all_of(found["array"], heldOrToCome) &&
             std::ranges::all_of(value, [&](const Json& id) { return std::ranges::find(now, id) != now.end(); }));
        // A count may already stand at the step's end value, but not in between: with 1 expected
        // and 3 at the end, 1 and 3 pass and 2 fails. Numbers under framework keys are not
        // compared.
        const bool sameCount =
            isFrameworkKey(key) || !value.is_number() || now == value || now == atEnd.value(key, Json());
        if (value == true && now != true)
            lost.push_back(key);
        else if (!sameItems || !sameCount)
            changed.push_back(key + " is " + now.dump() + ", not " + value.dump());
    }
    // A flag that was true before the move is still a fault when lost, but it is not added to this
    // count.
    tally.flagsLost += static_cast<int>(
        std::ranges::count_if(lost, [&](const std::string& flag) { return move.before.value(flag, Json()) != true; }));
    if (!lost.empty())
        tally.faults.push_back(where + "lost " + joined(lost));
    if (!changed.empty())
        tally.faults.push_back(where + joined(changed));
}

void Interruptions::checkAllKept(const Move& move, const Json& stored, const std::string& shownBefore,
                                 Playthrough& game, const std::string& where, Tally& tally) const {
    // With no record stored, an empty object makes each expected key read as null and so be
    // reported.
    const Json found = stored.is_object() ? stored : Json::object();
    tally.flagsLost += static_cast<int>(std::ranges::count_if(move.after.items(), [&](const auto& entry) {
        return entry.value() == true && found.value(entry.key(), Json()) != true &&
               move.before.value(entry.key(), Json()) != true;
    }));
    if (const std::vector<std::string> kept = differences(move.after, found); !kept.empty())
        tally.faults.push_back(where + "the record kept has " + joined(kept));
    if (const std::string shown = game.handset().label(); shown != shownBefore)
        tally.faults.push_back(where + "the level comes back on " + shown + ", not " + shownBefore);
}

void Interruptions::goOn(Playthrough& game, const Move& move, Moment moment) const {
    // The panel is closed after a kill, so the item that opens this page must be found before the
    // rest of the step can be played. Each held item is tapped in turn, and a wrong page is closed
    // before the next.
    if (const int page = moment == Moment::overTheTarget ? move.pageBefore : move.pageAfter; page != 1) {
        bool opened = false;
        for (const int id : game.handset().items()) {
            if (opened || game.attempt("tap md" + std::to_string(id)).failed())
                continue;
            const int shown = pageOf(game);
            opened = shown == page;
            if (!opened && shown != 1)
                game.attempt("tap panel.btn");
        }
        if (!opened)
            throw PlayFailure("no item opens the examine panel on its page " + std::to_string(page) + " again");
    }
    game.play(walkthrough_, rest(move, moment));
}

void Interruptions::playUpTo(Playthrough& game, const Move& move) const {
    const std::vector<Walkthrough::Line>& lines = walkthrough_.steps[move.step].lines;
    game.plant(facts_.store, starts_[move.step].dump());
    continueAfterKill(game);
    game.play(walkthrough_, {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(move.line)});
    const Walkthrough::Line& line = lines[move.line];
    // For the third tap of a line, repeat is 2, so two taps are played here and act() makes the
    // third.
    for (int repeat = 0; repeat < move.repeat; ++repeat)
        game.play(walkthrough_, {{line.number, "tap " + gestureOf(line).target}});
}

void Interruptions::act(Playthrough& game, const Move& move, Moment moment) const {
    const Walkthrough::Line& line = walkthrough_.steps[move.step].lines[move.line];
    const Gesture gesture = gestureOf(line);
    if (moment == Moment::straightAfter) {
        game.play(walkthrough_, {{line.number, gesture.command == "tap" ? "tap " + gesture.target : line.text}});
        return;
    }
    if (gesture.command == "tap") {
        // Press and release stand in for a tap, which would let the move settle before the frames
        // below are counted.
        game.play("down " + gesture.target + "\nup");
    } else if (gesture.command == "up") {
        game.play(moment == Moment::overTheTarget ? "frames 1" : "up"); // the finger rests there for a moment
    } else if (moment != Moment::overTheTarget) {
        game.play("pace manual\ndrag " + gesture.target + " " + gesture.destination + "\npace auto");
    } else {
        try {
            Finger(game.handset()).carry(Target(gesture.target), Target(gesture.destination));
        } catch (const Refusal& refusal) {
            throw PlayFailure(refusal.what());
        }
    }
    if (moment == Moment::oneFrameAfter)
        game.play("frames 1");
    else if (moment == Moment::fourFramesAfter)
        game.play("frames 4");
}

void Interruptions::continueAfterKill(Playthrough& game) const {
    game.play("open " + std::to_string(facts_.slot) + "\ncontinue");
}

std::vector<Walkthrough::Line> Interruptions::rest(const Move& move, Moment moment) const {
    const std::vector<Walkthrough::Line>& lines = walkthrough_.steps[move.step].lines;
    std::vector<Walkthrough::Line> rest;
    std::size_t from = move.line + 1;
    if (moment == Moment::overTheTarget) {
        // The item was not dropped, so it must be picked up again: from the down line for an up,
        // or from the same line for a drag.
        from = move.pressedOn;
    } else if (const Gesture gesture = gestureOf(lines[move.line]); move.repeat + 1 < gesture.repeats) {
        // For the second tap of a line with x5, repeat is 1 and 5 - 1 - 1 = 3 taps are left, so
        // the new line ends in x3.
        const int left = gesture.repeats - move.repeat - 1;
        rest.push_back({lines[move.line].number, "tap " + gesture.target + " x" + std::to_string(left)});
    }
    rest.insert(rest.end(), lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end());
    return rest;
}

void Interruptions::expectEndOfStep(Playthrough& game, std::size_t step) const {
    // Thrown rather than tallied, because interrupt() tries the step from the top before it calls
    // this a fault.
    if (const std::vector<std::string> keys = differences(ends_[step], recordOf(game)); !keys.empty())
        throw PlayFailure("at the end of the step, " + joined(keys));
}

} // namespace pellivant::inline scripting
