#pragma once

#include "framework/level.h"
#include "platform/headless.h"
#include "support/sketch.h"

#include <functional>

namespace pellivant {

/// The flags of a sketched level.
struct SketchRecord : Record {
    RECORD_KEYS(Flag, solved, opened, gate, seen1, seen2);
};

/// A level of a few lines, for trying one mechanism at a time.
class SketchLevel : public LevelWith<SketchRecord> {
public:
    using Describe = std::function<void(SketchLevel&)>;

    SketchLevel(const Setting& setting, const Describe& describe)
        : LevelWith(setting, "sketch", Flags::outliveTheVisit, {}) {
        describe(*this);
    }

    using Level::closeUp;
    using Level::items;
    using Level::prop;
    SketchRecord& flags() const { return v; }
};

/// Bakes a level whose frame "main" holds `body` beside the parts that every level has, and shows that frame. Its
/// frame "other" has only those parts, for leaving and coming back.
class LevelSketch : public SketchTest {
protected:
    SketchLevel& level(const std::string& body, const SketchLevel::Describe& describe) {
        write("sketch/timeline.svg", R"(<g on="4">)" + body + R"svg(</g>
            <g on="4-5">
              <use name="Left_btn" href="#box" x="-200"/><use name="Right_btn" href="#box" x="-200"/>
              <use name="Up_btn" href="#box" x="-200"/><use name="Down_btn" href="#box" x="-200"/>
              <g name="pannals"><g name="content"><g name="nn0"/></g>
                <g name="Up_Arr" frames="3"/><g name="Down_Arr" frames="3"/></g>
              <g name="panel" frames="2"/><g name="called" frames="2"/>
              <g name="v1"/><g name="v2" transform="translate(1024 0)"/><g name="v3" transform="translate(0 576)"/>
            </g>)svg",
              R"(frames="6" labels="playpage:2 instrcutionpage:3 main:4 other:5 finalpages:6")");
        bake();
        if (Clip* earlier = platform.stage.root().find("level"))
            earlier->remove();
        platform.lasting<SketchRecord>().reset_fun();
        Clip& clip = platform.stage.root().add(assets.timeline("sketch"), "level");
        SketchLevel& made = clip.attach<SketchLevel>(Level::Setting{clip, platform, host}, describe);
        clip.show("main");
        return made;
    }

    void tap(Point at) {
        platform.stage.pointerDown(at);
        platform.stage.pointerUp(at);
    }
    void wait(Milliseconds time) { platform.stage.advance(time); }
    /// Leaves the screen and comes back.
    void showAgain(SketchLevel& level) {
        level.clip().show("other");
        level.clip().show("main");
    }
    /// The name of what a tap here would reach, or "" where input is off.
    std::string under(Point at) const {
        const Clip* clip = platform.stage.pick(at);
        return clip ? clip->name() : "";
    }

    struct Host : LevelHost {
        void ListenerFun() override {}
    } host;
    HeadlessSound sound;
    HeadlessDevice device;
    Platform platform{assets, sound, device, folder / "data"};
};

} // namespace pellivant
