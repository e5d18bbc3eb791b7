/*
 * Creates a school's skill record and its secondary skills, and gives indexed access to the
 * latter.
 */
#include "Data/StuntUnit.h"

#include "Data/RecordList.h"

#include "engine/base/Array.h"

StuntInfo* StuntInfo::create()
{
    return engine::createAutoreleased<StuntInfo>();
}

StuntUnit* StuntUnit::create()
{
    return engine::createAutoreleased<StuntUnit>();
}

bool StuntUnit::init()
{
    // The other methods use this array without a null test, so init must have succeeded before
    // they are called.
    stuntInfos = engine::Array::create();
    return stuntInfos != nullptr;
}

void StuntUnit::cleanStuntInfos()
{
    if (stuntInfos->count() > 0) stuntInfos->removeAllObjects();
}

StuntInfo* StuntUnit::getStuntInfoAtIndex(int index) const
{
    return recordAt<StuntInfo>(stuntInfos, index);
}

int StuntUnit::getStuntInfoCount() const
{
    return recordCount(stuntInfos);
}
