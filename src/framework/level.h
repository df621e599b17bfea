#pragma once

#include "contract/level_contract.h"
#include "framework/hand.h"
#include "framework/inventory.h"
#include "framework/panel.h"
#include "framework/prop.h"
#include "framework/record.h"
#include "framework/rooms.h"
#include "framework/style.h"

#include <string>
#include <vector>

namespace pellivant {

/// Where icons and the panel wait while they are out of play.
inline constexpr double parkedLeft = -500;
inline constexpr double parkedRight = 1500;

/// What all levels have in common: their pages, their save record, and the parts that make up a room.
/// A level class describes itself in its constructor, with `items`, `room`, `closeUp`, `page` and `prop`.
class Level : public LevelContract {
public:
    /// What a level class is given, and passes on.
    struct Setting {
        Clip& clip;
        Platform& platform;
        LevelHost& host;
    };

    /// The `LevelClass` of a level class, which names the folder of its art as `art`.
    template <class ThisLevel>
    static LevelContract& create(Clip& container, Platform& platform, LevelHost& host) {
        Assets::Loan art = platform.assets.lend(ThisLevel::art);
        Clip& clip = container.add(art.timeline, "level");
        clip.attach<std::shared_ptr<void>>(std::move(art.holder));
        return clip.attach<ThisLevel>(Setting{clip, platform, host});
    }

    const Style style;
    Rooms rooms{*this};
    Inventory inventory{*this};
    Panel panel{*this};
    Hand hand{*this};

    Clip& clip() const final { return clip_; }
    void saveFun() final;
    void loadFun() final;
    void GoFun() final;
    void BgonFun() final;
    Json record() const final;
    Json workingFields() const final;

    /// Holds all pointer input of the level off for `holder`, until it lets go or is discarded. Input is on again once
    /// no clip holds it.
    void DisabledFunc(Clip& holder) { clip_.holdInput(holder); }
    void EnabledFunc(const Clip& holder) { clip_.releaseInput(holder); }
    /// Ends every hold.
    void EnabledFunc() { clip_.releaseAllInput(); }
    void playSound(const std::string& name);

    /// A lock on the screen that takes no answer until its gate holds.
    struct GatedLock {
        ClipRef lock;
        Condition gate;
    };
    void noteGatedLock(Clip& lock, Condition gate);
    /// Those that are on the screen now.
    std::vector<GatedLock> gatedLocks() const;

    /// The game is won: stops the clock and the music, clears the store, and unwires the arrows and icons.
    void allremovedfuns();
    /// Only the first call counts.
    void showFinalPageAfter(Milliseconds delay);

protected:
    /// Whether the flags of an earlier visit are still there on the title page.
    enum class Flags { outliveTheVisit, resetOnTitlePage };

    Level(const Setting& setting, const std::string& storeName, Record& record, Flags flags, Style levelStyle);

    void items(std::vector<Item> table) { inventory.items = std::move(table); }
    void room(Room room) { rooms.add(std::move(room)); }
    /// The clip `door` of a close-up. A clip `copy_<label>` in any room becomes its room copy.
    void closeUp(const std::string& label, Story story) { closeUp(label, "door", std::move(story)); }
    void closeUp(const std::string& label, const std::string& name, Story story);
    /// The clip `door` of an examine page.
    void page(int number, Story story) { page(number, "door", std::move(story)); }
    void page(int number, const std::string& name, Story story);
    /// Any other live clip of a room or close-up.
    void prop(const std::string& label, const std::string& name, Story story);
    /// A room copy with a story of its own.
    void copy(const std::string& label, const std::string& name, Story story);
    /// Runs each time the screen is shown, after its clips have come to their places.
    void whenShown(const std::string& label, Action action) { clip_.script(label, std::move(action)); }

    /// Runs at the end of the set-up of a visit.
    Action onSetUp;

private:
    struct Placement {
        bool onPanel;
        int frame; ///< of the level or the panel; 0 for wherever a clip of that name stands
        std::string name;
        Prop::Kind kind;
        Story story;
    };

    void arrive();
    /// Once a frame: writes the save record if anything in it but the clock has changed since it was last written, and
    /// says whether it did.
    bool keepSaved();
    /// Every value of the save record, for telling cheaply whether it has changed and for making it elsewhere.
    void snapshot(std::vector<int>& values) const;
    /// The record of the snapshot `written_`.
    std::function<Json()> writtenRecord() const;
    void showTitlePage();
    void playNow1();
    void enterScreen();
    void coomonfunscalls();
    void showFinalPage();
    void resetvaribl();
    void FinResetFun();
    void bringPropsToLife(Clip& parent, bool onPanel);

    Clip& clip_;
    Platform& platform_;
    LevelHost& host_;
    Store& so; ///< the level's store
    Record& record_;
    Flags flags_;
    std::vector<Placement> placements_;
    bool ending_ = false;
    std::shared_ptr<const Record::Layout> layout_;
    std::vector<int> written_; ///< the snapshot of the record as last written; empty if the store has not got it
    std::vector<int> current_; ///< kept, so that a frame allocates nothing
    std::vector<GatedLock> gatedLocks_;
};

/// The base of a level class whose record is a `MyVar`. There is one such record for the whole run.
template <class MyVar>
class LevelWith : public Level {
protected:
    LevelWith(const Setting& setting, const std::string& storeName, Flags flags, Style levelStyle)
        : Level(setting, storeName, setting.platform.lasting<MyVar>(), flags, std::move(levelStyle)),
          v(setting.platform.lasting<MyVar>()) {}

    MyVar& v; ///< short, since the tables name it at every turn
};

} // namespace pellivant
