#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/FontProvider.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// Widths within this of the limit still fit, so sums of float advances break where expected.
constexpr float kFitTolerance = 0.001f;

bool isSpace(char32_t c)
{
    return c == U' ' || c == U'\t';
}

// Chinese text never starts a line with these: commas, stops, closing brackets and quotes
// (the right single quote is also the apostrophe inside a Latin word).
bool isClosingPunctuation(char32_t c)
{
    static constexpr std::u32string_view kClosing =
        U",.;:!?%)]}\u2019\u201D\u2025\u2026\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019"
        U"\u301B\u301E\u301F\uFE50\uFE51\uFE52\uFE54\uFE55\uFE56\uFE57\uFF01\uFF05\uFF09\uFF0C\uFF0E"
        U"\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF60\uFF61\uFF64";
    return kClosing.find(c) != std::u32string_view::npos;
}

// ... and never end one with these: opening brackets and quotes.
bool isOpeningPunctuation(char32_t c)
{
    static constexpr std::u32string_view kOpening =
        U"([{\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\u301D\uFF08\uFF3B\uFF5B\uFF5F";
    return kOpening.find(c) != std::u32string_view::npos;
}

// Whether a line may break between the characters starting with `before` and `after`: on
// either side of a wide character, but not before closing or after opening punctuation.
bool mayBreakBetween(char32_t before, char32_t after)
{
    if (isClosingPunctuation(after) || isOpeningPunctuation(before)) return false;
    return isWideCharacter(before) || isWideCharacter(after);
}

// Where the token starting at `start` ends. Tokens are runs of spaces and runs of whole
// characters no line may break inside: a word of narrow characters, or a wide character with
// the punctuation that clings to it.
std::size_t tokenEnd(std::u32string_view paragraph, std::size_t start)
{
    if (isSpace(paragraph[start])) {
        std::size_t end = start + 1;
        while (end < paragraph.size() && isSpace(paragraph[end])) ++end;
        return end;
    }
    std::size_t last = start;
    std::size_t end = characterEnd(paragraph, start);
    while (end < paragraph.size() && !isSpace(paragraph[end]) && !mayBreakBetween(paragraph[last], paragraph[end])) {
        last = end;
        end = characterEnd(paragraph, end);
    }
    return end;
}

} // namespace

TextLayout TextLayout::layout(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextAlignment alignment, VerticalTextAlignment verticalAlignment)
{
    TextLayout result;
    result.m_fontName = fontName;
    result.m_fontSize = fontSize;
    result.m_lineHeight = FontProvider::current().lineHeight(fontName, fontSize);
    if (!text.empty()) {
        result.m_text = decodeUtf8(text);
        const std::u32string_view all(result.m_text);
        std::size_t start = 0;
        while (true) {
            const std::size_t end = std::min(all.find(U'\n', start), all.size());
            result.breakParagraph(start, end, dimensions.width);
            if (end == all.size()) break;
            start = end + 1;
        }
    }
    result.placeLines(dimensions, alignment, verticalAlignment);
    return result;
}

// The line being filled keeps its width as it grows, so no token is measured twice and a long
// text lays out in linear time. Tokens join the line in order, so a line is one range of the text.
void TextLayout::breakParagraph(std::size_t paragraphStart, std::size_t paragraphEnd, float maxWidth)
{
    const std::u32string_view paragraph = std::u32string_view(m_text).substr(paragraphStart, paragraphEnd - paragraphStart);
    std::size_t lineStart = 0;
    std::size_t lineEnd = 0;
    float lineWidth = 0.0f;
    bool wrapped = false;
    auto append = [&](std::size_t start, std::size_t end, float width) {
        if (lineEnd == lineStart) lineStart = start;
        lineEnd = end;
        lineWidth += width;
    };
    auto endLine = [&] {
        pushLine(paragraphStart + lineStart, paragraphStart + lineEnd);
        lineStart = lineEnd;
        lineWidth = 0.0f;
    };
    for (std::size_t start = 0, end = 0; start < paragraph.size(); start = end) {
        end = tokenEnd(paragraph, start);
        const std::u32string_view token = paragraph.substr(start, end - start);
        const bool spaces = isSpace(token.front());
        const bool lineEmpty = lineEnd == lineStart;
        if (spaces && wrapped && lineEmpty) continue;
        const float tokenWidth = measure(token);
        if (maxWidth <= 0.0f || lineWidth + tokenWidth <= maxWidth + kFitTolerance) {
            append(start, end, tokenWidth);
            continue;
        }
        wrapped = true;
        if (spaces) {
            endLine();
            continue;
        }
        if (!lineEmpty) endLine();
        if (tokenWidth <= maxWidth + kFitTolerance) {
            append(start, end, tokenWidth);
            continue;
        }
        for (std::size_t i = start, next = 0; i < end; i = next) {
            next = characterEnd(paragraph, i);
            const float width = measure(paragraph.substr(i, next - i));
            if (lineEnd != lineStart && lineWidth + width > maxWidth + kFitTolerance) endLine();
            append(i, next, width);
        }
    }
    pushLine(paragraphStart + lineStart, paragraphStart + lineEnd);
}

void TextLayout::pushLine(std::size_t start, std::size_t end)
{
    while (end > start && isSpace(m_text[end - 1])) --end;
    TextLine line;
    line.start = start;
    line.length = end - start;
    line.width = measure(textOf(line));
    m_lines.push_back(line);
}

float TextLayout::measure(std::u32string_view text) const
{
    const FontProvider& provider = FontProvider::current();
    float width = 0.0f;
    for (char32_t c : text) width += provider.advance(m_fontName, m_fontSize, c);
    return width;
}

void TextLayout::placeLines(const Size& dimensions, TextAlignment alignment, VerticalTextAlignment verticalAlignment)
{
    float widest = 0.0f;
    for (const TextLine& line : m_lines) widest = std::max(widest, line.width);
    float width = dimensions.width > 0.0f ? dimensions.width : widest;
    float height = dimensions.height > 0.0f ? dimensions.height : m_lineHeight * float(m_lines.size());
    if (dimensions.height > 0.0f && m_lineHeight > 0.0f) {
        std::size_t fitting = std::size_t((height + kFitTolerance) / m_lineHeight);
        if (m_lines.size() > fitting) m_lines.resize(fitting);
    }
    float textHeight = m_lineHeight * float(m_lines.size());
    float top = height;
    if (verticalAlignment == VerticalTextAlignment::Center) top = (height + textHeight) / 2.0f;
    if (verticalAlignment == VerticalTextAlignment::Bottom) top = textHeight;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        TextLine& line = m_lines[i];
        float x = 0.0f;
        if (alignment == TextAlignment::Center) x = (width - line.width) / 2.0f;
        if (alignment == TextAlignment::Right) x = width - line.width;
        line.origin = Point(x, top - m_lineHeight * float(i + 1));
    }
    m_size = Size(width, height);
}

} // namespace engine
