#pragma once

#include "shell/hosting.h"
#include "shell/lifecycle.h"
#include "shell/network_pause.h"
#include "shell/notice.h"
#include "shell/pages.h"

namespace pellivant {

struct Services {
    AdService& ads;
    VideoAdService& video;
    RatingService& rating;
};

/// The shell: all that the player sees outside a level, and the host of the level that runs.
class Ads : public ShellState, public LevelHost {
public:
    /// Puts itself on the stage and starts the splash.
    Ads(Platform& run, const Settings& values, const SlotTable& slots, Services services);

    void ListenerFun() override;

private:
    void setUpMenuFrame();
    void playNow() { ListenerFun(); }
    void watchStores();

    Notice notice_{*this};
    bool toldOfStores_ = false;
    BannerAds banner_;
    VideoAds video_;
    Links links_;
    Pages pages_{*this, banner_, links_};
    PlayClock clock_{*this, *this};
    Pauses pauses_{*this, clock_};
    SoundPanel soundPanel_{*this, pauses_, links_};
    HintDialog hintDialog_{*this, pauses_, video_, links_, notice_};
    Loader loader_{*this, *this, banner_};
    Hosting hosting_{*this, loader_, clock_, pauses_, soundPanel_, hintDialog_};
    NetworkPause network_{*this, pauses_, banner_};
    Lifecycle lifecycle_{*this, pauses_, loader_};
};

} // namespace pellivant
