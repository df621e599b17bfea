#include "level4/maze.h"

#include "framework/item.h"
#include "framework/mechanisms.h"

#include <array>

namespace pellivant::level4 {
namespace {

constexpr int playView = 2;
constexpr int balls = 3;
constexpr Point start{618, 225};
/// The dimples of the top bar where the balls that have reached the star come to rest, one for each.
constexpr std::array<Point, balls> dimples{{{340, 65}, {377, 65}, {414, 65}}};
constexpr double sinkSeconds = 0.3;
constexpr double sunkScale = 0.35;
constexpr double speed = 8; ///< per frame

class Run {
public:
    Run(Clip& maze, Latch latch) : maze_(maze), latch_(latch), home_(maze["dot_mc"].position()) {
        maze["dot_mc"].setInput(Input::off);
        maze["mdot"].setInput(Input::off);
        ball_take();
    }

private:
    /// Puts the next ball on the start.
    void ball_take() {
        Clip& ball = maze_[numbered("d", used)];
        ball.moveTo(start);
        ball.arm(Event::press, [this, &ball] { downclick(ball); });
        maze_["dot_mc"].setVisible(true);
    }

    /// The press that sets it rolling.
    void downclick(Clip& ball) {
        ball.setVisible(false);
        // The waiting ball is easier to press than it is large, and must not be set down in a wall.
        maze_["dot_mc"].moveTo(isFree(maze_.pointer()) ? maze_.pointer() : start);
        maze_.on(Event::frame, [this] { dotMoves(); });
    }

    /// Whether the ball fits here, going by its centre and two opposite corners.
    bool isFree(Point centre) const {
        const Rect box = maze_["dot_mc"].bounds();
        const Point half{box.width / 2, box.height / 2};
        const Point at = maze_.toStage(centre);
        const Clip& walls = maze_["maze_mc"];
        return !walls.covers(at) && !walls.covers(at - half) && !walls.covers(at + half);
    }

    void dotMoves() {
        Clip& dot = maze_["dot_mc"];
        Clip& marker = maze_["mdot"];
        marker.moveTo(maze_.pointer());
        const Point way = maze_.pointer() - dot.position();
        const double angle = std::atan2(way.y, way.x);
        const Point next = dot.position() + Point{std::cos(angle), std::sin(angle)} * speed;
        if (!marker.boundsOverlap(dot) && isFree(next))
            dot.moveTo(next);
        if (dot.pixelsOverlap(maze_["ends"]))
            arrive(dot);
    }

    void arrive(Clip& dot) {
        maze_.off(Event::frame);
        dot.setVisible(false);
        // The ball sinks into the star hole and comes up in its dimple on the bar, so that the bar says how many
        // are in. It goes under the board rather than across it: the walls stand between the hole and the bar.
        Clip& ball = maze_[numbered("d", used)];
        ball.disarm();
        ball.moveTo(maze_["ends"].position());
        ball.setVisible(true);
        ball.tween({.seconds = sinkSeconds, .scale = sunkScale, .ease = Tween::Ease::sineIn},
                   [&ball, dimple = dimples[used - 1]] {
                       ball.setScale(1);
                       ball.moveTo(dimple);
                   });
        if (used == balls) {
            latch_.solve();
            return;
        }
        ++used;
        dot.moveTo(home_);
        maze_.after(500, [this] { ball_take(); });
    }

    Clip& maze_;
    Latch latch_;
    Point home_;
    int used = 1; ///< the number of the ball in play
};

} // namespace

void Maze::operator()(Prop& prop) const {
    if (prop.live())
        Lid{.opening = {.to = playView}}(prop);
    else
        Follows{started, playView}(prop);
    Reveals{started}(prop);
    const Latch latch = prop.latch(solved, {});
    latch.whenWaiting([&maze = prop.clip, latch] { maze.attach<Run>(maze, latch); });
}

} // namespace pellivant::level4
