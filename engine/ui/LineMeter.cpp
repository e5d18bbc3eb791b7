/*
 * Adds up advances as text arrives, so earlier text is never measured again.
 */
#include "engine/ui/LineMeter.h"

#include <algorithm>
#include <utility>

#include "engine/ui/FontProvider.h"
#include "engine/ui/Utf8.h"

namespace engine {

LineMeter::LineMeter(std::string fontName, float fontSize) : m_fontName(std::move(fontName)), m_fontSize(fontSize) {}

void LineMeter::append(const std::string& text)
{
    const FontProvider& provider = FontProvider::current();
    // Each call decodes its text separately, so pass whole characters.
    for (char32_t c : decodeUtf8(text)) {
        if (c == U'\n') {
            m_widest = std::max(m_widest, m_shownWidth);
            m_lineWidth = 0.0f;
            m_shownWidth = 0.0f;
            continue;
        }
        m_lineWidth += provider.advance(m_fontName, m_fontSize, c);
        // Spaces count once something visible follows: at 10 points a character, "a b " is 30
        // wide, not 40.
        if (c != U' ' && c != U'\t') m_shownWidth = m_lineWidth;
    }
}

void LineMeter::clear()
{
    m_widest = 0.0f;
    m_lineWidth = 0.0f;
    m_shownWidth = 0.0f;
}

float LineMeter::width() const
{
    return std::max(m_widest, m_shownWidth);
}

} // namespace engine
