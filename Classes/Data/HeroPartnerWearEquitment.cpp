/*
 * Makes the record for one chooser list, starting with an empty equipment array; init fails
 * without one.
 */
#include "Data/HeroPartnerWearEquitment.h"

#include "engine/base/Array.h"

HeroPartnerWearEquitment* HeroPartnerWearEquitment::create()
{
    return engine::createAutoreleased<HeroPartnerWearEquitment>();
}

bool HeroPartnerWearEquitment::init()
{
    equipmentList = engine::Array::create();
    return equipmentList != nullptr;
}
