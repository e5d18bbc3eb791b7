#pragma once

#include <string>

namespace engine {

class Dictionary;
class Ref;

// Typed reads of property-list values, whichever box the file gave them (a number may come as
// an integer, a real or a string). A missing or unfitting value gives the fallback.
std::string plistText(const Dictionary* dictionary, const std::string& key);
float plistNumber(const Dictionary* dictionary, const std::string& key, float fallback);
bool plistBool(const Dictionary* dictionary, const std::string& key, bool fallback);
// The dictionary under the key; null when absent or of another kind.
Dictionary* plistDictionary(const Dictionary* dictionary, const std::string& key);

} // namespace engine
