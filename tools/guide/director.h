#pragma once

#include "play/handset.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace pellivant {

/// Watches a step being played and picks the moment that tells most about it. Moments are counted in happenings: the
/// moment N is the state of the stage after N of them.
///
/// The candidates are where the save record changes. The more work led up to a change, the more its picture says: so
/// dials on their answer beat a drop, a drop beats a paper that is turned over, and that beats an item lying ready.
class Director {
public:
    explicit Director(const Handset& handset) : handset_(handset) {}

    void beginStep();
    /// To be called after each happening.
    void see(Handset::Happening happening);
    long bestMoment() const { return best_.value_or(lastLook_); }

private:
    struct Scene { // NOLINT(bugprone-exception-escape): the check misreads Json's own noexcept members
        std::string label;
        int page = 1; ///< of the examine panel
        Json flags;
        std::size_t items = 0;
    };

    Scene look() const;
    void propose(long moment, double weight);

    const Handset& handset_;
    long now_ = 0;
    Scene scene_;
    int taps_ = 0; ///< on this screen, since the last progress
    bool dragging_ = false;
    bool opening_ = false;   ///< a single tap has opened something, which is best seen just before the next press
    bool afterDrop_ = false; ///< the last progress on this screen was a drop
    long lastLook_ = 0;      ///< just before the latest press, which in a step that only looks is the way out
    std::optional<long> best_;
    double bestWeight_ = 0;
};

} // namespace pellivant
