#pragma once

#include "contract/level_contract.h"
#include "platform/headless.h"
#include "play/screen.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace pellivant {
class Ads;
}

// The tool's plain names (Target, Screen, Condition) are linked together with the levels', so they get a namespace.
namespace pellivant::inline scripting {

/// The whole game, on a machine without a window and a clock that moves only when told.
class Handset {
public:
    enum class Happening { press, move, release, frame };
    /// Sees everything that the stage is told, and must carry it out by calling `deliver`.
    using Watcher = std::function<void(Happening happening, const Action& deliver)>;

    Handset(Assets& assets, std::filesystem::path dataFolder, Screen screen);
    ~Handset();

    /// The application dies without notice and starts afresh. The stores' files and the network stay as they are.
    void restart();
    void watch(Watcher watcher) { watcher_ = std::move(watcher); }

    void press(Point at);
    void move(Point to);
    void release();
    bool pressed() const;
    /// Where the finger was last aimed, before rounding to a pixel, so that small moves add up.
    Point aim() const { return aim_; }
    /// A frame at a time, as a display would.
    void pass(Milliseconds time);
    /// A key, or a signal of the lifecycle or the network: `send` gives it to the device.
    void signal(const Action& send);

    const Screen& screen() const { return screen_; }
    Platform& platform() const;
    Stage& stage() const { return platform().stage; }
    HeadlessDevice& device() const;
    HeadlessSound& sound() const;
    Ads& shell() const;
    Clip& shellClip() const;
    /// The running level, if any.
    LevelContract* level() const;
    /// The slot that was last chosen.
    int slot() const;
    bool inputOn() const;
    /// The running level's label; empty without one.
    std::string label() const;
    /// The running level's save record and fields, live.
    Json values() const;
    /// Newest first.
    std::vector<int> items() const;

private:
    struct Run;

    void tell(Happening happening, const Action& deliver);
    /// What the window does at the end of each pass that handled an event.
    void endPass(bool hadExited);

    Assets& assets_;
    std::filesystem::path dataFolder_;
    Screen screen_;
    Watcher watcher_;
    Point aim_;
    std::unique_ptr<Run> run_;
};

} // namespace pellivant::inline scripting
