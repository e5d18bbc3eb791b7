#pragma once

#include <string>

namespace engine {
class Dictionary;
}

// One read-only table of the package: a property list of string keys and string values, loaded
// only while a screen needs it. The file name is a constant text that is not copied.
// Main thread only.
class PListRes {
public:
    explicit PListRes(const char* fileName);
    ~PListRes();
    PListRes(const PListRes&) = delete;
    PListRes& operator=(const PListRes&) = delete;

    // True only when this call loaded the table; a loaded table stays as it is.
    bool load();
    // The text under the key, valid until release(); null when unloaded, absent or not a string.
    const char* getValue(const std::string& key) const;
    void release();
    // The loaded dictionary, or null.
    engine::Dictionary* get() const { return m_dictionary; }

private:
    const char* m_fileName;
    engine::Dictionary* m_dictionary = nullptr;
};
