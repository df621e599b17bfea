#include "shell/sound_panel.h"

namespace pellivant {

namespace {

constexpr Point inSight{0, 0};
constexpr Point outOfSight{0, -650};
constexpr int switchedOn = 1;
constexpr int switchedOff = 2;

} // namespace

void SoundPanel::setUp() {
    panel()["cls"].arm(Event::click, [this] { cls_fun(); });
    panel()["rateBtn"].on(Event::press, [this] { links_.rtnpage(); });
    panel()["bg_snd"].arm(Event::click, [this] { bg_fun(); });
    panel()["e_snd"].arm(Event::click, [this] { e_fun(); });
}

void SoundPanel::muteFun() {
    LevelContract& level = *shell_.currentSWF;
    if (level.mutStart)
        return;
    level.mutStart = true;
    pauses_.hold(Pause::soundPanel);
    showSwitches(); // a new game and the final page clear the flags behind the panel's back
    slideTo(inSight, 0.001);
}

void SoundPanel::showSwitches() {
    panel()["bg_snd"].show(shell_.currentSWF->bg_mut ? switchedOff : switchedOn);
    panel()["e_snd"].show(shell_.currentSWF->ef_mut ? switchedOff : switchedOn);
}

// Both toggles go by what they show, because a level may reach its final page, and clear its flags, under the panel.

void SoundPanel::bg_fun() {
    LevelContract& level = *shell_.currentSWF;
    level.bg_mut = panel()["bg_snd"].shows(switchedOn);
    showSwitches();
    if (level.bg_mut)
        shell_.platform.sound.stopAll();
    else if (!shell_.pauses.holdMusic())
        level.BgonFun();
}

void SoundPanel::e_fun() {
    shell_.currentSWF->ef_mut = panel()["e_snd"].shows(switchedOn);
    showSwitches();
}

void SoundPanel::cls_fun() {
    pauses_.release(Pause::soundPanel);
    panel()["cls"].show(2);
    shell_.currentSWF->mutStart = false;
    slideTo(outOfSight, 0.02);
}

void SoundPanel::slideTo(Point place, double seconds) {
    shell_.DisabledFunc(panel());
    panel().tween({.seconds = seconds, .to = place}, [this] { mutTween(); });
}

void SoundPanel::mutTween() {
    shell_.currentSWF->mutStart = false;
    shell_.EnabledFunc(panel());
}

} // namespace pellivant
