#pragma once

#include "framework/item.h"
#include "framework/prop.h"

namespace pellivant::level1 {

/// A set of different items that are gathered on an examine page, where each has a place of its own.
/// As a mechanism it belongs to the drop zone of that page; the pictures of the places stand beside the zone.
struct Collection {
    enum class Look { appears, showsFrame2 };

    ItemId firstItem = 0; ///< the others follow it in number
    std::vector<FlagRef> placed;
    std::string onPage; ///< the prefix of the places on the page
    Look look = Look::appears;
    std::string onIcon; ///< and on the icon of the whole set
    std::string note;   ///< on the page, which asks for the set until it is complete
    /// The note shows how many are in, as the icon does, without telling where each lies.
    bool noteCounts = false;

    Condition begun() const;
    Condition complete() const;
    void showOnIcon(Clip& icon) const;

    void operator()(Prop& prop) const;

private:
    void showOnPage(Clip& page) const;
};

/// How long it is before the next drop counts, after one on a page where things are gathered.
inline constexpr Milliseconds rearmAfterGathering = 500;

} // namespace pellivant::level1
