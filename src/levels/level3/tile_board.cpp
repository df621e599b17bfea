#include "level3/tile_board.h"

#include "framework/level.h"

namespace pellivant::level3 {
namespace {

constexpr int rows = TileBoard::rows;
constexpr int columns = TileBoard::columns;
constexpr int cells = rows * columns;
constexpr int emptyFace = 9;
constexpr Glow selection{.colour = 0xFFFFFF, .blur = 7};

/// In the order of the arrows' names.
enum class Way { left = 1, up, right, down };
constexpr std::array ways{Way::left, Way::up, Way::right, Way::down};

/// Cells count from 0 here. Nothing moves up or down in the first column, or down in the last.
std::optional<int> neighbour(int cell, Way way) {
    const int row = cell % rows;
    const bool first = cell < rows;
    const bool last = cell >= cells - rows;
    if (way == Way::left && !first)
        return cell - rows;
    if (way == Way::right && !last)
        return cell + rows;
    if (way == Way::up && row > 0 && !first)
        return cell - 1;
    if (way == Way::down && row < rows - 1 && !first && !last)
        return cell + 1;
    return std::nullopt;
}

int faceIn(const TileBoard::Layout& layout, int cell) {
    if (cell < rows)
        return layout.left.at(cell);
    return cell >= cells - rows ? layout.right.at(cell % rows) : emptyFace;
}

class Tiles {
public:
    Tiles(Prop& prop, const TileBoard& board) : prop_(prop), board_(board), latch_(prop.latch(board.solved, {})) {
        latch_.whenWaiting([this] { fun1(); });
    }

private:
    Clip& cell(int index) const { return prop_.clip["board"][numbered("m", index + 1)]; }
    Clip& arrow(Way way) const { return prop_.clip["board"][numbered("r", static_cast<int>(way))]; }

    /// The set-up.
    void fun1() {
        for (const Way way : ways)
            arrow(way).arm(Event::click, [this, way] { clk_fun1(way); });
        for (int index = 0; index < cells; ++index) {
            cell(index).show(faceIn(board_.start, index));
            cell(index).arm(Event::click, [this, index] { clk_fun2(index); });
        }
    }

    /// Selects a cell.
    void clk_fun2(int index) {
        if (selected_)
            cell(*selected_).setGlow({});
        selected_ = index;
        cell(index).setGlow(selection);
    }

    /// An arrow.
    void clk_fun1(Way way) {
        if (!selected_)
            return;
        const int from = *selected_;
        const std::optional<int> to = neighbour(from, way);
        if (!to || !cell(*to).shows(emptyFace))
            return;
        prop_.level.DisabledFunc(prop_.clip);
        // The slide that solves the board is recorded as it is made, not when the tile has got there.
        if (solvedWith(from, *to))
            latch_.release();
        cell(from).tween({.seconds = 0.4, .to = cell(*to).position()},
                         [this, from, to = *to, home = cell(from).position()] { endFun(from, to, home); });
    }

    /// The cell that slid goes home, and leaves its face behind.
    void endFun(int from, int to, Point home) {
        cell(from).moveTo(home);
        cell(to).show(cell(from).frame());
        cell(from).show(emptyFace);
        clk_fun2(to);
        prop_.level.releaseInput(prop_.clip);
        checkFun();
    }

    /// Opens the box, which takes the board away, if every tile is at its goal.
    void checkFun() const {
        if (solvedWith(-1, -1))
            latch_.open();
    }

    /// Whether every tile is at its goal once the tile in `from` has slid into the empty cell `to`.
    bool solvedWith(int from, int to) const {
        for (int index = 0; index < cells; ++index) {
            const int face = index == to ? cell(from).frame() : index == from ? emptyFace : cell(index).frame();
            if (face != faceIn(board_.goal, index))
                return false;
        }
        return true;
    }

    Prop& prop_;
    TileBoard board_;
    Latch latch_;
    std::optional<int> selected_;
};

} // namespace

void TileBoard::operator()(Prop& prop) const {
    prop.clip.attach<Tiles>(prop, *this);
}

} // namespace pellivant::level3
