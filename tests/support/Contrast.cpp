/*
 * Measures how well two colours contrast, using relative luminance, and samples the middle pixel
 * of a picture as one such colour.
 */
#include "support/Contrast.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ui/Image.h"

namespace testsupport {
namespace {

// The relative luminance of a screen colour, 0 for black to 1 for white.
double luminance(const engine::Color3B& colour)
{
    const auto linear = [](std::uint8_t channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

} // namespace

double contrastBetween(const engine::Color3B& one, const engine::Color3B& other)
{
    const double lighter = std::max(luminance(one), luminance(other));
    const double darker = std::min(luminance(one), luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

std::optional<engine::Color3B> centreColourOf(const std::string& picturePath)
{
    engine::Image picture;
    if (!picture.initWithFile(picturePath)) return std::nullopt;
    // Halving the height before multiplying lands on the start of a row. At 4 bytes per pixel, a
    // picture 100 wide and 50 high gives (25 * 100 + 50) * 4 = 10200.
    const std::size_t at = (static_cast<std::size_t>(picture.getHeight() / 2 * picture.getWidth()) +
                            static_cast<std::size_t>(picture.getWidth() / 2)) * 4;
    const std::vector<std::uint8_t>& pixels = picture.getPixels();
    return engine::Color3B(pixels[at], pixels[at + 1], pixels[at + 2]);
}

} // namespace testsupport
