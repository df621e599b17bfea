#pragma once

#include "platform/clip.h"

namespace pellivant {

/// Each thing that a service shows stands on the second frame of a holder, and so is made afresh every time.
namespace holder {
inline constexpr int empty = 1;
inline constexpr int full = 2;
} // namespace holder

} // namespace pellivant
