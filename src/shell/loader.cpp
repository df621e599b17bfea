#include "shell/loader.h"

namespace pellivant {

namespace {

namespace holderFrame {
constexpr int running = 3;
constexpr int loading = 4;
} // namespace holderFrame

namespace loadingFrame {
constexpr int halt = 201;
constexpr int interstitial = 204;
constexpr int end = 211;
} // namespace loadingFrame

constexpr Milliseconds loadingPause = 1000;
/// So that a tap meant for the loading screen does not start a new game.
constexpr Milliseconds titlePageDeafness = 100;

} // namespace

void Loader::setUp() {
    startFun(1, slotCount);
    holder().cast("load_mc", [this](Clip& loading) { animate(loading); });
    holder().script(holderFrame::running, [this] { LoadCompleteFun(); });
}

void Loader::startFun(int first, int last) {
    for (int num = first; num <= last; ++num)
        buttonOf(num).arm(Event::click, [this, num] { m_load(num); });
}

void Loader::m_load(int slot) {
    if (shell_.tmc || slot > slotCount)
        return;
    shell_.tmc = &buttonOf(slot);
    shell_.myVar.ntmc = slot;
    SourceMovie();
}

void Loader::SourceMovie() {
    menu().setVisible(false); // taps pass through a level whose input is off, and must not find the menu there
    holder().show(holderFrame::loading);
}

void Loader::animate(Clip& loading) {
    loading["destination"].show(shell_.ntmc());
    loading.after(loadingPause, [&loading] { loading.play(2); });
    loading.script(loadingFrame::halt, [this, &loading] {
        if (shell_.timedeactive)
            loading.stop();
    });
    loading.script(loadingFrame::interstitial, [this] {
        if (!shell_.gameInterPause && !shell_.timedeactive)
            banner_.showPendingInterstitial();
    });
    loading.script(loadingFrame::end, [this] { holder().show(holderFrame::running); });
}

void Loader::releaseHalt() {
    if (Clip* loading = shell_.clip().find("red2.load_mc"); loading && loading->shows(loadingFrame::halt))
        loading->play();
}

void Loader::LoadCompleteFun() {
    shell_.currentSWF = &shell_.nArr[shell_.ntmc()](shell_.clip()["red"], shell_.platform, host_);
    shell_.currentSWF->clip().show(levelFrame::title);
    shell_.DisabledFunc();
    shell_.clip().after(titlePageDeafness, [this] { ListenerCallFun(); });
}

void Loader::ListenerCallFun() {
    shell_.EnabledFunc();
    host_.ListenerFun();
}

void Loader::unload() {
    shell_.currentSWF->clip().remove();
    shell_.currentSWF = nullptr;
    shell_.tmc = nullptr;
    menu().setVisible(true);
}

} // namespace pellivant
