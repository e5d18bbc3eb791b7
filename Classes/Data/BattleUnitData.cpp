#include "Data/BattleUnitData.h"

BattleUnitData* BattleUnitData::create()
{
    return engine::createAutoreleased<BattleUnitData>();
}
