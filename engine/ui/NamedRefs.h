#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

namespace engine {

// Retained objects under names: what the texture, sprite-frame and animation caches hold.
// The purge drops the entries nobody else holds, so what live nodes use survives it.
// Main thread only.
template <class T>
class NamedRefs {
public:
    NamedRefs() = default;
    NamedRefs(const NamedRefs&) = delete;
    NamedRefs& operator=(const NamedRefs&) = delete;
    ~NamedRefs() { removeAll(); }

    // Retains the object; a name already present is replaced. Null is ignored.
    void add(const std::string& name, T* object)
    {
        if (!object) return;
        object->retain();
        remove(name);
        m_entries[name] = object;
    }
    T* find(const std::string& name) const
    {
        auto found = m_entries.find(name);
        return found == m_entries.end() ? nullptr : found->second;
    }
    std::size_t count() const { return m_entries.size(); }
    const std::unordered_map<std::string, T*>& entries() const { return m_entries; }

    void remove(const std::string& name)
    {
        auto found = m_entries.find(name);
        if (found == m_entries.end()) return;
        found->second->release();
        m_entries.erase(found);
    }
    void removeObject(const T* object)
    {
        for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
            if (entry->second == object) {
                entry->second->release();
                m_entries.erase(entry);
                return;
            }
        }
    }
    void removeAll()
    {
        for (auto& entry : m_entries) entry.second->release();
        m_entries.clear();
    }
    void removeUnused()
    {
        for (auto entry = m_entries.begin(); entry != m_entries.end();) {
            if (entry->second->getReferenceCount() == 1) {
                entry->second->release();
                entry = m_entries.erase(entry);
            } else {
                ++entry;
            }
        }
    }

private:
    std::unordered_map<std::string, T*> m_entries;
};

} // namespace engine
