#pragma once

#include <cstddef>
#include <string>

namespace engine {

class Dictionary;

// Reads XML property lists into engine containers: dict into a Dictionary (keys in file order),
// array into an Array, string, integer, real, true and false into boxed String, Integer, Double
// and Bool; date and data keep their text as a String. A missing or malformed file gives null
// and one log line naming it. The result is autoreleased. Main thread only.
class PropertyList {
public:
    // What a damaged file gives: null, or the top dictionary's entries before the first damaged
    // spot (for flat tables of texts, where each entry stands on its own), logged with the byte
    // where reading stopped.
    enum class Damage { Refuse, KeepEntriesBefore };

    // `name` is resolved through the file utilities (search paths first, then the package).
    static Dictionary* readDictionary(const std::string& name, Damage damage = Damage::Refuse);
    // The same from bytes in memory; `source` names them in log lines.
    static Dictionary* parseDictionary(const char* data, std::size_t size, const std::string& source,
                                       Damage damage = Damage::Refuse);
};

} // namespace engine
