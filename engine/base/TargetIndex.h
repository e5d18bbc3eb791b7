#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

// The per-target entries of the scheduler and the action manager: owned here, kept in the order
// they were added (the order a step visits them) and found by target. An Entry has `target` and
// `paused` members. Entries live on the heap, so a pointer to one stays valid while a step adds
// more. Main thread only.
template <class Target, class Entry>
class TargetIndex {
public:
    TargetIndex() = default;
    ~TargetIndex()
    {
        for (Entry* entry : m_entries) delete entry;
    }
    TargetIndex(const TargetIndex&) = delete;
    TargetIndex& operator=(const TargetIndex&) = delete;

    Entry* find(const Target* target) const
    {
        const auto found = m_byTarget.find(target);
        return found == m_byTarget.end() ? nullptr : found->second;
    }

    // A new entry for a target that has none, at the end of the order.
    Entry* add(Target* target, bool paused)
    {
        Entry* entry = new Entry();
        entry->target = target;
        entry->paused = paused;
        m_entries.push_back(entry);
        m_byTarget.emplace(target, entry);
        return entry;
    }

    void setPaused(const Target* target, bool paused)
    {
        if (Entry* entry = find(target)) entry->paused = paused;
    }

    // Walked by index, since a step may add entries as it goes.
    std::size_t size() const { return m_entries.size(); }
    Entry* operator[](std::size_t index) const { return m_entries[index]; }

    // Calls `drop` on each entry in order and deletes those it returns true for.
    template <class Drop>
    void eraseIf(Drop drop)
    {
        auto kept = m_entries.begin();
        for (Entry* entry : m_entries) {
            if (drop(*entry)) {
                m_byTarget.erase(entry->target);
                delete entry;
            } else {
                *kept++ = entry;
            }
        }
        m_entries.erase(kept, m_entries.end());
    }

private:
    std::vector<Entry*> m_entries;
    std::unordered_map<const Target*, Entry*> m_byTarget;
};

} // namespace engine
