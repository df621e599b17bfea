#include "level2/board_panel.h"

#include "framework/level.h"
#include "framework/lock.h"
#include "framework/mechanisms.h"

namespace pellivant::level2 {
namespace {

constexpr int cells = 13;

class Switchboard {
public:
    Switchboard(Prop& prop, BoardPanel rules)
        : prop_(prop), rules_(std::move(rules)),
          // The panel listens to the stage it is at, so its sign follows that stage's clues.
          lock_(prop, {.gate = [this] { return !nextStage() || nextStage()->gate.holds(); },
                       .solved = rules_.solved,
                       .opening = {.to = prop.rest()}}) {
        prop.always([this] { showStages(); });
        prop.at(prop.rest(), [this] {
            if (nextStage())
                StartFun();
            else if (!rules_.boxOpened.isSet()) // saved between the last stage and the opening of the box
                CheckFun();
        });
    }

private:
    Clip& cell(int number) const { return prop_.clip[numbered("c", number)]; }

    const BoardPanel::Stage* nextStage() const {
        const auto next = std::ranges::find_if(rules_.stages, [](const auto& stage) { return !stage.passed.isSet(); });
        return next == rules_.stages.end() ? nullptr : &*next;
    }

    void showStages() const {
        for (std::size_t i = 0; i < rules_.stages.size(); ++i)
            if (Clip* lamp = prop_.clip.find(numbered("stage", i + 1)))
                lamp->show(rules_.stages[i].passed.isSet() ? 2 : 1);
    }

    /// Begins a stage.
    void StartFun() {
        prop_.level.EnabledFunc(prop_.clip);
        taps_.clear();
        for (int number = 1; number <= cells; ++number) {
            cell(number).show(1);
            cell(number).arm(Event::click, [this, number] { num_fun(number); });
        }
    }

    /// A tap on a cell.
    void num_fun(int number) {
        cell(number).show(2);
        taps_.push_back(number);
        const BoardPanel::Stage* stage = nextStage();
        if (!stage || !std::ranges::is_permutation(taps_, stage->cells) || !lock_.gateHolds())
            return;
        prop_.level.DisabledFunc(prop_.clip);
        stage->passed.set();
        prop_.level.inventory.removeSpent();
        showStages();
        if (nextStage()) {
            prop_.clip.after(700, [this] { StartFun(); });
            return;
        }
        lock_.release(); // at the tap that passes the last stage; the box opens after it
        prop_.clip.after(500, [this] { CheckFun(); });
    }

    /// All stages are passed. The lock gives way by a box of its own, which opens after a pause.
    void CheckFun() {
        prop_.level.DisabledFunc(prop_.clip);
        lock_.release();
        for (int number = 1; number <= cells; ++number) {
            cell(number).show(1);
            cell(number).disarm();
        }
        // The box holds input for its own opening, from its first frame.
        prop_.clip.after(200, [this] {
            prop_.clip["box"].play("a2");
            prop_.level.EnabledFunc(prop_.clip);
        });
    }

    Prop& prop_;
    BoardPanel rules_;
    Lock lock_;
    std::vector<int> taps_;
};

} // namespace

void BoardPanel::operator()(Prop& prop) const {
    const auto opens = [open = prop.live() ? boxOpened : solved](Prop& box) {
        box.playsLocked("a2", penultimateFrame, "a3");
        box.restsOn("a3", open);
    };
    prop.cast("box", {opens, Reveals{boxOpened}, inBox});
    prop.clip.attach<Switchboard>(prop, *this);
}

} // namespace pellivant::level2
