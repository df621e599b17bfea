#pragma once

#include "platform/clip.h"
#include "platform/scheduler.h"

#include <vector>

namespace pellivant {

/// The tweens under way. Where two move the same thing, the younger one wins.
class Tweens {
public:
    explicit Tweens(Scheduler& scheduler) : scheduler_(scheduler) {}

    void start(Clip& clip, Tween tween, Action done);
    void stopAllOf(const Clip& clip);
    /// Puts every clip where it should be by now.
    void update() const;
    bool any() const { return !running_.empty(); }

private:
    struct Running {
        Clip* clip;
        Tween tween;
        Point position;
        double scale;
        double rotation;
        Milliseconds since;
        TimerId end;

        void apply(double progress) const;
    };

    Scheduler& scheduler_;
    std::vector<Running> running_;
};

} // namespace pellivant
