/*
 * Answers label measurements by passing the size and code point on to the borrowed face, whose
 * caches hold the results.
 */
#include "engine/render/FreeTypeFontProvider.h"

#include "engine/render/FontFace.h"

namespace engine {

float FreeTypeFontProvider::advance(const std::string&, float fontSize, char32_t codepoint) const
{
    return m_face.advance(fontSize, codepoint);
}

float FreeTypeFontProvider::lineHeight(const std::string&, float fontSize) const
{
    return m_face.lineHeight(fontSize);
}

} // namespace engine
