#include "level8/tower.h"

#include "framework/level.h"

#include <array>
#include <memory>

namespace pellivant::level8 {
namespace {

constexpr int height = 5;
constexpr int emptySlot = 1;
constexpr int largestPiece = 2;
/// The drop area of each peg.
constexpr std::array pegAreas{"hit2", "hit", "hit1"};
constexpr int pegCount = pegAreas.size();
constexpr Milliseconds leavesAfter = 300;
/// Where the opening of the close-up that the tower leads to begins.
constexpr int openingFrom = 2;

class Pegs {
public:
    Pegs(Prop& prop, const Latch& latch, std::string leadsTo)
        : prop_(prop), latch_(latch), leadsTo_(std::move(leadsTo)) {
        pegs_.front() = {largestPiece, largestPiece + 1, largestPiece + 2, largestPiece + 3, largestPiece + 4};
        for (int peg = 0; peg < pegCount; ++peg)
            for (int tier = 0; tier < height; ++tier)
                slot(peg, tier).arm(Event::press, [this, peg, tier] { mcclick(peg, tier); });
        showPegs();
        prop.clip.on(Event::releaseAnywhere, [this] { mcup(); });
    }

private:
    struct Lifted {
        Clip* slot;
        int peg;
        Point home;
    };

    Clip& slot(int peg, int tier) const { return prop_.clip[numbered("m", peg * height + tier + 1)]; }

    int piecesOn(int peg) const { return static_cast<int>(pegs_[peg].size()); }

    /// The slots show the pieces that the pegs hold.
    void showPegs() const {
        for (int peg = 0; peg < pegCount; ++peg)
            for (int tier = 0; tier < height; ++tier)
                slot(peg, tier).show(tier < piecesOn(peg) ? pegs_[peg][tier] : emptySlot);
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
                land(from, peg);
                break;
            }
        }
        piece->moveTo(home);
        showPegs();
        checkfun();
    }

    /// A piece rests only on a larger one, whose frame comes before its own.
    void land(int from, int peg) {
        const int piece = pegs_[from].back();
        if (!pegs_[peg].empty() && pegs_[peg].back() > piece)
            return;
        pegs_[from].pop_back();
        pegs_[peg].push_back(piece);
    }

    /// The solve is recorded as the last piece lands, and the level then goes where the tower leads. There the flag
    /// has already opened the way, so this once its opening still plays.
    void checkfun() const {
        if (piecesOn(pegCount - 1) < height)
            return;
        latch_.release();
        prop_.level.DisabledFunc(prop_.clip);
        prop_.clip.after(leavesAfter, [&level = prop_.level, leadsTo = leadsTo_] {
            level.clip().show(leadsTo);
            if (Clip* door = level.clip().find("door"); door && door->frame() != openingFrom)
                door->play(openingFrom);
        });
    }

    Prop& prop_;
    Latch latch_;
    std::string leadsTo_;
    std::array<std::vector<int>, pegCount> pegs_; ///< the frames of the pieces on each peg, bottom first
    std::optional<Lifted> lifted_;
};

} // namespace

void Tower::operator()(Prop& prop) const {
    // Found solved, as a game saved on its way out may be, it leads on at once.
    const auto uncovered = std::make_shared<bool>(false); // on this visit, rather than before it
    prop.whenReleased(prop.rest(), [uncovered] { *uncovered = true; });
    const Latch latch = prop.latch(solved, {.leadsTo = leadsTo});
    latch.whenWaiting([&prop, latch, tower = *this, uncovered] {
        if (std::exchange(*uncovered, false) && !tower.shutter.empty())
            prop.clip[tower.shutter].play(1);
        prop.clip.attach<Pegs>(prop, latch, tower.leadsTo);
    });
}

} // namespace pellivant::level8
