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
