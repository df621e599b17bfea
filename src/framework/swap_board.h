#pragma once
// The live board of a `SwapPuzzle`, and the two parts that it leaves to the puzzle: how a move is chosen and how the
// pictures follow. Only the swap puzzle's own files include this.

#include "framework/lock.h"
#include "framework/swap_puzzle.h"

#include <memory>

namespace pellivant::swap {

class Board;

/// Turns the player's taps into moves.
class Moves {
public:
    virtual ~Moves() = default;
    /// A tap on the tile.
    virtual void tapped(int number) = 0;
    /// Arms whatever else the player works the board by.
    virtual void arm() {}
};

/// Makes the pictures show the faces.
class Pictures {
public:
    virtual ~Pictures() = default;
    /// What takes the taps for a place.
    virtual Clip& place(int number) const = 0;
    /// What shows the face of a place, and so glows and slides.
    virtual Clip& showing(int number) const = 0;
    /// Where that stands when nothing moves.
    virtual Point home(int number) const = 0;
    /// Wherever the board is in view, a room copy included.
    virtual void show(const std::vector<int>& faces) = 0;
    /// The two have slid past each other.
    virtual void slid(int /*first*/, Point /*firstHome*/, int /*second*/, Point /*secondHome*/) {}
    virtual void tapped(int /*number*/) {}
};

std::unique_ptr<Moves> movesFor(Board& board, const std::variant<TwoTaps, OneTap, Arrows>& moves);
std::unique_ptr<Pictures> picturesFor(const Prop& prop, const SwapPuzzle& rules, const std::vector<int>& faces);

/// The faces, the selection, the slides and the lock, which every swap puzzle has alike.
class Board {
public:
    Board(Prop& prop, SwapPuzzle rules);

    Clip& clip() const { return prop_.clip; }
    Lock& lock() { return lock_; }
    int tiles() const { return static_cast<int>(faces_.size()); }
    bool isEmpty(int number) const { return faces_[number - 1] == rules_.emptyFace; }
    /// Whether a tile may move onto this place: one of the board, and on a board with gaps an empty one.
    bool mayEnter(int number) const {
        return number >= 1 && number <= tiles() && (!rules_.emptyFace || isEmpty(number));
    }
    /// The first place that the tile may move onto, by these neighbours, or 0.
    int partnerOf(int number, const Neighbours& neighbours) const;

    int selected() const { return temp; }
    void select(int number);
    /// The selection goes, and its glow after this long.
    void dropSelection(Milliseconds fading);
    /// The faces of the two places change at once, and their pictures follow.
    void slide(int first, int second, Action atRest = {});
    /// Opens the lock if the board is solved: the rules' goal test.
    void checkFun();

private:
    /// Arms the tiles.
    void MoveFun1();
    /// A tap on a tile.
    void fun1(int number);
    /// The end of a slide.
    void endFun(int first, int second, const Action& atRest);
    bool solved() const;
    void endFading();
    Clip& inputHeld() const;

    Prop& prop_;
    SwapPuzzle rules_;
    Lock lock_;
    std::vector<int> faces_;
    std::unique_ptr<Pictures> pictures_;
    std::unique_ptr<Moves> moves_;
    int temp = 0; ///< the rules' selected tile, if any
    ClipRef fading_;
    TimerId deselection_ = 0;
};

} // namespace pellivant::swap
