/*
 * Creates autoreleased battle units that begin with no site and the normal state.
 */
#include "Data/BattleUnitData.h"

#include "battleService.pb.h"

BattleUnitData* BattleUnitData::create()
{
    return engine::createAutoreleased<BattleUnitData>();
}

BattleUnitData::BattleUnitData() : m_siteID(NoneSite), m_status(State_Normal) {}
