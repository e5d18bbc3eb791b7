/*
 * Creates sales items and resets one in place, so the same object can serve offer after offer.
 */
#include "Data/HeroPartnerScaleItem.h"

HeroPartnerScaleItem* HeroPartnerScaleItem::create()
{
    return engine::createAutoreleased<HeroPartnerScaleItem>();
}

void HeroPartnerScaleItem::clearData()
{
    basePrice = PriceType();
    currentPrice = PriceType();
    id.clear();
    title.clear();
    name.clear();
    count = 0;
    spriteId = 0;
}
