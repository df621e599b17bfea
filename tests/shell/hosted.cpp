/*
 * Builds the shell on the fakes and takes it to the point where a test begins. The steps build on
 * each other: startPlay opens a slot if no level is up, open goes to the menu, and toMenu launches
 * the shell. Buttons are found by name and pressed through the stage. The level's art is baked
 * once from the SVG below and shared by all instances.
 */
#include "hosted.h"

#include "bake/baker.h"
#include "platform/files.h"
#include "play/target.h"
#include "support/playthrough.h"

namespace pellivant {
namespace {

// The "on" attribute gives the frames a button stands on, "2-" meaning from the second on. No two
// buttons on a page overlap, so a tap at a centre hits the one meant.
constexpr const char* fakeLevelArt = R"(<svg frames="5" labels="playpage:2 instrcutionpage:3 main:4 finalpages:5">
  <defs><rect id="button" width="50" height="50" fill="transparent"/></defs>
  <use on="2-" name="hm_btn" href="#button" x="960"/>
  <use on="2-" name="mute_btn" href="#button" x="960" y="60"/>
  <use on="4" name="walk_btn" href="#button" x="960" y="120"/>
  <use on="2" name="play_btn" href="#button" x="100"/>
  <use on="2" name="loadbtn" frames="2" href="#button" x="200"/>
  <use on="2" name="more_btn" href="#button" x="300"/>
  <use on="3" name="next_btns" href="#button" x="400"/>
  <use on="5" name="again_btn" href="#button" x="500"/>
  <use on="5" name="nxtset" href="#button" x="600"/>
</svg>)";

const ClipData& bakedFakeLevel() {
    // Declared before the assets that are read from it, so it is also destroyed after them.
    static const ScratchFolder folder;
    static Assets assets = [] {
        replaceFile(folder.path() / "art/fake/timeline.svg", fakeLevelArt);
        bake::bakeFolder(folder.path() / "art/fake", folder.path() / "fake", folder.path() / "cache");
        return Assets(folder.path());
    }();
    return assets.timeline("fake");
}

} // namespace

Hosted::Hosted(const std::filesystem::path& dataFolder)
    : platform(testAssets(), sound, device, dataFolder.empty() ? data.path() : dataFolder) {
    platform.lasting<FakeLevel::Memory>().art = &bakedFakeLevel();
}

void Hosted::launch() {
    // A second call changes nothing, which lets the other steps call this freely.
    if (shell)
        return;
    SlotTable slots;
    slots.fill(FakeLevel::create);
    shell.emplace(platform, settings, slots, Services{ads, video, rating});
    device.launched.send();
    wait(3000);
}

void Hosted::toMenu() {
    launch();
    if (!shell->onMenuFrame()) {
        tap("play_btn");
        tap("next_btns");
    }
}

void Hosted::open(int slot) {
    toMenu();
    tap("m" + std::to_string(slot));
    // Long enough for the loading to end and the level to take input.
    wait(3000);
}

void Hosted::startPlay() {
    if (!shell || !shell->currentSWF)
        open(1);
    tap("play_btn");
    tap("next_btns");
}

Clip& Hosted::clip(const std::string& name) {
    if (Clip* found = Target(name).best(platform.stage))
        return *found;
    // Turns a misspelt name into a failed test instead of a null dereference.
    throw std::runtime_error("there is no " + name);
}

void Hosted::tap(const std::string& name) {
    // Taken before the press, so the release lands on the same point even if the press moves or
    // removes the clip.
    const Point at = clip(name).bounds().centre();
    platform.stage.pointerDown(at);
    platform.stage.pointerUp(at);
    wait(25);
}

} // namespace pellivant
