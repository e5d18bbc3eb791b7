/*
 * Creates empty equipment detail records for a decoder to fill.
 */
#include "Data/HeroPartnerEquipIndex.h"

HeroPartnerEquipIndex* HeroPartnerEquipIndex::create()
{
    return engine::createAutoreleased<HeroPartnerEquipIndex>();
}
