#pragma once

#include <iostream>
#include <string>
#include <string_view>

namespace pellivant {

/// One line on standard error, for trouble that the game carries on through. The stores' writer logs too, so the line
/// goes out in one piece.
inline void logLine(std::string_view line) {
    std::cerr << "pellivant: " + std::string(line) + '\n';
}

} // namespace pellivant
