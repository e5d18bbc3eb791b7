#pragma once

namespace engine {

// A width and a height in design points. Value type.
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    Size() = default;
    Size(float widthValue, float heightValue) : width(widthValue), height(heightValue) {}

    bool operator==(const Size& other) const { return width == other.width && height == other.height; }
    bool operator!=(const Size& other) const { return !(*this == other); }
};

} // namespace engine
