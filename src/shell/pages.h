#pragma once

#include "shell/banner_ads.h"
#include "shell/links.h"

namespace pellivant {

/// What comes before the menu: the splash, the title page and the second page.
class Pages {
public:
    Pages(ShellState& shell, BannerAds& banner, Links& links) : shell_(shell), banner_(banner), links_(links) {}

    void setUp();

private:
    void setUpTitlePage();
    void setUpSecondPage();
    void wireLinks();
    void playNow1() { shell_.clip().show(shellFrame::secondPage); }
    void nxtpage1() { shell_.clip().show(shellFrame::menu); }

    ShellState& shell_;
    BannerAds& banner_;
    Links& links_;
};

} // namespace pellivant
