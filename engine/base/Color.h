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

// A byte scaled by another taken as a fraction of 255, rounded: tints and premultiplied alpha.
inline std::uint8_t scaledByte(std::uint8_t value, std::uint8_t factor)
{
    return static_cast<std::uint8_t>((static_cast<unsigned>(value) * factor + 127u) / 255u);
}

// Each channel of one colour scaled by the same channel of the other.
inline Color4B modulated(const Color4B& color, const Color4B& by)
{
    return Color4B(scaledByte(color.r, by.r), scaledByte(color.g, by.g), scaledByte(color.b, by.b),
                   scaledByte(color.a, by.a));
}

// The colour as blended with premultiplied alpha: red, green and blue scaled by the alpha.
inline Color4B premultiplied(const Color4B& color)
{
    return Color4B(scaledByte(color.r, color.a), scaledByte(color.g, color.a), scaledByte(color.b, color.a), color.a);
}

} // namespace engine
