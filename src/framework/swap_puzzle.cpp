#include "framework/swap_puzzle.h"

#include "framework/mechanisms.h"

#include "framework/level.h"

namespace pellivant {
namespace {

class SwapBoard {
public:
    SwapBoard(Prop& prop, SwapPuzzle rules)
        : prop_(prop), rules_(std::move(rules)), latch_(prop.latch(rules_.solved, rules_.opening)),
          faces_(rules_.frmArr) {
        latch_.whenWaiting([this] { MoveFun1(); });
        prop.always([this] { showFaces(rules_.solved.isSet() ? rules_.crctArr : faces_); });
    }

private:
    int tileCount() const { return static_cast<int>(faces_.size()); }
    Clip& tile(int number) const { return prop_.clip[numbered(rules_.tiles, number)]; }
    bool movesPieces() const { return !rules_.pieces.empty(); }
    /// What shows the face of a place, and so glows and slides.
    Clip& shownAt(int number) const {
        return movesPieces() ? prop_.clip[numbered(rules_.pieces, face(number))] : tile(number);
    }
    int face(int number) const { return faces_[number - 1]; }
    bool isEmpty(int number) const { return face(number) == rules_.emptyFace; }

    /// Where the face of a place stands when nothing moves.
    Point home(int number) const { return movesPieces() ? homes_[number - 1] : tile(number).position(); }

    /// Wherever the board is in view, a room copy of faces included.
    void showFaces(const std::vector<int>& faces) {
        if (movesPieces() && !prop_.live())
            return;
        if (movesPieces() && homes_.empty())
            findHomes();
        for (int n = 1; n <= tileCount(); ++n) {
            const int shown = faces[n - 1];
            if (shown == 0)
                continue;
            if (!movesPieces()) {
                if (Clip* place = prop_.clip.find(numbered(rules_.tiles, n)))
                    place->show(shown);
            } else if (Clip* piece = prop_.clip.find(numbered(rules_.pieces, shown)); piece && !homes_.empty()) {
                piece->moveTo(homes_[n - 1]);
            }
        }
    }

    /// The art draws the pieces at the start, which says where each place is.
    void findHomes() {
        for (const int start : rules_.frmArr) {
            const Clip* piece = prop_.clip.find(numbered(rules_.pieces, start));
            if (!piece) {
                homes_.clear();
                return;
            }
            homes_.push_back(piece->position());
        }
    }

    /// Arms the tiles.
    void MoveFun1() {
        for (int n = 1; n <= tileCount(); ++n)
            tile(n).arm(Event::click, [this, n] { fun1(n); });
        for (std::size_t arrow = 1; arrow <= rules_.arrows.size(); ++arrow)
            prop_.clip[rules_.arrows[arrow - 1]].arm(Event::click, [this, arrow] { steer(static_cast<int>(arrow)); });
    }

    bool mayGo(int from, int to) const { return rules_.nextArr(from, to) && (!rules_.emptyFace || isEmpty(to)); }

    /// The first tile that this one may change places with, or 0.
    int partnerOf(int number) const {
        for (int other = 1; other <= tileCount() && !isEmpty(number); ++other)
            if (mayGo(number, other))
                return other;
        return 0;
    }

    /// A tap on a tile.
    void fun1(int number) {
        if (rules_.raisesTappedTile)
            tile(number).bringToFront();
        if (rules_.steer) {
            select(number);
        } else if (temp == 0) {
            const int partner = partnerOf(number);
            if (partner != 0)
                select(number);
            if (partner != 0 && rules_.slidesAtOneTap)
                slide(number, partner);
        } else if (mayGo(temp, number)) {
            slide(temp, number);
        } else if (rules_.deselectsAfter) {
            fading_ = shownAt(std::exchange(temp, 0));
            deselection_ = prop_.clip.after(*rules_.deselectsAfter, [this] { endFading(); });
            if (rules_.testsOnDeselecting)
                checkFun();
        }
    }

    /// A tap on an arrow.
    void steer(int arrow) {
        if (temp == 0)
            return;
        const std::optional<int> to = rules_.steer(temp, arrow);
        if (to && *to >= 1 && *to <= tileCount() && (!rules_.emptyFace || isEmpty(*to)))
            slide(temp, *to);
    }

    void select(int number) {
        endFading();
        if (temp != 0)
            shownAt(temp).setGlow({});
        temp = number;
        shownAt(number).setGlow(rules_.glow);
    }

    void deselect() {
        if (temp != 0)
            shownAt(std::exchange(temp, 0)).setGlow({});
    }

    /// The glow of a dropped selection.
    void endFading() {
        prop_.clip.stage().clear(std::exchange(deselection_, 0));
        if (fading_)
            fading_->setGlow({});
        fading_ = {};
    }

    Clip& inputHeld() const { return rules_.slideHoldsOnlyTheBoard ? prop_.clip : prop_.level.clip(); }

    void slide(int first, int second) {
        endFading();
        inputHeld().holdInput(prop_.clip);
        const Point firstHome = home(first);
        const Point secondHome = home(second);
        Clip& moving = shownAt(first);
        if (!isEmpty(second)) {
            shownAt(second).setGlow(rules_.glow);
            shownAt(second).tween({.seconds = rules_.slideSeconds, .to = firstHome});
        }
        // The board changes at once and its pictures follow, so the swap that solves it is recorded as it is made.
        std::swap(faces_[first - 1], faces_[second - 1]);
        if (solved())
            latch_.release();
        moving.tween({.seconds = rules_.slideSeconds, .to = secondHome}, [=, this] {
            if (!movesPieces()) {
                tile(first).moveTo(firstHome);
                tile(second).moveTo(secondHome);
            }
            endFun(first, second);
        });
    }

    /// The end of a swap.
    void endFun(int first, int second) {
        showFaces(faces_);
        shownAt(first).setGlow({});
        shownAt(second).setGlow({});
        temp = 0;
        if (rules_.steer)
            select(second);
        else
            deselect();
        inputHeld().releaseInput(prop_.clip);
        checkFun();
    }

    bool solved() const {
        for (int n = 1; n <= tileCount(); ++n)
            if (rules_.crctArr[n - 1] != 0 && face(n) != rules_.crctArr[n - 1])
                return false;
        return rules_.gate.holds();
    }

    void checkFun() {
        if (!solved())
            return;
        for (int n = 1; n <= tileCount(); ++n)
            tile(n).disarm();
        for (const std::string& arrow : rules_.arrows)
            prop_.clip[arrow].disarm();
        if (rules_.opensAfter == 0)
            latch_.open();
        else
            latch_.solve(rules_.opensAfter);
        if (rules_.then)
            rules_.then();
    }

    Prop& prop_;
    SwapPuzzle rules_;
    Latch latch_;
    std::vector<int> faces_;
    std::vector<Point> homes_; ///< of the places, where the pieces travel
    int temp = 0;              ///< the selected tile, if any
    ClipRef fading_;
    TimerId deselection_ = 0;
};

} // namespace

Neighbours inRows(int length) {
    return [length](int from, int to) { return std::abs(from - to) == 1 && (from - 1) / length == (to - 1) / length; };
}

Neighbours inGrid(int columns) {
    return [columns, inRow = inRows(columns)](int from, int to) {
        return inRow(from, to) || std::abs(from - to) == columns;
    };
}

void SwapPuzzle::operator()(Prop& prop) const {
    showClueSign(prop, gate);
    prop.clip.attach<SwapBoard>(prop, *this);
}

} // namespace pellivant
