#pragma once

#include <string>

namespace engine {

// A custom property of a layout file: a string, integer, float or bool. Numbers read as int or
// float alike; a bool reads as 0 or 1. Value type.
class LayoutPropertyValue {
public:
    enum class Type { String, Int, Float, Bool };

    static LayoutPropertyValue ofString(const std::string& text);
    static LayoutPropertyValue ofInt(int value);
    // The spelling is the file's text of the number ("0.50"), which stringValue() gives back.
    static LayoutPropertyValue ofFloat(float value, const std::string& spelling);
    static LayoutPropertyValue ofBool(bool value);

    Type getType() const { return m_type; }
    int intValue() const;
    float floatValue() const;
    bool boolValue() const;
    // The text of a string; numbers and bools in their file spelling.
    const std::string& stringValue() const { return m_text; }

private:
    LayoutPropertyValue(Type type, const std::string& text, float number)
        : m_type(type), m_text(text), m_number(number)
    {
    }

    Type m_type;
    std::string m_text;
    float m_number;
};

} // namespace engine
