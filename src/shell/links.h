#pragma once

#include "platform/rating.h"
#include "shell/shell_state.h"

namespace pellivant {

/// The ways out of the game: its pages, and the rating service.
class Links {
public:
    Links(ShellState& shell, RatingService& rating) : shell_(shell), rating_(rating) {}

    void RatePromptInit();
    void allowRatingPrompt(bool allowed);
    void showRatingsPageNow();

    /// The rate and more buttons of the levels and the sound panel,
    void rtnpage() { showRatingsPageNow(); }
    void morebtn_fun() { open(shell_.settings.developerPage); }
    /// and those of the shell's own pages.
    void rtnpage1() { showRatingsPageNow(); }
    void morebtn_fun1() { morebtn_fun(); }

    void PrivacyFun() { open(shell_.settings.privacyPage); }
    void openWalkthrough(Action failed) { open(shell_.settings.my_VIDEO_ID.at(shell_.ntmc()), std::move(failed)); }

private:
    void onInvoke() { rating_.reportLaunch(); }
    void open(const std::string& address, Action failed = {}) {
        shell_.platform.device.openLink(address, std::move(failed));
    }

    ShellState& shell_;
    RatingService& rating_;
};

} // namespace pellivant
