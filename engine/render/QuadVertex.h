#pragma once

#include <array>
#include <cstdint>

namespace engine {

// One corner of a quad: design-point position, texture coordinate and RGBA colour.
struct QuadVertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

// Corners in the order bottom-left, bottom-right, top-left, top-right.
using Quad = std::array<QuadVertex, 4>;

} // namespace engine
