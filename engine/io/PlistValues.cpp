#include "engine/io/PlistValues.h"

#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Float.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"

namespace engine {

namespace {

Ref* valueOf(const Dictionary* dictionary, const std::string& key)
{
    return dictionary ? dictionary->objectForKey(key) : nullptr;
}

} // namespace

std::string plistText(const Dictionary* dictionary, const std::string& key)
{
    auto* text = dynamic_cast<String*>(valueOf(dictionary, key));
    return text ? text->value() : std::string();
}

float plistNumber(const Dictionary* dictionary, const std::string& key, float fallback)
{
    Ref* value = valueOf(dictionary, key);
    if (auto* number = dynamic_cast<Integer*>(value)) return float(number->value());
    if (auto* number = dynamic_cast<Double*>(value)) return float(number->value());
    if (auto* number = dynamic_cast<Float*>(value)) return number->value();
    if (auto* text = dynamic_cast<String*>(value)) return text->toFloat();
    return fallback;
}

bool plistBool(const Dictionary* dictionary, const std::string& key, bool fallback)
{
    Ref* value = valueOf(dictionary, key);
    if (auto* flag = dynamic_cast<Bool*>(value)) return flag->value();
    if (auto* number = dynamic_cast<Integer*>(value)) return number->value() != 0;
    if (auto* text = dynamic_cast<String*>(value)) return text->toBool();
    return fallback;
}

Dictionary* plistDictionary(const Dictionary* dictionary, const std::string& key)
{
    return dynamic_cast<Dictionary*>(valueOf(dictionary, key));
}

} // namespace engine
