/*
 * Runs the game without a window and feeds it input, signals and time. All that belongs to one
 * launch sits in a `Run`, which `restart` replaces as a whole, while the data folder, screen,
 * watcher and aim outlive it. Pointer events and frames go through `tell`, where a watcher can see
 * them; other signals go through `signal`. Both run the stage's checks and then `endPass`. The
 * getters read from the current run, so a reference taken from them must not be kept across a
 * restart.
 */
#include "play/handset.h"

#include "game/game.h"

#include <nlohmann/json.hpp>

namespace pellivant::inline scripting {

/// All that dies with the application.
struct Handset::Run {
    Run(Assets& assets, const std::filesystem::path& dataFolder) : platform(assets, sound, device, dataFolder) {}

    // The order of these members matters: the platform is given the sound and the device, and the
    // game is given the platform. Destruction runs in reverse, so the game goes first.
    HeadlessSound sound;
    HeadlessDevice device;
    Platform platform;
    // Optional because `restart` has to set the device's network state before the game is built.
    std::optional<Game> game;
    // Part of the run, so a restart also lifts the finger, though the aim is kept.
    bool pressed = false;
};

Handset::Handset(Assets& assets, std::filesystem::path dataFolder, Screen screen)
    : assets_(assets), dataFolder_(std::move(dataFolder)), screen_(screen) {
    restart();
}

// Defined here, where `Run` is complete, as the `unique_ptr` needs in order to delete it.
Handset::~Handset() = default;

void Handset::restart() {
    // What the writer was already given reaches the disk, so that the same script always finds the same files.
    if (run_)
        run_->platform.stores.finishWriting();
    // The old run stays in place until the new one is ready, since the network state is copied
    // from it.
    auto fresh = std::make_unique<Run>(assets_, dataFolder_);
    if (run_)
        fresh->device.interfaces = run_->device.interfaces;
    fresh->game.emplace(fresh->platform);
    run_ = std::move(fresh);
    // Must follow the swap, because `signal` reaches the device and the stage through `run_`.
    signal([this] { device().launched.send(); });
}

void Handset::tell(Happening happening, const Action& deliver) {
    const bool hadExited = device().exited;
    // The checks belong to the pass, and so to what a watcher measures of it.
    const Action passOf = [&] {
        deliver();
        stage().runChecks();
    };
    // The watcher has to call the action before it returns, as the action refers to local
    // variables.
    if (watcher_)
        watcher_(happening, passOf);
    else
        passOf();
    endPass(hadExited);
}

void Handset::signal(const Action& send) {
    const bool hadExited = device().exited;
    send();
    stage().runChecks();
    endPass(hadExited);
}

// Sends `deactivated` only in the pass in which the device went from running to exited, so later
// passes do not repeat it.
void Handset::endPass(bool hadExited) {
    if (device().exited && !hadExited) // as the window does on its way out
        device().deactivated.send();
}

void Handset::press(Point at) {
    aim_ = at;
    run_->pressed = true;
    tell(Happening::press, [this] { stage().pointerDown(screen_.snap(aim_)); });
}

void Handset::move(Point to) {
    aim_ = to;
    tell(Happening::move, [this] { stage().pointerMove(screen_.snap(aim_)); });
}

void Handset::release() {
    run_->pressed = false;
    tell(Happening::release, [this] { stage().pointerUp(screen_.snap(aim_)); });
}

bool Handset::pressed() const {
    return run_->pressed;
}

// Whole frames, then what is left: a time of 2.5 frames makes two full steps and a half one, and 0
// makes none. Multiplying, not summing up, keeps rounding errors from growing.
void Handset::pass(Milliseconds time) {
    for (int frame = 0; frame * frameTime < time; ++frame)
        tell(Happening::frame, [&] { stage().advance(std::min(frameTime, time - frame * frameTime)); });
}

Platform& Handset::platform() const {
    return run_->platform;
}

HeadlessDevice& Handset::device() const {
    return run_->device;
}

HeadlessSound& Handset::sound() const {
    return run_->sound;
}

Ads& Handset::shell() const {
    return run_->game->shell();
}

Clip& Handset::shellClip() const {
    return shell().clip();
}

LevelContract* Handset::level() const {
    return shell().currentSWF;
}

int Handset::slot() const {
    return shell().ntmc();
}

bool Handset::inputOn() const {
    return shellClip().input() == Input::on && (!level() || level()->clip().input() == Input::on);
}

std::string Handset::label() const {
    return level() ? level()->clip().label() : "";
}

// Later sources win where names collide: the save record, then the working fields, then the fields
// listed here. Without a level the object is empty.
Json Handset::values() const {
    const LevelContract* running = level();
    if (!running)
        return Json::object();
    Json values = running->record();
    values.update(running->workingFields());
    values.update(Json{{"once", running->once},
                       {"gameStatus", running->gameStatus},
                       {"gametimeStart", running->gametimeStart},
                       {"gametimePause", running->gametimePause},
                       {"timedeactive", running->timedeactive},
                       {"bg_mut", running->bg_mut},
                       {"ef_mut", running->ef_mut},
                       {"mutStart", running->mutStart},
                       {"score", running->score},
                       {"timeCnt", running->timeCnt},
                       {"gid", running->gid},
                       {"tInt", running->tInt}});
    return values;
}

std::vector<int> Handset::items() const {
    return level() ? level()->record().at("array").get<std::vector<int>>() : std::vector<int>{};
}

} // namespace pellivant::inline scripting
