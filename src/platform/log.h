#pragma once

#include <iostream>
#include <string_view>

namespace pellivant {

/// One line on standard error, for trouble that the game carries on through.
inline void logLine(std::string_view line) {
    std::cerr << "pellivant: " << line << '\n';
}

} // namespace pellivant
