/*
 * Builds an index record with an empty tier list and a blank own standing. Creation fails if
 * either is missing, so a decoder can fill both without null checks.
 */
#include "Data/ChargeActivityIndexData.h"

#include "Data/RecordList.h"

ChargeActivityIndexData* ChargeActivityIndexData::create()
{
    return engine::createAutoreleased<ChargeActivityIndexData>();
}

bool ChargeActivityIndexData::init()
{
    tierList = engine::Array::create();
    ownStanding = ChargeActivityUserMsgData::create();
    return tierList.get() && ownStanding.get();
}

ChargeActivityGiftData* ChargeActivityIndexData::getTierAt(int position) const
{
    return recordAt<ChargeActivityGiftData>(tierList, position);
}

int ChargeActivityIndexData::getTierCount() const
{
    return recordCount(tierList);
}
