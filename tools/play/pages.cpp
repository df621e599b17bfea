/*
 * Leads the game from page to page by tapping its own buttons and settling after each tap. Each
 * function checks which page is showing and throws `Refusal` if it cannot go on from there.
 * `openSlot` goes by way of `goToMenu` when it has to, and ends on the title page that
 * `startNewGame` and `continueGame` require.
 */
#include "play/pages.h"

#include "play/finger.h"
#include "play/reach.h"

namespace pellivant::inline scripting {
namespace {

constexpr int splashFrame = 1;
constexpr const char* shellTitle = "title";
constexpr const char* menu = "main";

/// Settles, and closes the interstitial and the rating prompt if they show.
void clearTheWay(Handset& handset) {
    Finger finger(handset);
    finger.settle();
    // Each button is looked for only after the game has settled again, so a prompt that appears
    // once the interstitial is closed is still found.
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
    return handset.level() && handset.level()->clip().shows(levelFrame::title);
}

void requireTitlePage(Handset& handset) {
    if (!onTitlePage(handset))
        throw Refusal("no level's title page is showing");
    clearTheWay(handset);
}

bool loading(const Handset& handset) {
    const Clip* holder = handset.shellClip().find("red2");
    return holder && holder->shows("loading");
}

} // namespace

// Works from any page of the shell, since each step is skipped if its page is already behind.
void goToMenu(Handset& handset) {
    if (handset.level() || loading(handset))
        throw Refusal("slot " + std::to_string(handset.slot()) + " is open; leave it by its home button");
    const Clip& shell = handset.shellClip();
    Finger(handset).waitUntil([&](const Handset&) { return Verdict{shell.frame() > splashFrame, "the splash shows"}; });
    clearTheWay(handset);
    if (shell.shows(shellTitle))
        tapAndSettle(handset, "play_btn");
    // Pages before the menu have lower frame numbers, so this covers the page that `play_btn` led
    // to as well as a start from there.
    if (shell.frame() < shell.numberOf(menu))
        tapAndSettle(handset, "next_btns");
    if (!shell.shows(menu))
        throw Refusal("the pages did not lead to the menu");
}

void openSlot(Handset& handset, int slot) {
    // The menu is skipped only if this slot is loading or on its title page. If its level is
    // already in play, `goToMenu` refuses.
    if (handset.slot() != slot || !(loading(handset) || onTitlePage(handset))) {
        goToMenu(handset);
        Finger(handset).tap(Target("lmc.m" + std::to_string(slot)));
    }
    clearTheWay(handset);
    // The slot is compared too, as another level's title page would otherwise pass.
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
    // The button's pointer handler is what tells whether there is a game to continue.
    if (!handset.level()->clip()["loadbtn"].hasPointerHandler())
        throw Refusal("there is no game to continue");
    tapAndSettle(handset, "loadbtn");
}

} // namespace pellivant::inline scripting
