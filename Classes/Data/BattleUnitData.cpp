#include "Data/BattleUnitData.h"

#include "battleService.pb.h"

BattleUnitData* BattleUnitData::create()
{
    return engine::createAutoreleased<BattleUnitData>();
}
