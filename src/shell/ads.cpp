#include "shell/ads.h"

#include <utility>

namespace pellivant {

Ads::Ads(Platform& run, const Settings& values, const SlotTable& slots, Services services)
    : ShellState(run, values, slots), banner_(*this, services.ads), video_(*this, services.video),
      links_(*this, services.rating) {
    clip().script(shellFrame::menu, [this] { setUpMenuFrame(); });
    notice_.setUp();
    watchStores();
    banner_.BannerAdInit();
    links_.RatePromptInit();
    video_.VideoAdInit();

    network_.setUp();
    video_.VideoAdRequestFun();
    lifecycle_.setUp();
    pages_.setUp();
}

void Ads::setUpMenuFrame() {
    loader_.setUp();
    hosting_.setUp();
    soundPanel_.setUp();
    hintDialog_.setUp();
    clock_.updatePlate();
    banner_.showSmartBanner();
    network_.isConnectionOn();
}

// The game goes on without its stores, but the player should know, before they put time into it.
void Ads::watchStores() {
    platform.stores.onFailure([this](const WriteFailure& failure) {
        if (!std::exchange(toldOfStores_, true))
            notice_.tell("Your progress cannot be kept", failure.folder.string(),
                         "cannot be written: " + failure.reason + ".");
    });
    platform.stores.check();
}

void Ads::ListenerFun() {
    if (!currentSWF)
        return;
    const Clip& level = currentSWF->clip();
    // Under a key of its own, so that the level's handlers on the same buttons stay.
    const auto wire = [&level](const char* name, Event event, Action handler) {
        if (Clip* button = level.find(name))
            button->arm(event, std::move(handler), "shell");
    };
    wire("more_btn", Event::click, [this] { links_.morebtn_fun(); });
    wire("mute_btn", Event::click, [this] { soundPanel_.muteFun(); });
    wire("rateBtn", Event::click, [this] { links_.rtnpage(); });
    wire("hm_btn", Event::click, [this] { hosting_.nc_Fun(); });
    wire("next_btns", Event::click, [this] { hosting_.nxtpage(); });
    wire("walk_btn", Event::click, [this] { hintDialog_.walk_fun(); });
    wire("nxtset", Event::click, [this] { hosting_.NextLev_fun(); });
    // The continue button is greyed on its second frame.
    if (const Clip* loadbtn = level.find("loadbtn"); loadbtn && loadbtn->shows(1) && level.shows(levelFrame::title))
        wire("loadbtn", Event::click, [this] { hosting_.loadbtn_fun(); });
    if (onFinalPage())
        wire("again_btn", Event::press, [this] { playNow(); });

    clock_.updatePlate(); // a level calls this wherever play begins or ends
}

} // namespace pellivant
