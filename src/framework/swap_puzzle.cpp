#include "framework/swap_puzzle.h"

#include "framework/level.h"

namespace pellivant {
namespace {

constexpr double slideSeconds = 0.4;

class SwapBoard {
public:
    SwapBoard(Prop& prop, SwapPuzzle rules)
        : prop_(prop), rules_(std::move(rules)), latch_(prop.latch(rules_.solved, rules_.opening)) {
        latch_.whenWaiting([this] { MoveFun1(); });
        prop.always([this] { showFaces(); });
    }

private:
    int tileCount() const { return static_cast<int>(rules_.frmArr.size()); }
    Clip& tile(int number) const { return prop_.clip[numbered("m", number)]; }
    bool isEmpty(int number) const { return tile(number).frame() == rules_.emptyFace; }

    /// Wherever the tiles are in view, a room copy included, they show the start or else the solution.
    void showFaces() const {
        for (int n = 1; n <= tileCount(); ++n) {
            const int face = (rules_.solved.isSet() ? rules_.crctArr : rules_.frmArr)[n - 1];
            if (Clip* shown = prop_.clip.find(numbered("m", n)); shown && face != 0)
                shown->show(face);
        }
    }

    /// Arms the tiles.
    void MoveFun1() {
        for (int n = 1; n <= tileCount(); ++n)
            tile(n).arm(Event::click, [this, n] { fun1(n); });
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
        if (temp == 0) {
            const int partner = partnerOf(number);
            if (partner != 0)
                select(number);
            if (partner != 0 && rules_.slidesAtOneTap)
                slide(number, partner);
        } else if (mayGo(temp, number)) {
            slide(temp, number);
        } else if (rules_.deselectsAfter && deselection_ == 0) {
            deselection_ = prop_.clip.after(*rules_.deselectsAfter, [this] { deselect(); });
            if (rules_.testsOnDeselecting)
                checkFun();
        }
    }

    void select(int number) {
        temp = number;
        tile(number).setGlow(rules_.glow);
    }

    void deselect() {
        prop_.clip.stage().clear(std::exchange(deselection_, 0));
        tile(std::exchange(temp, 0)).setGlow({});
    }

    void slide(int first, int second) {
        prop_.clip.stage().clear(std::exchange(deselection_, 0));
        prop_.level.DisabledFunc(prop_.clip);
        tile(second).setGlow(rules_.glow);
        // The swap that solves the board is recorded as it is made, not when the tiles have got there.
        if (solvedWith(first, second))
            latch_.release();
        const Point firstHome = tile(first).position();
        const Point secondHome = tile(second).position();
        tile(first).tween({.seconds = slideSeconds, .to = secondHome});
        tile(second).tween({.seconds = slideSeconds, .to = firstHome}, [=, this] {
            tile(first).moveTo(firstHome);
            tile(second).moveTo(secondHome);
            endFun(tile(first), tile(second));
        });
    }

    /// The end of a swap.
    void endFun(Clip& first, Clip& second) {
        const int face = first.frame();
        first.show(second.frame());
        second.show(face);
        second.setGlow({});
        deselect();
        prop_.level.releaseInput(prop_.clip);
        checkFun();
    }

    /// Whether the board is solved once the faces of these tiles have changed places.
    bool solvedWith(int first, int second) const {
        for (int n = 1; n <= tileCount(); ++n) {
            const int face = tile(n == first ? second : n == second ? first : n).frame();
            if (rules_.crctArr[n - 1] != 0 && face != rules_.crctArr[n - 1])
                return false;
        }
        return rules_.gate.holds();
    }

    void checkFun() {
        if (!solvedWith(0, 0))
            return;
        for (int n = 1; n <= tileCount(); ++n)
            tile(n).disarm();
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
    int temp = 0; ///< the selected tile, if any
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
    prop.clip.attach<SwapBoard>(prop, *this);
}

} // namespace pellivant
