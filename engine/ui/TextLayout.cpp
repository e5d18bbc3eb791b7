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

// Where the token starting at `start` ends. Tokens are words (runs of narrow characters), runs
// of spaces, and single wide characters, which may break on either side.
std::size_t tokenEnd(std::u32string_view paragraph, std::size_t start)
{
    std::size_t end = start + 1;
    while (end < paragraph.size() && !isWideCharacter(paragraph[end]) && !isWideCharacter(paragraph[end - 1])
           && isSpace(paragraph[end]) == isSpace(paragraph[end - 1])) {
        ++end;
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
        const std::u32string all = decodeUtf8(text);
        const std::u32string_view rest(all);
        std::size_t start = 0;
        while (true) {
            std::size_t end = rest.find(U'\n', start);
            result.breakParagraph(rest.substr(start, end == std::u32string_view::npos ? std::u32string_view::npos : end - start),
                                  dimensions.width);
            if (end == std::u32string_view::npos) break;
            start = end + 1;
        }
    }
    result.placeLines(dimensions, alignment, verticalAlignment);
    return result;
}

// The line being filled keeps its width as it grows, so no token is measured twice and a long
// text lays out in linear time.
void TextLayout::breakParagraph(std::u32string_view paragraph, float maxWidth)
{
    std::u32string line;
    // Without a width the paragraph is one line: room for all of it at once.
    if (maxWidth <= 0.0f) line.reserve(paragraph.size());
    float lineWidth = 0.0f;
    bool wrapped = false;
    auto append = [&line, &lineWidth](std::u32string_view text, float width) {
        line += text;
        lineWidth += width;
    };
    auto endLine = [this, &line, &lineWidth] {
        pushLine(line, LineBuffer::Kept);
        lineWidth = 0.0f;
    };
    for (std::size_t start = 0, end = 0; start < paragraph.size(); start = end) {
        end = tokenEnd(paragraph, start);
        std::u32string_view token = paragraph.substr(start, end - start);
        bool spaces = isSpace(token.front());
        if (spaces && wrapped && line.empty()) continue;
        float tokenWidth = measure(token);
        if (maxWidth <= 0.0f || lineWidth + tokenWidth <= maxWidth + kFitTolerance) {
            append(token, tokenWidth);
            continue;
        }
        wrapped = true;
        if (spaces) {
            endLine();
            continue;
        }
        if (!line.empty()) endLine();
        if (tokenWidth <= maxWidth + kFitTolerance) {
            append(token, tokenWidth);
            continue;
        }
        for (std::size_t i = 0; i < token.size(); ++i) {
            std::u32string_view one = token.substr(i, 1);
            float width = measure(one);
            if (!line.empty() && lineWidth + width > maxWidth + kFitTolerance) endLine();
            append(one, width);
        }
    }
    pushLine(line, LineBuffer::HandedOver);
}

void TextLayout::pushLine(std::u32string& line, LineBuffer buffer)
{
    std::size_t shown = line.size();
    while (shown > 0 && isSpace(line[shown - 1])) --shown;
    TextLine laidOut;
    if (buffer == LineBuffer::HandedOver) {
        line.resize(shown);
        laidOut.text = std::move(line);
    } else {
        laidOut.text.assign(line, 0, shown);
    }
    laidOut.width = measure(laidOut.text);
    m_lines.push_back(std::move(laidOut));
    line.clear();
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
