#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// Retained objects under string keys; keys keep their insertion order (a property list's file
// order), look-up is hashed. Setting an existing key replaces the object in place. Main thread only.
class Dictionary : public Ref {
public:
    static Dictionary* create();
    virtual bool init();
    ~Dictionary() override;

    // Writing: a null object is refused and logged.
    void setObject(Ref* object, const std::string& key);
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();

    // Reading: a missing key gives null.
    Ref* objectForKey(const std::string& key) const;
    std::vector<std::string> allKeys() const;
    std::size_t count() const { return m_entries.size(); }

protected:
    Dictionary() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    std::vector<std::pair<std::string, Ref*>> m_entries;
    std::unordered_map<std::string, std::size_t> m_indexByKey;
};

} // namespace engine
