#pragma once

#include "play/walkthrough.h"

#include <string>

namespace pellivant {

inline constexpr int pictureWidth = 640;
inline constexpr int pictureHeight = 360;

/// The file of a step's picture, beside the page. Steps count from 0.
std::string pictureName(std::size_t step);
inline constexpr const char* coverName = "cover.jpg";

std::string walkthroughPage(const Walkthrough& walkthrough);

} // namespace pellivant
