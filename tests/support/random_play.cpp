#include "support/random_play.h"

#include "play/reach.h"

#include <algorithm>

namespace pellivant::inline scripting {
namespace {

constexpr int meanEventsBetweenChecks = 12;
constexpr double stripWidth = 82;

std::string spell(Point point) {
    return std::to_string(std::lround(point.x)) + "," + std::to_string(std::lround(point.y));
}

std::string iconName(int id) {
    return "pannals.content.md" + std::to_string(id);
}

bool inPlay(const Handset& handset) {
    return handset.level() && handset.level()->once && !handset.level()->gameStatus;
}

} // namespace

void checkHandsFree(Handset& handset) {
    if (const Clip* dragged = handset.stage().dragged())
        throw PlayFailure("'" + dragged->path() + "' sticks to the pointer");
    if (handset.stage().cursor() == Cursor::hidden)
        throw PlayFailure("the pointer stays hidden");
    if (!inPlay(handset))
        return;
    for (const int id : handset.items()) {
        const Clip* icon = handset.level()->clip().find(iconName(id));
        const double x = icon ? icon->toStage(Point{}).x : -1;
        if (!icon || !icon->shown() || x < 0 || x > stripWidth)
            throw PlayFailure("item " + std::to_string(id) + " is held, but its icon is not in the strip");
    }
}

RandomPlay::RandomPlay(const LevelFacts& facts, const Walkthrough& walkthrough, const ItemLedger& ledger, unsigned seed)
    : facts_(facts), walkthrough_(walkthrough), ledger_(ledger), random_(seed) {}

void RandomPlay::run(std::size_t step, int events) try {
    game_.playUntil(walkthrough_, step);
    for (std::size_t later = step; later < walkthrough_.steps.size(); ++later)
        for (const auto& line : walkthrough_.steps[later].lines)
            if (const std::string command = Words(line.text).take(""); command != "expect" && command != "pace")
                ahead_.push_back(line.text);
    std::ranges::reverse(ahead_);
    game_.play("key\npace manual"); // saved, so that an early restart does not end in a new game

    handset_.watch([this](Handset::Happening happening, const Action& deliver) {
        if (happening == Handset::Happening::release && facts_.ignoresHastyReleases)
            releaseIgnored_ = handset_.level() && handset_.level()->workingFields().at("abcdefgh") == true;
        deliver();
    });

    // Chance alone opens no lock. So play part of the step first, and let the trouble start in the middle of it.
    for (int lines = below(walkthrough_.steps[step].lines.size() + 1); lines > 0; --lines)
        followWalkthrough();
    for (; events > 0; --events) {
        event();
        if (!handset_.level() || handset_.slot() != facts_.slot)
            reenter();
        if (events == 1 || below(meanEventsBetweenChecks) == 0)
            restAndCheck();
    }
} catch (const PlayFailure& failure) {
    throw PlayFailure(failure.what() + ("\nTo see it again, give this to play --keep-going:\n" + game_.transcript()));
}

void RandomPlay::event() {
    const int roll = below(100);
    if (roll < 30) {
        attempt("tap " + anyArmed());
    } else if (roll < 35) {
        attempt("tap " + anyPoint());
    } else if (roll < 47) {
        const std::string from = below(4) == 0 ? anyArmed() : anyIcon();
        attempt("drag " + from + " " + anyPlace());
    } else if (roll < 59) {
        halfGesture();
    } else if (roll < 74) {
        attempt("frames " + std::to_string(1 + below(12)));
    } else if (roll < 80) {
        game_.play("settle");
    } else if (roll < 90) {
        followWalkthrough();
    } else if (roll < 92) {
        attempt("key");
    } else if (roll < 94) {
        game_.play("deactivate\nframes " + std::to_string(below(20)) + "\nactivate");
    } else if (roll < 96) {
        goHome();
    } else {
        restart();
    }
}

void RandomPlay::followWalkthrough() {
    if (ahead_.empty())
        return;
    // Repeated taps need time between them, but whatever the last one starts is left running.
    Words words = Words::ofLine(ahead_.back());
    ahead_.pop_back();
    const std::string command = words.take("");
    if (command == "tap" || command == "drag" || command == "down")
        attempt("settle");
    if (command != "tap") {
        attempt(command + " " + words.takeRest());
        return;
    }
    const std::string tap = "tap " + words.take("");
    for (int times = words.takeRepeats(); times > 0 && attempt(tap); --times)
        if (times > 1)
            attempt("settle");
}

void RandomPlay::halfGesture() {
    if (!handset_.pressed())
        attempt("down " + (below(2) == 0 ? anyIcon() : anyArmed()));
    else if (below(8) == 0)
        attempt("move -40,300"); // a mouse can leave the window with its button down
    else
        attempt(below(2) == 0 ? "up" : "move " + anyPlace());
}

void RandomPlay::goHome() {
    if (attempt("tap hm_btn") && attempt("frames " + std::to_string(below(10))))
        attempt("tap hmeyes_Btn");
}

/// Often without warning, whatever the finger is doing.
void RandomPlay::restart() {
    if (below(4) == 0)
        attempt("deactivate");
    game_.play("restart");
}

void RandomPlay::reenter() {
    if (handset_.slot() != facts_.slot) // gone on to the next level
        game_.play("restart");
    game_.play("open " + std::to_string(facts_.slot));
    // The last rest was on the disk, so the game that goes on from it must not give back what went before it.
    const bool continuing = isArmed(handset_, Target("loadbtn"));
    game_.play(continuing ? "continue" : "new");
    if (!continuing)
        lastRest_ = nullptr;
    restAndCheck();
}

void RandomPlay::restAndCheck() {
    if (handset_.pressed())
        attempt("up");
    game_.play("settle");
    if (releaseIgnored_)
        game_.play("up\nsettle");
    checkHandsFree(handset_);
    if (!inPlay(handset_) || handset_.slot() != facts_.slot) {
        lastRest_ = nullptr;
        return;
    }
    game_.play("frames 1");
    const Json record = handset_.level()->record();
    Json saved = game_.stored(facts_.store);
    for (const char* key : {"timeCnt", "score"}) // the clock's ticks go with the next write
        if (saved.contains(key))
            saved[key] = record[key];
    if (saved != record)
        throw PlayFailure("a frame after coming to rest, the record on the disk is not the game's: " + saved.dump());
    checkCounts(facts_, record);
    if (handset_.level()->clip()["panel"].frame() != 1) // closing it may be what hands an item over
        return;
    ledger_.checkNoneLost(record);
    if (!lastRest_.is_null())
        ledger_.checkNoneCameBack(lastRest_, record);
    lastRest_ = record;
}

bool RandomPlay::attempt(const std::string& line) {
    // There is only one finger.
    if (handset_.pressed() && (line.starts_with("tap") || line.starts_with("drag") || line.starts_with("down")))
        attempt("up");
    const Answer answer = game_.attempt(line);
    if (answer.kind == Answer::Kind::threw)
        throw PlayFailure(line + ": " + answer.text);
    if (!inPlay(handset_)) // stray taps may begin another game before the next rest
        lastRest_ = nullptr;
    return !answer.failed();
}

std::string RandomPlay::anyPoint() {
    return spell({1.0 * below(Screen().width), 1.0 * below(Screen().height)});
}

std::string RandomPlay::anyArmed() {
    const std::vector<Reach> armed = armedTargets(handset_, Search::quick);
    if (armed.empty())
        return anyPoint();
    // The shared buttons are always there, and would keep the game in its dialogs for much of the time.
    const Reach* chosen = &armed[below(armed.size())];
    if (const std::string& name = chosen->clip->name(); name == "hm_btn" || name == "mute_btn" || name == "walk_btn")
        chosen = &armed[below(armed.size())];
    return spell(chosen->at);
}

std::string RandomPlay::anyIcon() {
    const std::vector<int> held = handset_.items();
    return held.empty() ? anyArmed() : iconName(held[below(held.size())]);
}

/// Drop zones have no handlers, so this takes any of the level's clips that lie in the scene.
std::string RandomPlay::anyPlace() {
    std::vector<Point> places;
    if (handset_.level())
        for (const Clip* clip : everyClip(handset_.level()->clip()))
            if (const Point centre = clip->bounds().centre(); centre.x > stripWidth && stageRect.contains(centre))
                places.push_back(centre);
    return places.empty() || below(8) == 0 ? anyPoint() : spell(places[below(places.size())]);
}

} // namespace pellivant::inline scripting
