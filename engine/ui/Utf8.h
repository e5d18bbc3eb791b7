#pragma once

#include <string>

namespace engine {

// UTF-8 to code points and back, for measuring and editing text. A malformed byte becomes
// U+FFFD, so outside text never stops a label.
std::u32string decodeUtf8(const std::string& text);
std::string encodeUtf8(const std::u32string& text);
// CJK, kana, hangul and full-width forms (U+1100 and above): twice as wide as Latin letters,
// and a line may break on either side of one.
inline bool isWideCharacter(char32_t codepoint)
{
    return codepoint >= 0x1100;
}

} // namespace engine
