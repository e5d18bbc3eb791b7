#pragma once

#include "engine/base/Array.h"

#include <cstddef>

// Reads of the holders' retaining record arrays by the signed indexes their screens use.

// The number of records, as the screens count them.
inline int recordCount(const engine::Array* records)
{
    return static_cast<int>(records->count());
}

// The record at the index, or null for an index outside 0 .. count - 1.
template <class Record>
Record* recordAt(const engine::Array* records, int index)
{
    if (index < 0 || index >= recordCount(records)) return nullptr;
    return static_cast<Record*>(records->objectAtIndex(static_cast<std::size_t>(index)));
}

// The activity holders' lists that share one refilled flag: a clean before a refill records
// whether the list held anything; a release as its screen leaves keeps a list that a decode has
// just refilled for the next screen and only clears the flag.
inline void cleanRefilledList(engine::Array* records, bool& refilled)
{
    refilled = records->count() > 0;
    records->removeAllObjects();
}

inline void releaseRefilledList(engine::Array* records, bool& refilled)
{
    if (records->count() > 0 && !refilled) records->removeAllObjects();
    refilled = false;
}
