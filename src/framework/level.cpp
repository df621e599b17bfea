// The pages of a level, and what happens when it comes to a screen. Saving and loading are in level_record.cpp.

#include "framework/level.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <set>

namespace pellivant {

Level::Level(const Setting& setting, const std::string& storeName, Record& record, Flags flags, Style levelStyle)
    : style(std::move(levelStyle)), clip_(setting.clip), platform_(setting.platform), host_(setting.host),
      so(platform_.stores.open(storeName)), record_(record), flags_(flags),
      layout_(std::make_shared<const Record::Layout>(record.layout())) {
    clip_.onArrival([this] { arrive(); });
    // A level is saved as it is played: whatever ends the application, the player loses at most the last frame. The
    // icons follow at the same moment, so that an item opened or used on its page looks so in the strip at once.
    clip_.checkEvery(frameTime, [this] {
        if (keepSaved())
            inventory.refreshLooks();
    });
}

void Level::closeUp(const std::string& label, const std::string& name, Story story) {
    placements_.push_back({false, 0, "copy_" + label, Prop::Kind::roomCopy, story});
    prop(label, name, std::move(story));
}

void Level::page(int number, const std::string& name, Story story) {
    placements_.push_back({true, number, name, Prop::Kind::live, std::move(story)});
}

void Level::prop(const std::string& label, const std::string& name, Story story) {
    placements_.push_back({false, clip_.numberOf(label), name, Prop::Kind::live, std::move(story)});
}

void Level::copy(const std::string& label, const std::string& name, Story story) {
    placements_.push_back({false, clip_.numberOf(label), name, Prop::Kind::roomCopy, std::move(story)});
}

void Level::noteGatedLock(Clip& lock, Condition gate) {
    std::erase_if(gatedLocks_, [](const GatedLock& noted) { return !noted.lock; });
    gatedLocks_.push_back({lock, std::move(gate)});
}

std::vector<Level::GatedLock> Level::gatedLocks() const {
    std::vector<GatedLock> shown;
    std::ranges::copy_if(gatedLocks_, std::back_inserter(shown),
                         [](const GatedLock& noted) { return bool(noted.lock); });
    return shown;
}

void Level::playSound(const std::string& name) {
    if (!ef_mut)
        platform_.sound.play(name);
}

void Level::BgonFun() {
    if (once && !gameStatus)
        platform_.sound.loop("gameSound");
}

void Level::arrive() {
    hand.forgetDiscardedTargets();
    if (clip_.shows(levelFrame::title)) {
        showTitlePage();
        clip_.mayGoTo(levelFrame::instructions);
    } else if (clip_.shows(levelFrame::instructions)) {
        host_.ListenerFun();
        clip_.mayGoTo(levelFrame::firstRoom);
    } else if (clip_.shows(levelFrame::finalPage)) {
        showFinalPage();
    } else {
        enterScreen();
    }
}

void Level::showTitlePage() {
    resetvaribl();
    gameStatus = gametimeStart = gametimePause = timedeactive = false;
    clip_["play_btn"].arm(Event::press, [this] { playNow1(); });
    clip_["loadbtn"].show(so.size() == 0 ? 2 : 1);
    host_.ListenerFun();
}

/// New game.
void Level::playNow1() {
    playSound("Button");
    resetvaribl();
    record_.reset_fun();
    so.clear();
    written_.clear();
    clip_.show(levelFrame::instructions);
}

void Level::resetvaribl() {
    once = mutStart = bg_mut = ef_mut = ending_ = false;
    score = 0;
    inventory.array.clear();
    hand.reset();
    if (flags_ == Flags::resetOnTitlePage)
        record_.reset_fun();
}

void Level::enterScreen() {
    record_.lastFrame = clip_.frame();
    if (!gameStatus)
        so.set("lastFrame", record_.lastFrame);
    coomonfunscalls();
    rooms.enter();
    bringPropsToLife(clip_, false);
}

/// The set-up of a visit, on the first room or close-up that it shows.
void Level::coomonfunscalls() {
    if (once)
        return;
    once = true;
    host_.ListenerFun();
    if (!bg_mut)
        BgonFun();
    rooms.wireArrows();
    panel.park();
    panel.clip().onArrival([this] {
        hand.forgetDiscardedTargets();
        bringPropsToLife(panel.clip(), true);
    });
    inventory.setUp();
    hand.inventrys();
    if (onSetUp)
        onSetUp();
}

void Level::bringPropsToLife(Clip& parent, bool onPanel) {
    std::set<std::string> placed;
    // Those that name this very frame go first, and so hold over a copy that merely follows its close-up.
    for (const int frame : {parent.frame(), 0}) {
        for (const Placement& placement : placements_) {
            if (placement.onPanel != onPanel || placement.frame != frame)
                continue;
            Clip* clip = frame == 0 ? parent.find(placement.name) : &parent[placement.name];
            if (clip && placed.insert(placement.name).second)
                Prop::tell(*this, *clip, placement.kind, placement.story);
        }
    }
}

void Level::allremovedfuns() {
    clip_.stage().clear(gid);
    clip_.stage().clear(tInt);
    gametimeStart = false;
    if (style.wayOutFinishes)
        FinResetFun();
    rooms.disarmArrows();
    hand.disarmIcons();
}

/// Nothing is left to continue.
void Level::FinResetFun() {
    gametimeStart = false;
    gameStatus = true;
    so.clear();
    written_.clear();
    clip_.stage().clear(tInt);
    platform_.sound.stopAll();
}

void Level::showFinalPageAfter(Milliseconds delay) {
    if (!std::exchange(ending_, true))
        clip_.after(delay, [this] { clip_.show(levelFrame::finalPage); });
}

void Level::showFinalPage() {
    EnabledFunc();
    clip_["total_txt"].setText(std::to_string(score));
    resetvaribl();
    record_.reset_fun();
    FinResetFun();
    host_.ListenerFun();
    const auto playNow = [this] { clip_.show(levelFrame::title); };
    clip_["again_btn"].arm(Event::press, playNow);
}

} // namespace pellivant
