#pragma once

#include <array>
#include <string_view>

namespace pellivant::inline scripting {

/// The head of every save record. Written out here, since players' stored games depend on it.
inline constexpr std::array<std::string_view, 26> frameworkKeys{
    "lastFrame",      "timeCnt", "gameStatus", "bgSndObj", "gid",         "cleartimer", "backArray",   "sizingMc",
    "dummymovieclip", "min",     "sec",        "ksk",      "objectTaken", "timerunss",  "subSoundObj", "score",
    "anothermov",     "ans",     "pFrame",     "gesec",    "puzzlearry",  "arr",        "sub",         "mm",
    "array",          "TopCount"};

} // namespace pellivant::inline scripting
