/*
 * Creates the autoreleased drug records; HeroDrug's init() fails when its row list cannot be made.
 */
#include "Data/HeroDrug.h"

#include "engine/base/Array.h"

HeroDrugConsume* HeroDrugConsume::create()
{
    return engine::createAutoreleased<HeroDrugConsume>();
}

HeroDrug* HeroDrug::create()
{
    return engine::createAutoreleased<HeroDrug>();
}

bool HeroDrug::init()
{
    consumeList = engine::Array::create();
    return consumeList != nullptr;
}
