#pragma once

#include <string>

namespace engine {
class Label;
}

// Puts a player's text (a name, a title) on a one-line label within a width: line breaks, tabs
// and other control characters become spaces, and a text wider than the box is cut at a whole
// character and ends with "…". Main thread only.
class OneLineLabelText {
public:
    static constexpr const char* kEllipsis = "…";

    // The text the label shows afterwards is returned as well.
    static std::string set(engine::Label* label, const std::string& text, float width);
    // The text on one line: every control character a space.
    static std::u32string oneLine(const std::string& text);
};
