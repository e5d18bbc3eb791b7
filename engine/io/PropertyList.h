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
    // `name` is resolved through the file utilities (search paths first, then the package).
    static Dictionary* readDictionary(const std::string& name);
    // The same from bytes in memory; `source` names them in log lines.
    static Dictionary* parseDictionary(const char* data, std::size_t size, const std::string& source);
};

} // namespace engine
