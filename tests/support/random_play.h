#pragma once

#include "support/item_ledger.h"
#include "support/playthrough.h"

#include <random>

namespace pellivant::inline scripting {

/// Throws `PlayFailure` if a drag has stuck or a held item's icon is not in the strip. For a game at rest.
void checkHandsFree(Handset& handset);

/// An erratic player. All that it does is lines of a script, so the transcript repeats any failure in `play`.
class RandomPlay {
public:
    RandomPlay(const LevelFacts& facts, const Walkthrough& walkthrough, const ItemLedger& ledger, unsigned seed);

    /// Starts at a step of the walkthrough. Throws `PlayFailure`, with the script, when something does not hold.
    void run(std::size_t step, int events);

private:
    void event();
    void followWalkthrough();
    void halfGesture();
    void goHome();
    void restart();
    void reenter();
    void restAndCheck();

    /// A refusal is no fault: much of what is tried at random cannot be done just then.
    bool attempt(const std::string& line);
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    std::string anyPoint();
    std::string anyArmed();
    std::string anyIcon();
    std::string anyPlace();

    const LevelFacts& facts_;
    const Walkthrough& walkthrough_;
    const ItemLedger& ledger_;
    std::mt19937 random_;
    Playthrough game_;
    Handset& handset_ = game_.handset();
    std::vector<std::string> ahead_; ///< the walkthrough's gestures still to come, last first
    bool releaseIgnored_ = false;
    Json lastRest_; ///< the record at the last check; null if a game was loaded or begun since
};

} // namespace pellivant::inline scripting
