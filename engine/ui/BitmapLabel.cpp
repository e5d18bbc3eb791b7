#include "engine/ui/BitmapLabel.h"

#include "engine/scene/Renderer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/ui/BitmapFont.h"
#include "engine/ui/Utf8.h"

namespace engine {

BitmapLabel* BitmapLabel::create(const char* text, const std::string& fontFile)
{
    return createAutoreleased<BitmapLabel>(text, fontFile);
}

bool BitmapLabel::init(const char* text, const std::string& fontFile)
{
    if (!Node::init()) return false;
    BitmapFont* font = BitmapFont::fontForFile(fontFile);
    if (!font) return false;
    assignRetained(m_font, font);
    m_fontFile = fontFile;
    setAnchorPoint(Point(0.5f, 0.5f));
    setString(text);
    return true;
}

BitmapLabel::~BitmapLabel()
{
    if (m_font) m_font->release();
}

void BitmapLabel::setString(const char* text)
{
    m_text = text ? text : "";
    measure();
}

void BitmapLabel::measure()
{
    float widest = 0.0f;
    float line = 0.0f;
    int lines = m_text.empty() ? 0 : 1;
    for (char32_t c : decodeUtf8(m_text)) {
        if (c == U'\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
            continue;
        }
        const BitmapFont::Glyph* glyph = m_font->findGlyph(c);
        if (!glyph) {
            log("BitmapLabel: \"%s\" has no glyph U+%04X", m_fontFile.c_str(), unsigned(c));
            continue;
        }
        line += float(glyph->xAdvance);
    }
    widest = std::max(widest, line);
    setContentSize(Size(widest, m_font->getLineHeight() * float(lines)));
}

void BitmapLabel::draw(Renderer& renderer)
{
    renderer.drawBitmapLabel(*this);
}

} // namespace engine
