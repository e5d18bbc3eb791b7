#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Point.h"
#include "engine/base/Size.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

// One laid-out line: its code points, its width without trailing spaces and its bottom-left
// corner inside the label's content rectangle.
struct TextLine {
    std::u32string text;
    float width = 0.0f;
    Point origin;
};

// Breaks UTF-8 text into lines with the current font provider's metrics. "\n" always breaks;
// with a width, lines also break at spaces and between wide (CJK) characters, and a word longer
// than the width is broken between characters. Dimensions (w, 0) grow to fit the lines;
// (w, h) keep h and drop the lines that do not fit. Plain value; main thread only.
class TextLayout {
public:
    static TextLayout layout(const std::string& text, const std::string& fontName, float fontSize,
                             const Size& dimensions, TextAlignment alignment, VerticalTextAlignment verticalAlignment);

    const std::vector<TextLine>& getLines() const { return m_lines; }
    // The content size: the dimensions where given, else the measured text.
    const Size& getSize() const { return m_size; }
    float getLineHeight() const { return m_lineHeight; }

private:
    void breakParagraph(std::u32string_view paragraph, float maxWidth);
    // A wrapped line is copied out and its buffer kept for the next; a paragraph's last line
    // hands its buffer over.
    enum class LineBuffer { Kept, HandedOver };
    void pushLine(std::u32string& line, LineBuffer buffer);
    float measure(std::u32string_view text) const;
    void placeLines(const Size& dimensions, TextAlignment alignment, VerticalTextAlignment verticalAlignment);

    std::string m_fontName;
    float m_fontSize = 0.0f;
    float m_lineHeight = 0.0f;
    std::vector<TextLine> m_lines;
    Size m_size;
};

} // namespace engine
