#include "level8/tower.h"

#include "framework/level.h"

#include <array>

namespace pellivant::level8 {
namespace {

constexpr int height = 5;
constexpr int emptySlot = 1;
constexpr int largestPiece = 2;
/// The drop area of each peg.
constexpr std::array pegAreas{"hit2", "hit", "hit1"};
constexpr int pegCount = pegAreas.size();
/// Where the opening of the close-up that the tower leads to begins.
constexpr int openingFrom = 2;

class Pegs {
public:
    Pegs(Prop& prop, const Tower& tower) : prop_(prop), tower_(tower) {
        for (int peg = 0; peg < pegCount; ++peg) {
            for (int tier = 0; tier < height; ++tier) {
                slot(peg, tier).show(peg == 0 ? largestPiece + tier : emptySlot);
                slot(peg, tier).arm(Event::press, [this, peg, tier] { mcclick(peg, tier); });
            }
        }
        prop.clip.on(Event::releaseAnywhere, [this] { mcup(); });
    }

private:
    struct Lifted {
        Clip* slot;
        int peg;
        Point home;
    };

    Clip& slot(int peg, int tier) const { return prop_.clip[numbered("m", peg * height + tier + 1)]; }

    int piecesOn(int peg) const {
        int count = 0;
        while (count < height && slot(peg, count).frame() != emptySlot)
            ++count;
        return count;
    }

    /// A press lifts the top piece of a peg.
    void mcclick(int peg, int tier) {
        if (lifted_ || tier != piecesOn(peg) - 1)
            return;
        Clip& piece = slot(peg, tier);
        lifted_ = {&piece, peg, piece.position()};
        piece.bringToFront();
        piece.startDrag(false);
    }

    /// The release.
    void mcup() {
        if (!lifted_)
            return;
        const auto [piece, from, home] = *std::exchange(lifted_, {});
        piece->stopDrag();
        for (int peg = 0; peg < pegCount; ++peg) {
            if (peg != from && piece->boundsOverlap(prop_.clip[pegAreas[peg]])) {
                land(*piece, peg);
                break;
            }
        }
        piece->moveTo(home);
        checkfun();
    }

    void land(Clip& piece, int peg) const {
        const int tier = piecesOn(peg);
        if (tier > 0 && slot(peg, tier - 1).frame() > piece.frame())
            return;
        slot(peg, tier).show(piece.frame());
        piece.show(emptySlot);
    }

    void checkfun() {
        if (piecesOn(pegCount - 1) < height)
            return;
        tower_.solved.set();
        prop_.level.DisabledFunc(prop_.clip);
        prop_.clip.after(300, [&level = prop_.level, leadsTo = tower_.leadsTo] {
            level.clip().show(leadsTo);
            // The flag is set, so what the solve opens there is found open: this once, it still plays its opening.
            if (Clip* door = level.clip().find("door"); door && door->frame() != openingFrom)
                door->play(openingFrom);
        });
    }

    Prop& prop_;
    Tower tower_;
    std::optional<Lifted> lifted_;
};

} // namespace

void Tower::operator()(Prop& prop) const {
    prop.at(prop.rest(), [&prop, tower = *this] {
        if (tower.solved.isSet())
            prop.level.clip().show(tower.leadsTo);
        else
            prop.clip.attach<Pegs>(prop, tower);
    });
}

} // namespace pellivant::level8
