#include "play/pages.h"

#include "play/finger.h"
#include "play/reach.h"

namespace pellivant::inline scripting {
namespace {

constexpr int splashFrame = 1;
constexpr int shellTitleFrame = 2;
constexpr int menuFrame = 4;
constexpr int loadingFrame = 4; ///< of the loading holder

/// Settles, and closes the interstitial and the rating prompt if they show.
void clearTheWay(Handset& handset) {
    Finger finger(handset);
    finger.settle();
    for (const char* name : {"adClose", "rateLater"}) {
        if (const Target button(name); isArmed(handset, button)) {
            finger.tap(button);
            finger.settle();
        }
    }
}

void tapAndSettle(Handset& handset, const std::string& name) {
    Finger finger(handset);
    finger.tap(Target(name));
    finger.settle();
}

bool onTitlePage(const Handset& handset) {
    return handset.level() && handset.level()->clip().frame() == levelFrame::title;
}

void requireTitlePage(Handset& handset) {
    if (!onTitlePage(handset))
        throw Refusal("no level's title page is showing");
    clearTheWay(handset);
}

bool loading(const Handset& handset) {
    const Clip* holder = handset.shellClip().find("red2");
    return holder && holder->frame() == loadingFrame;
}

} // namespace

void goToMenu(Handset& handset) {
    if (handset.level() || loading(handset))
        throw Refusal("slot " + std::to_string(handset.slot()) + " is open; leave it by its home button");
    const Clip& shell = handset.shellClip();
    Finger(handset).waitUntil([&](const Handset&) { return Verdict{shell.frame() > splashFrame, "the splash shows"}; });
    clearTheWay(handset);
    if (shell.frame() == shellTitleFrame)
        tapAndSettle(handset, "play_btn");
    if (shell.frame() < menuFrame)
        tapAndSettle(handset, "next_btns");
    if (shell.frame() != menuFrame)
        throw Refusal("the pages did not lead to the menu");
}

void openSlot(Handset& handset, int slot) {
    if (handset.slot() != slot || !(loading(handset) || onTitlePage(handset))) {
        goToMenu(handset);
        Finger(handset).tap(Target("lmc.m" + std::to_string(slot)));
    }
    clearTheWay(handset);
    if (!onTitlePage(handset) || handset.slot() != slot)
        throw Refusal("slot " + std::to_string(slot) + " did not load");
}

void startNewGame(Handset& handset) {
    requireTitlePage(handset);
    tapAndSettle(handset, "play_btn");
    tapAndSettle(handset, "next_btns");
}

void continueGame(Handset& handset) {
    requireTitlePage(handset);
    if (!handset.level()->clip()["loadbtn"].hasPointerHandler())
        throw Refusal("there is no game to continue");
    tapAndSettle(handset, "loadbtn");
}

} // namespace pellivant::inline scripting
