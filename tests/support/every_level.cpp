/*
 * Plays a level through its written walkthrough and checks what must hold for any level: that it
 * can be won, that its save record is sound, and that its targets and lock signs serve a player.
 * The fixture supplies the facts, the walkthrough and a game, which a test brings to some step and
 * then plays on, restarts or feeds a damaged record. Kills and random events are left to
 * Interruptions and RandomPlay, which work from the same facts and walkthrough.
 */
#include "support/every_level.h"

#include "play/reach.h"
#include "support/framework_keys.h"
#include "support/interruptions.h"
#include "support/lock_signs.h"
#include "support/random_play.h"

#include <array>
#include <cstdlib>
#include <iostream>
#include <set>

namespace pellivant::inline scripting {

// Naming a level in a test's title is also what links this file into the level's test program.
std::ostream& operator<<(std::ostream& stream, const LevelFacts& facts) {
    return stream << "level" << facts.number;
}

namespace {

// Only an unset variable gives the fallback. One that is set, even to nothing, goes through
// parseInteger, and its value is taken without asking whether it parsed.
int fromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? parseInteger(text).value() : otherwise;
}

TEST_P(EveryLevel, WalkthroughWins) {
    EXPECT_EQ(walkthrough.slot, facts.slot);
    game.playUntil(walkthrough, 0);
    game.playFrom(walkthrough, 0);
    EXPECT_EQ(stored(facts.store), nullptr) << "a finished game is not kept";
}

TEST_P(EveryLevel, WalkthroughWinsWithARestartBeforeEveryStep) {
    game.playUntil(walkthrough, 0);
    for (const Walkthrough::Step& step : walkthrough.steps) {
        SCOPED_TRACE(step.caption);
        // Frame 1 is the closed examine panel. A restart brings the panel back closed, so a step
        // that began with it open could not go on after resume().
        play("expect frame panel 1");
        resume();
        checkHandsFree(handset());
        checkCounts(facts, handset().level()->record());
        game.play(walkthrough, step.lines);
    }
    play("expect label finalpages");
}

TEST_P(EveryLevel, WalkthroughWinsOnOddScreens) {
    for (const Screen screen : {Screen{801, 613}, Screen{2337, 1080}}) {
        Playthrough stretched(screen);
        stretched.playUntil(walkthrough, 0);
        stretched.playFrom(walkthrough, 0);
    }
}

TEST_P(EveryLevel, RecordHasExactlyItsKeys) {
    // The last step is left out because a won level keeps no record. There must be at least one
    // step, as the size is unsigned and 0 - 1 would wrap round.
    game.playUntil(walkthrough, walkthrough.steps.size() - 1);
    play("key");
    const Json record = stored(facts.store);
    // This check is fatal because the loop below moves the iterator on once for each of the 26
    // framework keys without looking for the end.
    ASSERT_EQ(record.size(), facts.keys);
    auto entry = record.begin();
    for (const std::string_view key : frameworkKeys)
        EXPECT_EQ((entry++).key(), key);
    EXPECT_EQ(record, handset().level()->record());
}

/// The share of the clip on which a tap is swallowed by something that lies over it and does nothing.
double deadShare(const Clip& clip) {
    // The box is sampled at the middles of an 8 by 8 grid. For i = 10, row is 1 and column is 2,
    // so the point lies 2.5 / 8 across and 1.5 / 8 down.
    constexpr int samples = 8;
    const Rect box = clip.bounds();
    double covered = 0;
    double dead = 0;
    for (int i = 0; i < samples * samples; ++i) {
        const auto [row, column] = std::div(i, samples);
        const Point at{box.x + box.width * (column + 0.5) / samples, box.y + box.height * (row + 0.5) / samples};
        if (!clip.covers(at) || !stageRect.contains(at))
            continue;
        // Climbs from the clip picked at the point to the nearest one with a pointer handler, or
        // to the panel. Any handler will do, not just the target's own, so a point is dead only if
        // the climb runs out of parents.
        const Clip* reached = clip.stage().pick(at);
        while (reached && !reached->hasPointerHandler() && reached->name() != "panel")
            reached = reached->parent();
        ++covered;
        dead += reached ? 0 : 1;
    }
    // With no point covered this is 0 / 1, so a clip wholly off the stage counts as free.
    return dead / std::max(covered, 1.0);
}

// A script finds whatever corner of a target is free, but a player aims at its middle.
TEST_P(EveryLevel, TargetsAreLargeAndFreeEnoughForAFinger) {
    constexpr double mostDead = 0.5; // an item may well lie partly behind the front of its box
    std::set<std::string> covered;
    constexpr double smallest = 43.5; // 44, less what baking rounds away
    std::set<std::string> tooSmall;
    game.playUntil(walkthrough, 0);
    for (const Walkthrough::Step& step : walkthrough.steps) {
        for (const Walkthrough::Line& line : step.lines) {
            game.play(walkthrough, {line});
            if (handset().stage().busy()) // things grow and shrink as they move
                continue;
            for (const Reach& target : armedTargets(handset(), Search::thorough)) {
                if (deadShare(*target.clip) > mostDead)
                    covered.insert(nameOf(handset(), target) + " on " + handset().label());
                const Rect box = target.clip->bounds();
                const auto excuses = [&](const std::string& name) { return Target(name).names(*target.clip); };
                // The shorter side decides: 60 x 43.4 is too small and is reported as 60 x 43,
                // while 44 x 43.5 passes. The level's smallTargets are excused from this check,
                // but not from the one for cover.
                if (std::min(box.width, box.height) < smallest && std::ranges::none_of(facts.smallTargets, excuses))
                    tooSmall.insert(nameOf(handset(), target) + " (" + std::to_string(std::lround(box.width)) + " x " +
                                    std::to_string(std::lround(box.height)) + ")");
            }
        }
    }
    EXPECT_TRUE(tooSmall.empty()) << Json(tooSmall).dump(1);
    EXPECT_TRUE(covered.empty()) << Json(covered).dump(1);
}

// A lock that takes no answer yet must say so, or a player who knows the answer doubts sound reasoning.
TEST_P(EveryLevel, EveryGatedLockShowsWhetherItsClueHasBeenSeen) {
    std::set<std::string> unsigned_;
    std::set<std::string> wrong;
    // Counts the signs looked at, right or wrong, so that the test cannot pass by meeting none. A
    // level must show at least one.
    int signs = 0;
    game.playUntil(walkthrough, 0);
    for (const Walkthrough::Step& step : walkthrough.steps) {
        for (const Walkthrough::Line& line : step.lines) {
            game.play(walkthrough, {line});
            if (handset().stage().busy())
                continue;
            const std::string label = handset().label();
            if (std::ranges::count(facts.itemGatedLocks, label) != 0)
                continue;
            for (const LockSign& gated : lockSigns(handset().level())) {
                // Frame 0 is a lock with no sign, 1 an unlit sign and 2 a lit one. A declared lock
                // with no sign is accepted once its clue has been seen. In the last condition
                // ++signs is always true; it must stay between the test for frame 0 and the
                // comparison, so that it counts correct signs too.
                const std::string lock = label + " " + gated.lock;
                // Undeclared, it is missed even where the walkthrough comes to it only after its clue.
                if (!gated.declared || (gated.frame == 0 && !gated.seen))
                    unsigned_.insert(lock);
                else if (gated.frame != 0 && ++signs && gated.frame != (gated.seen ? 2 : 1))
                    wrong.insert(lock +
                                 (gated.seen ? " is unlit once its clue is seen" : " is lit before its clue is seen"));
            }
        }
    }
    EXPECT_GT(signs, 0) << "no sign was seen at all";
    EXPECT_TRUE(unsigned_.empty()) << "without a sign: " << Json(unsigned_).dump(1);
    EXPECT_TRUE(wrong.empty()) << Json(wrong).dump(1);
}

/// Walks down and left, closing the panel if something has opened it. Some last screens end the level by themselves.
void walkToFirstRoom(Playthrough& game) {
    constexpr int mostArrows = 12;
    // The label is read before each arrow, so the walk has to arrive within eleven of the twelve.
    for (int arrows = 0; arrows < mostArrows; ++arrows) {
        const std::string label = game.handset().label();
        if (label == levelFrame::firstRoom || label == levelFrame::finalPage)
            return;
        checkHandsFree(game.handset());
        // One arrow a turn: left is tried only when down is refused, and right only when both are.
        // Right goes through play, so a screen that refuses all three throws.
        if (game.attempt("tap Down_btn").failed() && game.attempt("tap Left_btn").failed())
            game.play("tap Right_btn");
    }
    throw PlayFailure("the arrows do not lead out of " + game.handset().label());
}

std::vector<std::string> damagedCopiesOf(const Json& record, int frames) {
    const std::string text = record.dump();
    std::vector<std::string> copies{"", "[4]", "{}", R"({"lastFrame":4})", text.substr(0, text.size() / 2)};
    const Json junk = Json::parse(R"([null, true, "4", -7, 2.5, 99, 1e300, 18446744073709551615, [[], "x", -1], {}])");
    for (const Json& value : junk) {
        // Each junk value makes two copies: one with only lastFrame spoilt and one with everything
        // else spoilt, so that a bad frame cannot hide what the other fields do.
        Json copy = record;
        copy["lastFrame"] = value;
        copies.push_back(copy.dump());
        for (Json& other : copy)
            other = value;
        copy["lastFrame"] = record["lastFrame"];
        copies.push_back(copy.dump());
    }
    Json copy = record;
    for (int frame = 0; frame <= frames + 1; ++frame) {
        copy["lastFrame"] = frame;
        copies.push_back(copy.dump());
    }
    copy = record;
    for (int id = -1; id < 100; ++id)
        copy["array"].push_back(id);
    copies.push_back(copy.dump());
    return copies;
}

TEST_P(EveryLevel, DamagedRecordsNeitherCrashNorStrand) {
    game.playUntil(walkthrough, walkthrough.steps.size() / 2);
    play("key");
    for (const std::string& bytes : damagedCopiesOf(stored(facts.store), handset().level()->clip().length())) {
        try {
            game.plant(facts.store, bytes);
            game.play("open " + std::to_string(facts.slot));
            game.play(isArmed(handset(), Target("loadbtn")) ? "continue" : "new");
            walkToFirstRoom(game);
            checkHandsFree(handset());
            game.play("wait 2000\nkey");
        } catch (const PlayFailure& failure) {
            FAIL() << failure.what() << "\nwith the record " << bytes;
        }
    }
}

TEST_P(EveryLevel, ImpossibleItemsAndCountsLeaveItWinnable) {
    for (std::size_t step = 0; step < walkthrough.steps.size(); step += 4) {
        Playthrough damaged;
        damaged.playUntil(walkthrough, step);
        damaged.play("key");
        Json record = damaged.stored(facts.store);
        // Loops over a copy, since push_back on the list being walked would invalidate its
        // iterators.
        for (const Json& id : Json(record["array"]))
            record["array"].push_back(id);
        for (const int id : {0, -3, 1000})
            record["array"].push_back(id);
        // The steps go up in fours, so steps 0, 8 and 16 get -5 and steps 4 and 12 get 99.
        for (const CountedFacts& item : facts.counted)
            record[item.counter] = step % 8 == 0 ? -5 : 99;
        damaged.plant(facts.store, record.dump());
        damaged.play("open " + std::to_string(facts.slot) + "\ncontinue");
        checkCounts(facts, damaged.handset().level()->record());
        damaged.playFrom(walkthrough, step);
    }
}

// With PELLIVANT_EVERY_KILL=1, at every moment of every tap and drop; otherwise at one of them, for the moves that
// change the record.
TEST_P(EveryLevel, AKillAfterAnyMoveLosesNothing) {
    using enum Interruptions::Moment;
    const bool everyKill = fromEnvironment("PELLIVANT_EVERY_KILL", 0) != 0;
    const Interruptions interruptions(facts, walkthrough);
    Interruptions::Tally tally;
    int progress = 0;
    for (const Move& move : interruptions.moves()) {
        if (everyKill) {
            for (const Interruptions::Moment moment : {straightAfter, oneFrameAfter, fourFramesAfter, overTheTarget})
                interruptions.interrupt(move, moment, tally);
        } else if (move.makesProgress()) {
            // Only moves that make progress advance the counter, so the three moments take turns:
            // the first such move is killed straight after it, the second a frame later, the third
            // four frames later, the fourth straight after again.
            constexpr std::array soon{straightAfter, oneFrameAfter, fourFramesAfter};
            interruptions.interrupt(move, soon.at(progress++ % soon.size()), tally);
            interruptions.interrupt(move, overTheTarget, tally);
        }
    }
    std::cout << facts << ": " << tally.kills << " kills, " << tally.flagsLost << " flags lost, " << tally.faults.size()
              << " faults\n";
    std::string faults;
    for (const std::string& fault : tally.faults)
        faults += fault + "\n";
    EXPECT_TRUE(tally.faults.empty()) << faults;
}

TEST_P(EveryLevel, RandomPlayBreaksNothing) {
    constexpr int eventsInARound = 60; // any longer, and little is left of the step that it started from
    const int steps = static_cast<int>(walkthrough.steps.size());
    // By default 3000 / 60 gives 50 rounds, so each of 20 steps is a starting point two or three
    // times. With 70 steps there are 70 rounds, one for each.
    const int rounds = std::max(steps, fromEnvironment("PELLIVANT_RANDOM_EVENTS", 3000) / eventsInARound);
    std::mt19937 seeds(fromEnvironment("PELLIVANT_RANDOM_SEED", 1));
    const ItemLedger ledger(facts, walkthrough);
    for (int round = 0; round < rounds; ++round)
        RandomPlay(facts, walkthrough, ledger, seeds()).run(round % steps, eventsInARound);
}

} // namespace
} // namespace pellivant::inline scripting
