/*
 * Keeps the entries in a vector, in insertion order, beside a hash map from each key to its
 * position there. The two change together: a position in the map must name the entry with the same
 * key. Each entry owns one reference to its object, taken when it is stored and given back on
 * replacement, removal or destruction.
 */
#include "engine/base/Dictionary.h"

#include "engine/base/Log.h"

namespace engine {

Dictionary* Dictionary::create()
{
    return createAutoreleased<Dictionary>();
}

bool Dictionary::init()
{
    return true;
}

Dictionary::~Dictionary()
{
    removeAllObjects();
}

void Dictionary::setObject(Ref* object, const std::string& key)
{
    if (!object) {
        logTagged(LogPriority::Warn, "engine", "Dictionary: a null object is not stored under %s", key.c_str());
        return;
    }
    const auto found = m_indexByKey.find(key);
    if (found != m_indexByKey.end()) {
        assignRetained(m_entries[found->second].second, object);
        return;
    }
    object->retain();
    m_indexByKey.emplace(key, m_entries.size());
    m_entries.emplace_back(key, object);
}

void Dictionary::removeObjectForKey(const std::string& key)
{
    const auto found = m_indexByKey.find(key);
    if (found == m_indexByKey.end()) return;
    const std::size_t index = found->second;
    Ref* object = m_entries[index].second;
    m_indexByKey.erase(found);
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
    // Entries behind the gap have moved down one place: with a, b and c stored, removing b takes c
    // from 2 to 1.
    for (std::size_t later = index; later < m_entries.size(); ++later) m_indexByKey[m_entries[later].first] = later;
    object->release();
}

void Dictionary::removeAllObjects()
{
    // Both members are emptied first, so a destructor run by a release finds an empty dictionary.
    std::vector<std::pair<std::string, Ref*>> removed;
    removed.swap(m_entries);
    m_indexByKey.clear();
    for (auto& entry : removed) entry.second->release();
}

Ref* Dictionary::objectForKey(const std::string& key) const
{
    const auto found = m_indexByKey.find(key);
    return found == m_indexByKey.end() ? nullptr : m_entries[found->second].second;
}

std::vector<std::string> Dictionary::allKeys() const
{
    std::vector<std::string> keys;
    keys.reserve(m_entries.size());
    for (const auto& entry : m_entries) keys.push_back(entry.first);
    return keys;
}

} // namespace engine
