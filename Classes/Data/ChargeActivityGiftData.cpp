/*
 * Creates the records that the activity decoders fill. A tier also makes its goods list in init
 * and fails without it, so items can be appended at once.
 */
#include "Data/ChargeActivityGiftData.h"

ChargeActivityGiftItemData* ChargeActivityGiftItemData::create()
{
    return engine::createAutoreleased<ChargeActivityGiftItemData>();
}

ChargeActivityGiftData* ChargeActivityGiftData::create()
{
    return engine::createAutoreleased<ChargeActivityGiftData>();
}

bool ChargeActivityGiftData::init()
{
    goodsList = engine::Array::create();
    return goodsList.get() != nullptr;
}

ChargeActivityUserMsgData* ChargeActivityUserMsgData::create()
{
    return engine::createAutoreleased<ChargeActivityUserMsgData>();
}
