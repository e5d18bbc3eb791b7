#pragma once

#include "engine/ui/FontProvider.h"

namespace engine {

// The default metrics, one font for every name:
//   a wide character (U+1100 and above: CJK, kana, hangul, full-width forms) advances 1 x size;
//   every other code point (ASCII, Latin, the space) advances 0.5 x size;
//   a line is 1.25 x size high.
// So "ab" in size 20 is 20 x 25 points and "暴击" is 40 x 25. FontProvider::current() gives it
// when no other provider is installed; main thread only.
class DefaultFontProvider : public FontProvider {
public:
    float advance(const std::string& fontName, float fontSize, char32_t codepoint) const override;
    float lineHeight(const std::string& fontName, float fontSize) const override;
};

} // namespace engine
