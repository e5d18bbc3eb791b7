/*
 * Reads numbers with std::from_chars, which ignores the locale, through one template for double
 * and float. A result equal to `begin` means failure, and the output is then left as it was.
 */
#include "engine/base/NumberText.h"

#include <cctype>
#include <charconv>

namespace engine {

namespace {

// from_chars takes no leading "+": skip one that a number follows.
const char* afterPlus(const char* begin, const char* end)
{
    // In "+-5" the plus stays, so the read fails instead of giving -5.
    if (begin != end && *begin == '+' && begin + 1 != end
        && (std::isdigit(static_cast<unsigned char>(begin[1])) || begin[1] == '.'))
        return begin + 1;
    return begin;
}

template <class Number>
const char* readNumber(const char* begin, const char* end, Number& out)
{
    const char* start = afterPlus(begin, end);
    Number value{};
    const auto result = std::from_chars(start, end, value);
    // Gives `begin`, not `start`, so a skipped plus is not taken for a number read.
    if (result.ec != std::errc()) return begin;
    out = value;
    return result.ptr;
}

} // namespace

const char* readDouble(const char* begin, const char* end, double& out)
{
    return readNumber(begin, end, out);
}

const char* readFloat(const char* begin, const char* end, float& out)
{
    return readNumber(begin, end, out);
}

// Text after the number is ignored: " 12px" gives 12.
double leadingDouble(const std::string& text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    double value = 0.0;
    return readDouble(begin, end, value) == begin ? 0.0 : value;
}

} // namespace engine
