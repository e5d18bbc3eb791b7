#pragma once

#include <map>
#include <string>

namespace engine {

// Small typed values by key (bool, int, float, double, string) kept in memory and written to one
// file by flush. An absent key reads false, 0 or "". The file is replaced atomically (a temporary
// file, then a rename), so a crash during a flush keeps the old contents; a damaged file is logged
// and read as empty. Main thread only; the game uses the instance over the writable directory.
class KeyValueStorage {
public:
    // The storage file "storage.xml" in the writable directory. Should the directory change
    // afterwards (the host names its own), the instance moves to the file there, read anew.
    static KeyValueStorage& instance();

    // Reads `filePath` now; a missing file is an empty storage.
    explicit KeyValueStorage(const std::string& filePath);

    // Reading
    bool getBoolForKey(const std::string& key) const;
    int getIntegerForKey(const std::string& key) const;
    float getFloatForKey(const std::string& key) const;
    double getDoubleForKey(const std::string& key) const;
    std::string getStringForKey(const std::string& key) const;

    // Writing; nothing reaches the file before flush.
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Writes every value, also when nothing changed. False, with a log line, when the file cannot
    // be written; the old file then stays as it was.
    bool flush();

    const std::string& getFilePath() const { return m_filePath; }

private:
    void load();
    const std::string* find(const std::string& key) const;

    std::string m_filePath;
    // Values are kept as text, so a key reads under any type (a string "1" reads as integer 1).
    std::map<std::string, std::string> m_values;
};

} // namespace engine
