#pragma once

#include "support/level_facts.h"
#include "support/playthrough.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace pellivant::inline scripting {

/// A tap or a drop of a walkthrough, with the record at rest before it and once it has settled.
struct Move {
    std::size_t step;
    std::size_t line;      ///< of the step
    int repeat;            ///< which one of a repeated tap, from 0
    std::size_t pressedOn; ///< the line of its press: `line`, or the `down` of a gesture that ends with `up`
    bool drops;            ///< it is a drag, or a gesture that ends with `up`
    Json before;
    Json after;
    int pageBefore; ///< the frame of the examine panel: 1 while it is closed
    int pageAfter;

    /// Whether it changes anything in the record but the clock, the resume frame and the icon pressed last.
    bool makesProgress() const;
    /// Whether it finishes the level.
    bool ends() const { return after.value("gameStatus", false); }
};

/// The application killed without warning at some moment of a move, launched again and continued.
class Interruptions {
public:
    /// `straightAfter` is as a script plays the move: a tap or drop and its settle, with no frame to spare.
    enum class Moment { straightAfter, oneFrameAfter, fourFramesAfter, overTheTarget };

    struct Tally {
        int kills = 0;
        int flagsLost = 0; ///< of those that the moves set
        std::vector<std::string> faults;
    };

    /// Plays the walkthrough once, to find its moves.
    Interruptions(const LevelFacts& facts, const Walkthrough& walkthrough);

    const std::vector<Move>& moves() const { return moves_; }

    /// After the kill, every flag that was set must still be set and the same items held; straight after a move, the
    /// whole record must have been kept and the level must come back on the screen that it showed. Then the game must
    /// come to the same record at the end of the step, going on from the move, or else from the top of its step.
    void interrupt(const Move& move, Moment moment, Tally& tally) const;

private:
    /// The game as it stands just before the move.
    void playUpTo(Playthrough& game, const Move& move) const;
    void act(Playthrough& game, const Move& move, Moment moment) const;
    void continueAfterKill(Playthrough& game) const;
    /// Compares the record after a kill with the one expected, and counts what was lost.
    void checkKept(const Move& move, Moment moment, const Json& found, const std::string& where, Tally& tally) const;
    /// The record on the disk must be the one that the move made, and the level must show the screen that it showed.
    void checkAllKept(const Move& move, const Json& stored, const std::string& shownBefore, Playthrough& game,
                      const std::string& where, Tally& tally) const;
    /// Goes on as a player would: opens the examine panel again on the page that it showed, and plays the step on.
    void goOn(Playthrough& game, const Move& move, Moment moment) const;
    /// The step's lines that are still to come after the moment.
    std::vector<Walkthrough::Line> rest(const Move& move, Moment moment) const;
    /// Throws `PlayFailure` unless the record is that of the uninterrupted game at the end of the step.
    void expectEndOfStep(Playthrough& game, std::size_t step) const;

    const LevelFacts& facts_;
    const Walkthrough& walkthrough_;
    std::vector<Move> moves_;
    std::vector<Json> starts_; ///< the record at the top of each step
    std::vector<Json> ends_;   ///< and at its end
};

std::ostream& operator<<(std::ostream& stream, Interruptions::Moment moment);

} // namespace pellivant::inline scripting
