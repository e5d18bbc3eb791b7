/*
 * Converts between UTF-8 bytes and code points, and groups code points into the characters a
 * reader sees. Decoding checks each sequence and replaces what is malformed, one byte at a time.
 * The character functions work on decoded text, so their positions count code points, not bytes.
 */
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kZeroWidthJoiner = 0x200D;

bool isWithin(char32_t c, char32_t first, char32_t last)
{
    return c >= first && c <= last;
}

// Combining marks, variation selectors, skin tones, tags and the joiner: never a character's start.
bool extendsCharacter(char32_t c)
{
    return isWithin(c, 0x0300, 0x036F) || isWithin(c, 0x1AB0, 0x1AFF) || isWithin(c, 0x1DC0, 0x1DFF)
           || isWithin(c, 0x20D0, 0x20FF) || isWithin(c, 0x3099, 0x309A) || isWithin(c, 0xFE00, 0xFE0F)
           || isWithin(c, 0xFE20, 0xFE2F) || isWithin(c, 0x1F3FB, 0x1F3FF) || isWithin(c, 0xE0020, 0xE007F)
           || isWithin(c, 0xE0100, 0xE01EF) || c == kZeroWidthJoiner;
}

bool isFlagLetter(char32_t c)
{
    return isWithin(c, 0x1F1E6, 0x1F1FF);
}

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
int sequenceLength(unsigned char lead)
{
    // 80 to BF are continuation bytes, C0 and C1 could only start overlong forms, and F5 and above
    // would pass U+10FFFF, so all of these give 0.
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

} // namespace

std::u32string decodeUtf8(const std::string& text)
{
    std::u32string decoded;
    // Each step consumes at least one byte and adds one code point, so the byte count is enough
    // room.
    decoded.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int length = sequenceLength(lead);
        // Checked before the continuation bytes are read, so a sequence cut off by the end of the
        // text is not read past it.
        if (length == 0 || i + std::size_t(length) > text.size()) {
            decoded.push_back(kReplacement);
            ++i;
            continue;
        }
        // The shift leaves the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2
        // 82 AC gives 0x2, then 0x82, then 0x20AC.
        char32_t codepoint = length == 1 ? lead : char32_t(lead & (0x7F >> length));
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        // Two-byte forms need no test here because sequenceLength() already turns away C0 and C1.
        bool overlong = (length == 3 && codepoint < 0x800) || (length == 4 && codepoint < 0x10000);
        if (!valid || overlong || codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF)) {
            decoded.push_back(kReplacement);
            // Only the lead is skipped, so valid bytes after it survive: E2 41 42 decodes to
            // U+FFFD, "A", "B".
            ++i;
            continue;
        }
        decoded.push_back(codepoint);
        i += std::size_t(length);
    }
    return decoded;
}

std::size_t characterEnd(std::u32string_view text, std::size_t start)
{
    if (start >= text.size()) return text.size();
    std::size_t end = start + 1;
    // Takes at most two flag letters, so four in a row end at 2 and 4, as two flags.
    if (isFlagLetter(text[start]) && end < text.size() && isFlagLetter(text[end])) ++end;
    while (end < text.size() && extendsCharacter(text[end])) {
        const bool joins = text[end] == kZeroWidthJoiner;
        ++end;
        // A joiner takes in the next code point whatever it is, so 1F468 200D 1F469 ends at 3; a
        // joiner at the end of the text takes nothing.
        if (joins && end < text.size()) ++end;
    }
    return end;
}

std::vector<std::size_t> characterEnds(std::u32string_view text)
{
    std::vector<std::size_t> ends;
    // characterEnd() always moves at least one past `at`, so the loop ends. For "e", U+0301, "x"
    // the ends are 2 and 3.
    for (std::size_t at = 0; at < text.size(); at = ends.back()) ends.push_back(characterEnd(text, at));
    return ends;
}

std::string encodeUtf8(const std::u32string& text)
{
    std::string encoded;
    for (char32_t c : text) {
        if (c < 0x80) {
            encoded.push_back(char(c));
        } else if (c < 0x800) {
            // The top bits go into the lead and six into each byte after it: U+00E9 becomes C3 A9.
            encoded.push_back(char(0xC0 | (c >> 6)));
            encoded.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            encoded.push_back(char(0xE0 | (c >> 12)));
            encoded.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            encoded.push_back(char(0x80 | (c & 0x3F)));
        } else {
            encoded.push_back(char(0xF0 | (c >> 18)));
            encoded.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            encoded.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            encoded.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return encoded;
}

} // namespace engine
