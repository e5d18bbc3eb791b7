#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

// The per-target entries of the scheduler and the action manager: owned here, kept in the order
// they were added (the order a step visits them) and found by target. An Entry has `target` and
// `paused` members. Entries live on the heap, so a pointer to one stays valid while a step adds
// more. An owner marks the entries whose contents it must compact and compacts only those, so
// removing a target costs the same among ten or ten thousand. Main thread only.
template <class Target, class Entry>
class TargetIndex {
public:
    TargetIndex() = default;
    ~TargetIndex()
    {
        for (Record* record : m_records) delete record;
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
        Record* record = new Record();
        record->target = target;
        record->paused = paused;
        m_records.push_back(record);
        m_byTarget.emplace(target, record);
        return record;
    }

    void setPaused(const Target* target, bool paused)
    {
        if (Entry* entry = find(target)) entry->paused = paused;
    }

    // Walked by index, since a step may add entries as it goes. Entries already dropped may still
    // be visited until the index next tidies itself; their owner has left them empty.
    std::size_t size() const { return m_records.size(); }
    Entry* operator[](std::size_t index) const { return m_records[index]; }

    // Notes an entry for the next compact(); noting it twice is harmless.
    void markForCompaction(Entry* entry)
    {
        Record* record = static_cast<Record*>(entry);
        if (record->marked) return;
        record->marked = true;
        m_marked.push_back(record);
    }

    // Calls `compactEntry` (which must not mark entries) on each marked entry and drops those it
    // returns true for (emptied): their target is no longer found at once, and their storage goes
    // once dropped entries make up half the order. The owner calls it only while no step walks
    // the entries.
    template <class CompactEntry>
    void compact(CompactEntry compactEntry)
    {
        for (Record* record : m_marked) {
            record->marked = false;
            if (!compactEntry(static_cast<Entry&>(*record))) continue;
            m_byTarget.erase(record->target);
            record->dropped = true;
            ++m_droppedCount;
        }
        m_marked.clear();
        if (m_droppedCount * 2 > m_records.size()) deleteDropped();
    }

private:
    struct Record : Entry {
        bool marked = false;
        bool dropped = false;
    };

    void deleteDropped()
    {
        auto kept = m_records.begin();
        for (Record* record : m_records) {
            if (record->dropped) {
                delete record;
            } else {
                *kept++ = record;
            }
        }
        m_records.erase(kept, m_records.end());
        m_droppedCount = 0;
    }

    std::vector<Record*> m_records;
    std::unordered_map<const Target*, Entry*> m_byTarget;
    std::vector<Record*> m_marked;
    std::size_t m_droppedCount = 0;
};

} // namespace engine
