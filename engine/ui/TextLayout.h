#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Point.h"
#include "engine/base/Size.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

// One laid-out line: where its code points lie in the layout's decoded text (trailing spaces
// left out), its width and its bottom-left corner inside the label's content rectangle.
struct TextLine {
    std::size_t start = 0;
    std::size_t length = 0;
    float width = 0.0f;
    Point origin;
};

// Breaks UTF-8 text into lines with the current font provider's metrics. "\n" always breaks;
// with a width, lines also break at spaces and between wide (CJK) characters, but never before
// closing or after opening punctuation nor inside a whole character (a base with its marks), and
// a word longer than the width is broken between characters. Dimensions (w, 0) grow to fit the lines;
// (w, h) keep h and drop the lines that do not fit. Plain value; main thread only.
class TextLayout {
public:
    static TextLayout layout(const std::string& text, const std::string& fontName, float fontSize,
                             const Size& dimensions, TextAlignment alignment, VerticalTextAlignment verticalAlignment);

    const std::vector<TextLine>& getLines() const { return m_lines; }
    // The code points of one of the lines.
    std::u32string_view textOf(const TextLine& line) const
    {
        return std::u32string_view(m_text).substr(line.start, line.length);
    }
    // The content size: the dimensions where given, else the measured text.
    const Size& getSize() const { return m_size; }
    float getLineHeight() const { return m_lineHeight; }

private:
    // The paragraph runs from `start` to `end` of the decoded text.
    void breakParagraph(std::size_t start, std::size_t end, float maxWidth);
    // Ends a line of the decoded text from `start` to `end`, trailing spaces left out.
    void pushLine(std::size_t start, std::size_t end);
    float measure(std::u32string_view text) const;
    void placeLines(const Size& dimensions, TextAlignment alignment, VerticalTextAlignment verticalAlignment);

    std::string m_fontName;
    float m_fontSize = 0.0f;
    float m_lineHeight = 0.0f;
    // Decoded once; the lines are ranges of it.
    std::u32string m_text;
    std::vector<TextLine> m_lines;
    Size m_size;
};

} // namespace engine
