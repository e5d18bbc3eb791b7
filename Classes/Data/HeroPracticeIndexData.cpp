/*
 * Creates and empties the records that hold practice places and their tips. An index record owns
 * its array of places, while the tips are plain values inside it, so each of the three cleaners
 * resets its own part and leaves the others alone.
 */
#include "Data/HeroPracticeIndexData.h"

#include "engine/base/Array.h"

#include "HeroPracticeService.pb.h"

HeroPracticeIndexPartData* HeroPracticeIndexPartData::create()
{
    return engine::createAutoreleased<HeroPracticeIndexPartData>();
}

HeroPracticeIndexPartData::HeroPracticeIndexPartData() : state(HeroPracticeEnum_HeroPracticeVacancyStateType_IDLE) {}

HeroPracticeIndexData* HeroPracticeIndexData::create()
{
    return engine::createAutoreleased<HeroPracticeIndexData>();
}

bool HeroPracticeIndexData::init()
{
    engine::assignRetained(places, engine::Array::create());
    return places != nullptr;
}

HeroPracticeIndexData::~HeroPracticeIndexData()
{
    engine::assignRetained<engine::Array>(places, nullptr);
}

// Empties the array but keeps it, so places can be added again without another init.
void HeroPracticeIndexData::cleanPartData()
{
    places->removeAllObjects();
}

void HeroPracticeIndexData::cleanCooldownData()
{
    cooldownTips = HeroPracticeClearCooldownTips();
}

void HeroPracticeIndexData::cleanUnLockData()
{
    unlockTips = HeroPracticeUnlockVacancyTips();
}
