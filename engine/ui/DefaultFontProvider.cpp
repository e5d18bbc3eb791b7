/*
 * Derives metrics from the font size and the width class of the code point alone; the font name is
 * ignored.
 */
#include "engine/ui/DefaultFontProvider.h"

#include "engine/ui/Utf8.h"

namespace engine {

float DefaultFontProvider::advance(const std::string&, float fontSize, char32_t codepoint) const
{
    return isWideCharacter(codepoint) ? fontSize : fontSize * 0.5f;
}

float DefaultFontProvider::lineHeight(const std::string&, float fontSize) const
{
    return fontSize * 1.25f;
}

} // namespace engine
