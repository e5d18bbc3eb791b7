#include "engine/layout/LayoutValue.h"

#include "engine/base/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

bool parseFloat(const std::string& text, float& out)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    float value = 0.0f;
    const char* after = readFloat(begin, end, value);
    while (after != end && *after == ' ') ++after;
    if (after == begin || after != end || !std::isfinite(value)) return false;
    out = value;
    return true;
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The trimmed fields between separators, empty ones included.
std::vector<std::string> fieldsOf(const std::string& text, char separator)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    while (start <= text.size()) {
        auto end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        fields.push_back(trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return fields;
}

bool isExtent(float value)
{
    return value >= 0.0f && value <= LayoutValue::kLargestExtent;
}

bool inByteRange(float value)
{
    return value >= 0.0f && value <= 255.0f && std::floor(value) == value;
}

} // namespace

bool LayoutValue::toFloat(float& out) const
{
    return parseFloat(trimmed(m_text), out);
}

bool LayoutValue::toInt(int& out) const
{
    const std::string text = trimmed(m_text);
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || value < -2147483647L - 1 || value > 2147483647L) return false;
    out = static_cast<int>(value);
    return true;
}

bool LayoutValue::toBool(bool& out) const
{
    const std::string text = trimmed(m_text);
    if (text == "true") {
        out = true;
        return true;
    }
    if (text == "false") {
        out = false;
        return true;
    }
    return false;
}

bool LayoutValue::toPoint(Point& out) const
{
    std::vector<float> values;
    if (!numbers(values) || values.size() != 2) return false;
    out = Point(values[0], values[1]);
    return true;
}

bool LayoutValue::toSize(Size& out) const
{
    std::vector<float> values;
    if (!numbers(values) || values.size() != 2 || !isExtent(values[0]) || !isExtent(values[1])) return false;
    out = Size(values[0], values[1]);
    return true;
}

bool LayoutValue::toRect(Rect& out) const
{
    std::vector<float> values;
    if (!numbers(values) || values.size() != 4 || !isExtent(values[2]) || !isExtent(values[3])) return false;
    out = Rect(values[0], values[1], values[2], values[3]);
    return true;
}

bool LayoutValue::toColor(Color3B& out) const
{
    const std::string text = trimmed(m_text);
    if (!text.empty() && text[0] == '#') {
        if (text.size() != 7) return false;
        char* end = nullptr;
        const unsigned long rgb = std::strtoul(text.c_str() + 1, &end, 16);
        if (*end != '\0') return false;
        out = Color3B(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                      static_cast<std::uint8_t>(rgb));
        return true;
    }
    std::vector<float> values;
    if (!numbers(values) || values.size() != 3) return false;
    for (float value : values) {
        if (!inByteRange(value)) return false;
    }
    out = Color3B(static_cast<std::uint8_t>(values[0]), static_cast<std::uint8_t>(values[1]),
                  static_cast<std::uint8_t>(values[2]));
    return true;
}

bool LayoutValue::toFontSize(float& out) const
{
    float value = 0.0f;
    if (!toFloat(value) || value <= 0.0f || value > kLargestFontSize) return false;
    out = value;
    return true;
}

bool LayoutValue::toByte(std::uint8_t& out) const
{
    float value = 0.0f;
    if (!toFloat(value) || !inByteRange(value)) return false;
    out = static_cast<std::uint8_t>(value);
    return true;
}

bool LayoutValue::toScale(Point& out) const
{
    float both = 0.0f;
    if (toFloat(both)) {
        out = Point(both, both);
        return true;
    }
    return toPoint(out);
}

std::vector<std::string> LayoutValue::split(char separator) const
{
    std::vector<std::string> parts;
    for (std::string& field : fieldsOf(m_text, separator)) {
        if (!field.empty()) parts.push_back(std::move(field));
    }
    return parts;
}

bool LayoutValue::numbers(std::vector<float>& out) const
{
    out.clear();
    for (const std::string& field : fieldsOf(m_text, ',')) {
        float value = 0.0f;
        if (!parseFloat(field, value)) return false;
        out.push_back(value);
    }
    return true;
}

} // namespace engine
