#include "Data/TowerUnit.h"

#include "battleService.pb.h"

TowerUnit* TowerUnit::create()
{
    return engine::createAutoreleased<TowerUnit>();
}

TowerFightResult* TowerFightResult::create()
{
    return engine::createAutoreleased<TowerFightResult>();
}

// Defined here, where the battle message is complete.
TowerFightResult::~TowerFightResult() = default;

bool TowerFightResult::init()
{
    awardList = engine::Array::create();
    heroList = engine::Array::create();
    return awardList && heroList;
}

void TowerFightResult::clear()
{
    awardList->removeAllObjects();
    heroList->removeAllObjects();
    battles.clear();
}
