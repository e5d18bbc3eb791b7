#pragma once

#include <optional>
#include <string>

#include "engine/base/Color.h"

namespace testsupport {

// What large text needs to read against its background.
constexpr double kLargeTextContrast = 3.0;

// How far apart two colours stand in lightness, from 1 (the same) to 21 (black and white).
double contrastBetween(const engine::Color3B& one, const engine::Color3B& other);

// The colour at the centre of a picture file, where a frame's text is written; none when the file
// does not read.
std::optional<engine::Color3B> centreColourOf(const std::string& picturePath);

} // namespace testsupport
