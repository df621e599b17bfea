#pragma once

#include "shell/banner_ads.h"

namespace pellivant {

/// The level menu, and the way from it through the loading animation to a level's title page.
class Loader {
public:
    Loader(ShellState& shell, LevelHost& host, BannerAds& banner) : shell_(shell), host_(host), banner_(banner) {}

    void setUp();
    /// Does nothing while another slot is loaded or played, or if there is no such slot.
    void m_load(int slot);
    /// Takes the running level away, which leaves the menu.
    void unload();
    /// Lets a loading animation go on that has halted for a deactivation.
    void releaseHalt();

private:
    Clip& menu() const { return shell_.clip()["lmc"]; }
    Clip& holder() const { return shell_.clip()["red2"]; }
    Clip& buttonOf(int slot) const { return menu()["m" + std::to_string(slot)]; }
    void startFun(int first, int last);
    void SourceMovie();
    void animate(Clip& loading);
    void LoadCompleteFun();
    void ListenerCallFun();

    ShellState& shell_;
    LevelHost& host_;
    BannerAds& banner_;
};

} // namespace pellivant
