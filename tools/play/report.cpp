/*
 * Turns what a handset shows into JSON text, for a script to read back. The state comes straight
 * from the handset, while the list of targets is built from a thorough search for armed clips, and
 * keeps its order of topmost first.
 */
#include "play/report.h"

#include "play/reach.h"

#include <nlohmann/json.hpp>

namespace pellivant::inline scripting {
namespace {

/// To two decimals, which still name the same pixel, and whole numbers without a point.
Json coordinates(std::initializer_list<double> numbers) {
    Json list = Json::array();
    for (const double number : numbers) {
        // Rounding comes first, so 12.344 becomes 1234 and is written 12.34, while 3.001 becomes
        // 300 and is written 3.
        const long hundredths = std::lround(number * 100);
        list.push_back(hundredths % 100 == 0 ? Json(hundredths / 100) : Json(static_cast<double>(hundredths) / 100));
    }
    return list;
}

} // namespace

std::string reportState(const Handset& handset) {
    // Slot 0 stands for no level being open.
    return Json{{"slot", handset.level() ? handset.slot() : 0},
                {"label", handset.label()},
                {"input", handset.inputOn()},
                {"items", handset.items()},
                {"values", handset.values()}}
        .dump();
}

std::string reportTargets(const Handset& handset) {
    Json list = Json::array();
    for (const Reach& target : armedTargets(handset, Search::thorough)) {
        const Rect box = target.clip->bounds();
        list.push_back(Json{{"name", nameOf(handset, target)},
                            {"at", coordinates({target.at.x, target.at.y})},
                            {"box", coordinates({box.x, box.y, box.width, box.height})}});
    }
    return list.dump();
}

} // namespace pellivant::inline scripting
