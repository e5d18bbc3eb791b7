#pragma once

#include "engine/base/Color.h"
#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"

#include <string>
#include <vector>

namespace engine {

// One attribute text of a layout file and its readings: numbers, "x,y" pairs, "x,y,w,h"
// rectangles, colours ("#rrggbb" or "r,g,b"), bools ("true" / "false"). A reading that does
// not fit the text answers false and leaves the output alone. Sizes and font sizes beyond what
// any screen or texture holds do not fit either, so no reading overflows where it becomes pixels.
// Value type, any thread.
class LayoutValue {
public:
    static constexpr float kLargestExtent = 65536.0f;
    static constexpr float kLargestFontSize = 1024.0f;

    explicit LayoutValue(const char* text) : m_text(text ? text : "") {}

    const std::string& text() const { return m_text; }
    bool toFloat(float& out) const;
    bool toInt(int& out) const;
    bool toBool(bool& out) const;
    bool toPoint(Point& out) const;
    bool toSize(Size& out) const;
    bool toRect(Rect& out) const;
    bool toColor(Color3B& out) const;
    // A font size: above 0, at most kLargestFontSize.
    bool toFontSize(float& out) const;
    // A byte 0..255, as opacities are written.
    bool toByte(std::uint8_t& out) const;
    // A scale is one number for both axes or an "x,y" pair.
    bool toScale(Point& out) const;
    // "a|b|c" into its non-empty parts.
    std::vector<std::string> split(char separator) const;

private:
    // The comma-separated numbers of the text; false when any part is not a number.
    bool numbers(std::vector<float>& out) const;

    std::string m_text;
};

} // namespace engine
