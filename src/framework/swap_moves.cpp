// How the player chooses a move on a swap puzzle.

#include "framework/swap_board.h"

namespace pellivant::swap {
namespace {

// Holds nothing about a move in progress: the board's selection alone decides how the next tap is
// read, with 0 for none.
class ByTwoTaps : public Moves {
public:
    ByTwoTaps(Board& board, TwoTaps rules) : board_(board), rules_(std::move(rules)) {}

    void tapped(int number) override {
        const int selected = board_.selected();
        if (selected == 0) {
            // A tile with no partner to change places with stays unselected, so a first tap on it
            // does nothing.
            if (board_.partnerOf(number, rules_.nextArr) != 0)
                board_.select(number);
        } else if (rules_.nextArr(selected, number) && board_.mayEnter(number)) {
            board_.slide(selected, number);
        } else if (rules_.deselectsAfter) {
            // A second tap on the selected tile itself ends here too when nextArr comes from
            // inRows, as no tile is its own neighbour there.
            board_.dropSelection(*rules_.deselectsAfter);
            if (rules_.testsOnDeselecting)
                board_.checkFun();
        }
    }

private:
    Board& board_;
    TwoTaps rules_;
};

class ByOneTap : public Moves {
public:
    ByOneTap(Board& board, OneTap rules) : board_(board), rules_(std::move(rules)) {}

    void tapped(int number) override {
        // Selecting and sliding happen in one tap, so a tile that is still selected keeps further
        // taps from starting a second move.
        if (const int gap = board_.partnerOf(number, rules_.nextArr); gap != 0 && board_.selected() == 0) {
            board_.select(number);
            board_.slide(number, gap);
        }
    }

private:
    Board& board_;
    OneTap rules_;
};

class ByArrows : public Moves {
public:
    ByArrows(Board& board, Arrows rules) : board_(board), rules_(std::move(rules)) {}

    void tapped(int number) override { board_.select(number); }

    void arm() override {
        for (std::size_t arrow = 1; arrow <= rules_.names.size(); ++arrow)
            board_.lock().control(board_.clip()[rules_.names[arrow - 1]]).arm(Event::click, [this, arrow] {
                steer(static_cast<int>(arrow));
            });
    }

private:
    void steer(int arrow) {
        const int from = board_.selected();
        if (from == 0)
            return;
        // The rules may give no target, and the board may refuse the one given; in both cases the
        // tile stays selected for the next arrow.
        const std::optional<int> to = rules_.steer(from, arrow);
        if (to && board_.mayEnter(*to))
            board_.slide(from, *to, [this, to = *to] { board_.select(to); });
    }

    Board& board_;
    Arrows rules_;
};

std::unique_ptr<Moves> make(Board& board, const TwoTaps& rules) {
    return std::make_unique<ByTwoTaps>(board, rules);
}

std::unique_ptr<Moves> make(Board& board, const OneTap& rules) {
    return std::make_unique<ByOneTap>(board, rules);
}

std::unique_ptr<Moves> make(Board& board, const Arrows& rules) {
    return std::make_unique<ByArrows>(board, rules);
}

} // namespace

// std::visit picks the overload of make for the rules held, so a new kind of move needs its own
// make to compile.
std::unique_ptr<Moves> movesFor(Board& board, const std::variant<TwoTaps, OneTap, Arrows>& moves) {
    return std::visit([&board](const auto& rules) { return make(board, rules); }, moves);
}

} // namespace pellivant::swap
