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

// Words (runs of narrow characters), runs of spaces, and single wide characters, which may
// break on either side.
std::vector<std::u32string> tokenize(const std::u32string& paragraph)
{
    std::vector<std::u32string> tokens;
    for (char32_t c : paragraph) {
        bool startsNew = tokens.empty() || isWideCharacter(c)
                         || isWideCharacter(tokens.back().back()) || isSpace(c) != isSpace(tokens.back().back());
        if (startsNew) {
            tokens.emplace_back(1, c);
        } else {
            tokens.back().push_back(c);
        }
    }
    return tokens;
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
        std::u32string all = decodeUtf8(text);
        std::size_t start = 0;
        while (true) {
            std::size_t end = all.find(U'\n', start);
            result.breakParagraph(all.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start),
                                  dimensions.width);
            if (end == std::u32string::npos) break;
            start = end + 1;
        }
    }
    result.placeLines(dimensions, alignment, verticalAlignment);
    return result;
}

void TextLayout::breakParagraph(const std::u32string& paragraph, float maxWidth)
{
    std::u32string line;
    bool wrapped = false;
    for (const std::u32string& token : tokenize(paragraph)) {
        bool spaces = isSpace(token.front());
        if (spaces && wrapped && line.empty()) continue;
        float lineWidth = measure(line);
        float tokenWidth = measure(token);
        if (maxWidth <= 0.0f || lineWidth + tokenWidth <= maxWidth + kFitTolerance) {
            line += token;
            continue;
        }
        wrapped = true;
        if (spaces) {
            pushLine(line);
            continue;
        }
        if (!line.empty()) pushLine(line);
        if (tokenWidth <= maxWidth + kFitTolerance) {
            line = token;
            continue;
        }
        for (char32_t c : token) {
            std::u32string one(1, c);
            if (!line.empty() && measure(line) + measure(one) > maxWidth + kFitTolerance) pushLine(line);
            line += one;
        }
    }
    pushLine(line);
}

void TextLayout::pushLine(std::u32string& line)
{
    std::u32string shown = line;
    while (!shown.empty() && isSpace(shown.back())) shown.pop_back();
    TextLine laidOut;
    laidOut.width = measure(shown);
    laidOut.text = std::move(shown);
    m_lines.push_back(std::move(laidOut));
    line.clear();
}

float TextLayout::measure(const std::u32string& text) const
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
