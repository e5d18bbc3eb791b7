#pragma once

#include "engine/base/IndexHome.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

// The per-target entries of the scheduler and the action manager: owned here, kept in the order
// they were added (the order a step visits them) and found by target. An Entry has `target` and
// `paused` members and a clear() that empties it and keeps its storage. Entries live on the heap,
// so a pointer to one stays valid while a step adds more. Each target links to its entry through
// its own IndexHome (`HomeOf::of(target)`), so finding, pausing and dropping an entry needs no
// look-up; a target already linked to another index is found through a map instead. An owner
// marks the entries whose contents it must compact and compacts only those, so removing a target
// costs the same among ten or ten thousand; dropped entries are kept for reuse, so a screen built
// again allocates none. Main thread only.
template <class Target, class Entry, class HomeOf>
class TargetIndex {
public:
    TargetIndex() = default;
    ~TargetIndex()
    {
        for (Record* record : m_records) {
            unlink(*record);
            delete record;
        }
        for (Record* record : m_spare) delete record;
    }
    TargetIndex(const TargetIndex&) = delete;
    TargetIndex& operator=(const TargetIndex&) = delete;

    Entry* find(const Target* target) const
    {
        if (!target) return nullptr;
        const IndexHome::Link* link = HomeOf::of(*target).m_link;
        if (link && link->index == this) return static_cast<Record*>(const_cast<IndexHome::Link*>(link));
        if (m_byTarget.empty()) return nullptr;
        const auto found = m_byTarget.find(target);
        return found == m_byTarget.end() ? nullptr : found->second;
    }

    // A new entry for a target that has none, at the end of the order.
    Entry* add(Target* target, bool paused)
    {
        Record* record = spareRecord();
        record->target = target;
        record->paused = paused;
        IndexHome& home = HomeOf::of(*target);
        if (!home.m_link) {
            home.m_link = record;
            record->home = &home;
            record->index = this;
        } else {
            m_byTarget.emplace(target, record);
            record->inMap = true;
        }
        m_records.push_back(record);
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
    // returns true for (emptied): their target is no longer found at once, and their storage is
    // set aside once dropped entries make up half the order. The owner calls it only while no
    // step walks the entries.
    template <class CompactEntry>
    void compact(CompactEntry compactEntry)
    {
        for (Record* record : m_marked) {
            record->marked = false;
            if (!compactEntry(static_cast<Entry&>(*record))) continue;
            unlink(*record);
            record->dropped = true;
            ++m_droppedCount;
        }
        m_marked.clear();
        if (m_droppedCount * 2 > m_records.size()) setDroppedAside();
    }

private:
    struct Record : Entry, IndexHome::Link {
        bool marked = false;
        bool dropped = false;
        bool inMap = false;
    };

    // Whichever way the entry was found, it is not any more. The home may be gone with its target.
    void unlink(Record& record)
    {
        if (record.home) {
            record.home->m_link = nullptr;
            record.home = nullptr;
        }
        if (record.inMap) {
            m_byTarget.erase(record.target);
            record.inMap = false;
        }
    }

    Record* spareRecord()
    {
        if (m_spare.empty()) return new Record();
        Record* record = m_spare.back();
        m_spare.pop_back();
        record->clear();
        record->dropped = false;
        return record;
    }

    void setDroppedAside()
    {
        auto kept = m_records.begin();
        for (Record* record : m_records) {
            if (record->dropped) {
                m_spare.push_back(record);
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
    // Dropped entries, emptied when taken again.
    std::vector<Record*> m_spare;
    std::size_t m_droppedCount = 0;
};

} // namespace engine
