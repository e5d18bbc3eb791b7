/*
 * Manages the lifetime of the soul draw records. Both arrays exist from init on and can be filled
 * at once, whereas the single drawn soul stays null until setDrawnSoul, which also accepts null to
 * drop it.
 */
#include "Data/HeroSoulData.h"

#include "engine/base/Array.h"

HeroSoulIndex* HeroSoulIndex::create()
{
    return engine::createAutoreleased<HeroSoulIndex>();
}

HeroSoulData* HeroSoulData::create()
{
    return engine::createAutoreleased<HeroSoulData>();
}

bool HeroSoulData::init()
{
    engine::assignRetained(drawnSouls, engine::Array::create());
    engine::assignRetained(placeSouls, engine::Array::create());
    return drawnSouls && placeSouls;
}

HeroSoulData::~HeroSoulData()
{
    engine::assignRetained<engine::Array>(drawnSouls, nullptr);
    engine::assignRetained<engine::Array>(placeSouls, nullptr);
    engine::assignRetained<HeroSoulIndex>(drawnSoul, nullptr);
}

void HeroSoulData::setDrawnSoul(HeroSoulIndex* soul)
{
    engine::assignRetained(drawnSoul, soul);
}
