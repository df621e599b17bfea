// How the pictures of a swap puzzle follow its faces.

#include "framework/item.h"
#include "framework/swap_board.h"

namespace pellivant::swap {
namespace {

// One clip is both place and picture here, so home gives wherever the tile stands when asked. The
// homes handed to slid therefore have to be read before the tiles move.
class FacesChange : public Pictures {
public:
    FacesChange(Clip& clip, FaceTiles rules) : clip_(clip), rules_(std::move(rules)) {}

    Clip& place(int number) const override { return clip_[numbered(rules_.tiles, number)]; }
    Clip& showing(int number) const override { return place(number); }
    Point home(int number) const override { return place(number).position(); }

    void show(const std::vector<int>& faces) override {
        // A missing tile and a face of 0 are both passed over; with 0 the tile keeps its present
        // frame.
        for (int n = 1; n <= static_cast<int>(faces.size()); ++n)
            if (Clip* shown = clip_.find(numbered(rules_.tiles, n)); shown && faces[n - 1] != 0)
                shown->show(faces[n - 1]);
    }

    void slid(int first, Point firstHome, int second, Point secondHome) override {
        place(first).moveTo(firstHome);
        place(second).moveTo(secondHome);
    }

    void tapped(int number) override {
        if (rules_.raisesTappedTile)
            place(number).bringToFront();
    }

private:
    Clip& clip_;
    FaceTiles rules_;
};

// The faces are held by reference and change in the caller's vector, which has to outlive this
// object; with faces {2, 1}, showing(1) is piece 2. The start faces are a copy, kept to find the
// homes.
class PiecesTravel : public Pictures {
public:
    PiecesTravel(const Prop& prop, TravellingPieces rules, const std::vector<int>& start, const std::vector<int>& faces)
        : prop_(prop), rules_(std::move(rules)), start_(start), faces_(faces) {}

    Clip& place(int number) const override { return prop_.clip[numbered(rules_.places, number)]; }
    Clip& showing(int number) const override { return piece(faces_[number - 1]); }
    Point home(int number) const override { return homes_[number - 1]; }

    /// The room copy leaves the pieces where the art draws them.
    void show(const std::vector<int>& faces) override {
        if (!prop_.live())
            return;
        // The homes are read once, before the first moveTo, while the pieces still stand as drawn;
        // read later they would give the positions after moves.
        if (homes_.empty())
            findHomes();
        for (int n = 1; n <= static_cast<int>(faces.size()) && !homes_.empty(); ++n)
            if (Clip* shown = prop_.clip.find(numbered(rules_.pieces, faces[n - 1])); shown && faces[n - 1] != 0)
                shown->moveTo(homes_[n - 1]);
    }

private:
    Clip& piece(int face) const { return prop_.clip[numbered(rules_.pieces, face)]; }

    /// The art draws the pieces at the start, which says where each place is.
    void findHomes() {
        // homes_ runs by place, not by piece: with start faces {3, 1, 2}, homes_[0] is where piece
        // 3 is drawn.
        for (const int face : start_) {
            const Clip* drawn = prop_.clip.find(numbered(rules_.pieces, face));
            if (!drawn) {
                // One missing piece voids the whole list, so show moves nothing now and searches
                // again next time.
                homes_.clear();
                return;
            }
            homes_.push_back(drawn->position());
        }
    }

    const Prop& prop_;
    TravellingPieces rules_;
    std::vector<int> start_;
    const std::vector<int>& faces_;
    std::vector<Point> homes_;
};

} // namespace

std::unique_ptr<Pictures> picturesFor(const Prop& prop, const SwapPuzzle& rules, const std::vector<int>& faces) {
    if (const auto* pieces = std::get_if<TravellingPieces>(&rules.pictures))
        return std::make_unique<PiecesTravel>(prop, *pieces, rules.frmArr, faces);
    return std::make_unique<FacesChange>(prop.clip, std::get<FaceTiles>(rules.pictures));
}

} // namespace pellivant::swap
