/*
 * Creates the soul shop's records; the list owns its hero array from init until destruction, so
 * pages can be appended without checking for it.
 */
#include "Data/HeroSoulDataList.h"

#include "engine/base/Array.h"

HeroSoulPartnerIndex* HeroSoulPartnerIndex::create()
{
    return engine::createAutoreleased<HeroSoulPartnerIndex>();
}

HeroSoulDataList* HeroSoulDataList::create()
{
    return engine::createAutoreleased<HeroSoulDataList>();
}

bool HeroSoulDataList::init()
{
    engine::assignRetained(heroes, engine::Array::create());
    return heroes != nullptr;
}

HeroSoulDataList::~HeroSoulDataList()
{
    engine::assignRetained<engine::Array>(heroes, nullptr);
}
