#include "shell/play_clock.h"

namespace pellivant {

namespace {

constexpr Milliseconds tick = 1000;
constexpr int pointsPerTick = 7;

} // namespace

void PlayClock::start() {
    startScore();
    startCountdown();
}

void PlayClock::stop() {
    if (const LevelContract* level = shell_.currentSWF) {
        shell_.platform.stage.clear(level->gid);
        shell_.platform.stage.clear(level->tInt);
    }
}

void PlayClock::startScore() {
    LevelContract& level = *shell_.currentSWF;
    shell_.platform.stage.clear(level.gid);
    if (!shell_.pauses.holdClock())
        level.gid = level.clip().every(tick, [this] { gametimer(); });
}

void PlayClock::startCountdown() {
    LevelContract& level = *shell_.currentSWF;
    shell_.platform.stage.clear(level.tInt);
    if (!shell_.pauses.holdClock())
        level.tInt = level.clip().every(tick, [this] { timerFun(); });
}

void PlayClock::initAds() {
    LevelContract& level = *shell_.currentSWF;
    shell_.platform.stage.clear(level.tInt);
    if (!level.gameStatus) {
        level.timeCnt = fullCountdown;
        startCountdown();
    }
}

void PlayClock::updatePlate() {
    const bool inPlay = shell_.currentSWF && shell_.currentSWF->gametimeStart && !shell_.onFinalPage();
    Clip& plate = shell_.clip()["countdown"];
    plate.setInput(Input::off);
    if (!inPlay) // or the next game would show this one's time until its first tick
        plate["SampTxt"].setText("");
    // The number is first written by the first tick; until then an empty badge would look broken.
    plate.setVisible(inPlay && !plate["SampTxt"].text().empty());
}

// The network pause holds the clock only once its pop-up is up.
bool PlayClock::counts() const {
    return shell_.currentSWF->gametimeStart && !shell_.gameInterPause;
}

void PlayClock::gametimer() {
    LevelContract& level = *shell_.currentSWF;
    host_.ListenerFun();
    if (shell_.onFinalPage())
        shell_.platform.stage.clear(level.gid);
    if (counts())
        level.score += pointsPerTick;
}

void PlayClock::timerFun() {
    LevelContract& level = *shell_.currentSWF;
    if (shell_.onFinalPage())
        shell_.platform.stage.clear(level.tInt);
    if (!counts() || level.gameStatus)
        return;
    --level.timeCnt;
    shell_.clip()["countdown.SampTxt"].setText(std::to_string(level.timeCnt));
    updatePlate();
    if (level.timeCnt <= 0) // running out of time costs nothing
        initAds();
}

} // namespace pellivant
