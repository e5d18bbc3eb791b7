/*
 * Creates hero rows autoreleased, so whoever keeps one must retain it.
 */
#include "Data/HeroInfo.h"

HeroInfo* HeroInfo::create()
{
    return engine::createAutoreleased<HeroInfo>();
}
