#include "Data/HeroPartner.h"

HeroPartner* HeroPartner::create()
{
    return engine::createAutoreleased<HeroPartner>();
}
