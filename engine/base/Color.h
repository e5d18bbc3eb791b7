#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// An RGB colour in bytes. Value type; Color4B below adds opacity.
struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    Color3B() = default;
    Color3B(std::uint8_t red, std::uint8_t green, std::uint8_t blue) : r(red), g(green), b(blue) {}

    bool operator==(const Color3B& other) const { return r == other.r && g == other.g && b == other.b; }
    bool operator!=(const Color3B& other) const { return !(*this == other); }
};

// An RGBA colour in bytes.
struct Color4B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    Color4B() = default;
    Color4B(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha)
    {
    }

    bool operator==(const Color4B& other) const
    {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    bool operator!=(const Color4B& other) const { return !(*this == other); }
};

// The byte `progress` of the way from `from` to `to`, rounded: colour and opacity fades. An
// overshooting ease takes the progress beyond 0 to 1: the value stops at the byte's ends.
inline std::uint8_t blendByte(std::uint8_t from, std::uint8_t to, float progress)
{
    const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * progress;
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

} // namespace engine
