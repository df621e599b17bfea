/*
 * Runs a swap puzzle from tap to opening. A tap goes to the pictures and then to the moves, which
 * may select a tile or start a slide. A slide swaps the faces at once, animates the pictures with
 * input held, and at rest tests the board again to open the lock.
 */
#include "framework/swap_board.h"

#include "framework/level.h"

namespace pellivant::swap {

// The pictures and moves are built last because they are made from the rules, the faces and the
// board itself.
Board::Board(Prop& prop, SwapPuzzle rules)
    : prop_(prop), rules_(std::move(rules)),
      lock_(prop, {.gate = rules_.gate,
                   .solved = rules_.solved,
                   .opening = rules_.opening,
                   .pause = rules_.opensAfter == 0 ? std::nullopt : std::optional(rules_.opensAfter),
                   .then = rules_.then}),
      faces_(rules_.frmArr), pictures_(picturesFor(prop, rules_, faces_)), moves_(movesFor(*this, rules_.moves)) {
    lock_.whenWaiting([this] { MoveFun1(); });
    // The faces start from `frmArr` each time, so a board already solved is shown from `crctArr`
    // instead.
    prop.always([this] { pictures_->show(rules_.solved.isSet() ? rules_.crctArr : faces_); });
}

void Board::MoveFun1() {
    for (int n = 1; n <= tiles(); ++n)
        lock_.control(pictures_->place(n)).arm(Event::click, [this, n] { fun1(n); });
    moves_->arm();
}

void Board::fun1(int number) {
    pictures_->tapped(number);
    moves_->tapped(number);
}

// The lowest-numbered place that qualifies wins. An empty place has no tile to move, so it gets 0.
int Board::partnerOf(int number, const Neighbours& neighbours) const {
    for (int other = 1; other <= tiles() && !isEmpty(number); ++other)
        if (neighbours(number, other) && mayEnter(other))
            return other;
    return 0;
}

void Board::select(int number) {
    // Otherwise a pending timer could put out the glow of a tile that is selected again.
    endFading();
    if (temp != 0)
        pictures_->showing(temp).setGlow({});
    temp = number;
    pictures_->showing(number).setGlow(rules_.glow);
}

// Needs a selected tile. The selection is gone at once, so the next tap starts afresh while the
// old glow lingers.
void Board::dropSelection(Milliseconds fading) {
    fading_ = pictures_->showing(std::exchange(temp, 0));
    deselection_ = prop_.clip.after(fading, [this] { endFading(); });
}

void Board::endFading() {
    prop_.clip.stage().clear(std::exchange(deselection_, 0));
    if (fading_)
        fading_->setGlow({});
    fading_ = {};
}

Clip& Board::inputHeld() const {
    return rules_.slideHoldsOnlyTheBoard ? prop_.clip : prop_.level.clip();
}

void Board::slide(int first, int second, Action atRest) {
    endFading();
    inputHeld().holdInput(prop_.clip);
    const Point firstHome = pictures_->home(first);
    const Point secondHome = pictures_->home(second);
    Clip& moving = pictures_->showing(first);
    if (!isEmpty(second)) {
        Clip& other = pictures_->showing(second);
        other.setGlow(rules_.glow);
        other.tween({.seconds = rules_.slideSeconds, .to = firstHome});
    }
    // The board changes at once and its pictures follow, so the move that solves it is recorded as it is made.
    std::swap(faces_[first - 1], faces_[second - 1]);
    if (solved())
        lock_.release();
    // Both tweens last equally long, so the end of this one ends the slide for both.
    moving.tween({.seconds = rules_.slideSeconds, .to = secondHome}, [=, this] {
        pictures_->slid(first, firstHome, second, secondHome);
        endFun(first, second, atRest);
    });
}

void Board::endFun(int first, int second, const Action& atRest) {
    pictures_->show(faces_);
    pictures_->showing(first).setGlow({});
    pictures_->showing(second).setGlow({});
    // Cleared before `atRest` runs, so that a selection made there survives. Input is still held
    // at that point.
    temp = 0;
    if (atRest)
        atRest();
    inputHeld().releaseInput(prop_.clip);
    checkFun();
}

// A 0 in `crctArr` accepts any face: {1, 2, 0} is met by {1, 2, 5}. The lock's gate must hold as
// well.
bool Board::solved() const {
    for (int n = 1; n <= tiles(); ++n)
        if (rules_.crctArr[n - 1] != 0 && faces_[n - 1] != rules_.crctArr[n - 1])
            return false;
    return lock_.gateHolds();
}

void Board::checkFun() {
    if (solved())
        lock_.giveWay();
}

} // namespace pellivant::swap
