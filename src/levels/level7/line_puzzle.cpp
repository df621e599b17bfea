#include "level7/line_puzzle.h"

#include "framework/item.h"
#include "framework/lock.h"

#include <utility>

namespace pellivant::level7 {
namespace {

constexpr int dotCount = 16;

class Stroke {
public:
    // The opening leaves input on.
    Stroke(Prop& prop, LinePuzzle rules)
        : clip_(prop.clip), rules_(std::move(rules)),
          lock_(prop, {.gate = rules_.gate, .solved = rules_.solved, .opening = {.inputOn = 2}}) {
        lock_.whenWaiting([this] {
            for (int n = 1; n <= dotCount; ++n)
                dot(n).setHandCursor(true);
            lock_.control(clip_).on(Event::press, [this] { down5_fun(); });
        });
    }

private:
    Clip& dot(int number) const { return clip_[numbered("d", number)]; }

    /// Brings the marker to the pointer. Gives the first dot that it touches, or 0.
    int touchedDot() const {
        clip_["temp5"].moveTo(clip_.pointer());
        for (int n = 1; n <= dotCount; ++n)
            if (clip_["temp5.dd"].boundsOverlap(dot(n)))
                return n;
        return 0;
    }

    void reach(int number, Point from) {
        clip_.drawLine({from, dot(number).position(), 2, 0xFFDD45});
        visited_.insert(number);
        current_ = number;
    }

    /// The press.
    void down5_fun() {
        rules_.touched.set();
        if (const int number = touchedDot())
            reach(number, clip_.pointer());
        clip_.on(Event::move, [this] { move5_fun(); });
        clip_.on(Event::releaseAnywhere, [this] { up5_fun(); });
    }

    /// The stroke goes on to the dot under the pointer.
    void move5_fun() {
        const int number = touchedDot();
        if (current_ != 0 && number != 0 && (number != current_ || !visited_.contains(number)))
            reach(number, dot(current_).position());
    }

    /// The release.
    void up5_fun() {
        clip_.off(Event::move);
        clip_.off(Event::releaseAnywhere);
        clip_.clearLines();
        if (std::exchange(visited_, {}) == rules_.answer && lock_.gateHolds())
            lock_.giveWay();
    }

    Clip& clip_;
    LinePuzzle rules_;
    Lock lock_;
    std::set<int> visited_;
    int current_ = 0; ///< the dot reached last; it outlasts its stroke
};

} // namespace

void LinePuzzle::operator()(Prop& prop) const {
    prop.clip.attach<Stroke>(prop, *this);
}

} // namespace pellivant::level7
