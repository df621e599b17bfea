/*
 * Runs panels of four pegs, where a click slides a peg only if it is next in order. The count of
 * raised pegs changes when the slide ends, and the counts are then compared with the answer. The
 * lock is released as the solving slide begins and gives way once it is over.
 */
#include "level9/column_board.h"

#include "framework/level.h"
#include "framework/lock.h"

namespace pellivant::level9 {
namespace {

constexpr int columns = 4;
constexpr int emptyCell = 2;

class Board {
public:
    Board(Prop& prop, ColumnBoard rules)
        : prop_(prop), rules_(std::move(rules)),
          lock_(prop, {.gate = rules_.gate, .solved = rules_.solved, .opening = {.leadsTo = rules_.leadsTo}}),
          raised_(rules_.answer.size()) {
        lock_.whenWaiting([this] { arm(); });
    }

private:
    void arm() {
        for (std::size_t i = 0; i < raised_.size(); ++i) {
            for (int column = 1; column <= columns; ++column) {
                lock_.control(panel(i)[numbered("a", column)]).on(Event::click, [this, i, column] {
                    if (column == firstRaised(i))
                        slide(i, numbered("a", column), numbered("b", column), -1);
                });
                lock_.control(panel(i)[numbered("b", column)]).on(Event::click, [this, i, column] {
                    if (column == firstRaised(i) - 1)
                        slide(i, numbered("b", column), numbered("a", column), 1);
                });
            }
        }
    }

    Clip& panel(std::size_t index) const { return prop_.clip[numbered("m", index + 1)]; }
    // With none raised this is 5, so `b4` may go up and nothing can come down. With one raised it
    // is 4: `a4` may come down or `b3` go up. With four it is 1, and no column 0 is left to raise.
    int firstRaised(std::size_t index) const { return columns + 1 - raised_[index]; }

    void slide(std::size_t index, const std::string& fromCell, const std::string& toCell, int step) {
        Clip& from = panel(index)[fromCell];
        Clip& to = panel(index)[toCell];
        // Until the slide ends `raised_` is out of date, so a second click on this panel would be
        // judged by the old count.
        panel(index).holdInput(panel(index));
        // The slide that solves the board is recorded as it is made, not when the cell has got there.
        std::vector raised = raised_;
        raised[index] += step;
        if (raised == rules_.answer && lock_.gateHolds())
            lock_.release();
        from.tween({.seconds = 0.4, .to = to.position()}, [this, index, step, &from, &to, home = from.position()] {
            panel(index).releaseInput(panel(index));
            // The clips keep their cells: the moved one goes home and hands its frame over, which
            // has to happen before it shows the empty cell.
            from.moveTo(home);
            to.show(from.frame());
            from.show(emptyCell);
            raised_[index] += step;
            checkfun();
        });
    }

    /// Opens once every panel stands as the answer says.
    void checkfun() {
        if (raised_ == rules_.answer && lock_.gateHolds())
            lock_.giveWay();
    }

    Prop& prop_;
    // Stays above `lock_` and `raised_`, whose initialisers read it.
    ColumnBoard rules_;
    Lock lock_;
    std::vector<int> raised_;
};

} // namespace

void ColumnBoard::operator()(Prop& prop) const {
    prop.clip.attach<Board>(prop, *this);
}

} // namespace pellivant::level9
