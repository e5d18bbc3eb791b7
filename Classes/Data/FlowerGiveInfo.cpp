/*
 * Keeps the flower kinds in one retained list, made with the object and released with it; callers
 * reach the kinds by index.
 */
#include "Data/FlowerGiveInfo.h"

#include "Data/RecordList.h"

#include "engine/base/Array.h"

FlowerInfo* FlowerInfo::create()
{
    return engine::createAutoreleased<FlowerInfo>();
}

FlowerGiveInfo::FlowerGiveInfo()
{
    engine::assignRetained(flowerList, engine::Array::create());
}

FlowerGiveInfo::~FlowerGiveInfo()
{
    engine::assignRetained<engine::Array>(flowerList, nullptr);
}

void FlowerGiveInfo::cleanFlowerInfo()
{
    flowerList->removeAllObjects();
}

FlowerInfo* FlowerGiveInfo::getFlowerInfoAt(int index) const
{
    return recordAt<FlowerInfo>(flowerList, index);
}

int FlowerGiveInfo::getFlowerListSize() const
{
    // A list that could not be made counts as empty.
    return flowerList ? recordCount(flowerList) : 0;
}
