/*
 * Creates the gain record and zeroes its amounts between replies; the kind starts as EXP and
 * survives cleaning.
 */
#include "Data/HeroPracticeResultData.h"

#include "HeroPracticeService.pb.h"

HeroPracticeResultData* HeroPracticeResultData::create()
{
    return engine::createAutoreleased<HeroPracticeResultData>();
}

HeroPracticeResultData::HeroPracticeResultData() : kind(HeroPracticeEnum_HeroPracticeType_EXP) {}

void HeroPracticeResultData::cleanData()
{
    expResult = GetExpType();
    moneyResult = GetMoneyType();
    spiritResult = GetSpiritType();
}
