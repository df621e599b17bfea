#include "shell/loader.h"

namespace pellivant {

namespace {

// The holder's frames "running" and "loading", and the loading animation's "halt", "interstitial" and "end", are
// labelled in the art.

constexpr Milliseconds loadingPause = 1000;
/// So that a tap meant for the loading screen does not start a new game.
constexpr Milliseconds titlePageDeafness = 100;

} // namespace

void Loader::setUp() {
    startFun(1, slotCount);
    holder().cast("load_mc", [this](Clip& loading) { animate(loading); });
    holder().script("running", [this] { LoadCompleteFun(); });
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
    holder().show("loading");
}

void Loader::animate(Clip& loading) {
    loading["destination"].show(shell_.ntmc());
    loading.after(loadingPause, [&loading] { loading.play(2); });
    loading.script("halt", [this, &loading] {
        if (shell_.timedeactive)
            loading.stop();
    });
    loading.script("interstitial", [this] {
        if (!shell_.gameInterPause && !shell_.timedeactive)
            banner_.showPendingInterstitial();
    });
    loading.script("end", [this] { holder().show("running"); });
}

void Loader::releaseHalt() {
    if (Clip* loading = shell_.clip().find("red2.load_mc"); loading && loading->shows("halt"))
        loading->play();
}

void Loader::LoadCompleteFun() {
    shell_.currentSWF = &shell_.nArr[shell_.ntmc()](shell_.clip()["red"], shell_.platform, host_);
    shell_.currentSWF->clip().show(levelFrame::title);
    shell_.DisabledFunc(shell_.currentSWF->clip());
    shell_.clip().after(titlePageDeafness, [this] { ListenerCallFun(); });
}

void Loader::ListenerCallFun() {
    if (shell_.currentSWF)
        shell_.EnabledFunc(shell_.currentSWF->clip());
    host_.ListenerFun();
}

void Loader::unload() {
    shell_.currentSWF->clip().remove();
    shell_.currentSWF = nullptr;
    shell_.tmc = nullptr;
    menu().setVisible(true);
}

} // namespace pellivant
