#include "Data/HeroPracticeResultData.h"

#include "HeroPracticeService.pb.h"

HeroPracticeResultData* HeroPracticeResultData::create()
{
    return engine::createAutoreleased<HeroPracticeResultData>();
}

void HeroPracticeResultData::cleanData()
{
    expResult = GetExpType();
    moneyResult = GetMoneyType();
    spiritResult = GetSpiritType();
}
