/*
 * Wires the splash, the title page and the second page, each page when its frame runs, and leads
 * from one to the next up to the menu. The rating prompt is allowed on the title page and
 * withdrawn on the second.
 */
#include "shell/pages.h"

namespace pellivant {

void Pages::setUp() {
    Clip& movie = shell_.clip();
    movie.script(shellFrame::title, [this] { setUpTitlePage(); });
    movie.script(shellFrame::secondPage, [this] { setUpSecondPage(); });
    movie["splash"].script(finalFrame, [&movie] { movie.show(shellFrame::title); });
    // Started last, once the script on its final frame is in place.
    movie["splash"].play(2);
}

void Pages::setUpTitlePage() {
    banner_.preloadInterstitialAd();
    shell_.clip()["play_btn"].arm(Event::press, [this] { playNow1(); });
    wireLinks();
    links_.allowRatingPrompt(true);
}

void Pages::setUpSecondPage() {
    links_.allowRatingPrompt(false);
    shell_.clip()["keptLine"].show(shell_.progressKept() ? 1 : 2);
    shell_.clip()["next_btns"].arm(Event::press, [this] { nxtpage1(); });
    wireLinks();
}

void Pages::wireLinks() {
    shell_.clip()["more_btn"].arm(Event::click, [this] { links_.morebtn_fun1(); });
    shell_.clip()["rateBtn"].arm(Event::click, [this] { links_.rtnpage1(); });
    shell_.clip()["privacy"].arm(Event::press, [this] { links_.PrivacyFun(); });
}

} // namespace pellivant
