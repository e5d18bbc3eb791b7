#include "engine/base/String.h"

#include "engine/base/NumberText.h"

#include <cstdlib>

namespace engine {

String* String::create(const std::string& text)
{
    return createAutoreleased<String>(text);
}

bool String::init(const std::string& text)
{
    m_text = text;
    return true;
}

int String::toInt() const
{
    return std::atoi(m_text.c_str());
}

float String::toFloat() const
{
    return static_cast<float>(toDouble());
}

double String::toDouble() const
{
    return leadingDouble(m_text);
}

bool String::toBool() const
{
    if (m_text == "true" || m_text == "yes") return true;
    return toDouble() != 0.0;
}

} // namespace engine
