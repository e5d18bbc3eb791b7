#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 to code points and back, for measuring and editing text. A malformed byte becomes
// U+FFFD, so outside text never stops a label.
std::u32string decodeUtf8(const std::string& text);
std::string encodeUtf8(const std::u32string& text);
// Where the character a reader sees that starts at `start` ends: a base with its combining
// marks, variation selectors and skin tones, and what a zero-width joiner joins to it; a pair
// of flag letters. Text is cut and wrapped only between such characters.
std::size_t characterEnd(std::u32string_view text, std::size_t start);
// Where each whole character of the text ends, in order.
std::vector<std::size_t> characterEnds(std::u32string_view text);
// CJK, kana, hangul and full-width forms (U+1100 and above): twice as wide as Latin letters.
inline bool isWideCharacter(char32_t codepoint)
{
    return codepoint >= 0x1100;
}

} // namespace engine
