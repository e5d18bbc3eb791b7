#include "engine/layout/LayoutPropertyValue.h"

#include "engine/base/NumberText.h"

#include <cmath>
#include <cstdlib>

namespace engine {

LayoutPropertyValue LayoutPropertyValue::ofString(const std::string& text)
{
    return LayoutPropertyValue(Type::String, text, static_cast<float>(leadingDouble(text)));
}

LayoutPropertyValue LayoutPropertyValue::ofInt(int value)
{
    return LayoutPropertyValue(Type::Int, std::to_string(value), static_cast<float>(value));
}

LayoutPropertyValue LayoutPropertyValue::ofFloat(float value, const std::string& spelling)
{
    return LayoutPropertyValue(Type::Float, spelling, value);
}

LayoutPropertyValue LayoutPropertyValue::ofBool(bool value)
{
    return LayoutPropertyValue(Type::Bool, value ? "true" : "false", value ? 1.0f : 0.0f);
}

int LayoutPropertyValue::intValue() const
{
    if (m_type == Type::Int) return std::atoi(m_text.c_str());
    if (!std::isfinite(m_number) || std::fabs(m_number) > 2147483520.0f) return 0;
    return static_cast<int>(m_number);
}

float LayoutPropertyValue::floatValue() const
{
    return m_number;
}

bool LayoutPropertyValue::boolValue() const
{
    if (m_type == Type::String) return m_text == "true" || m_number != 0.0f;
    return m_number != 0.0f;
}

} // namespace engine
