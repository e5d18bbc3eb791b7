/*
 * Hands out autoreleased steps, so whoever keeps one must retain it.
 */
#include "Data/EquipmentEnhance.h"

EquipmentEnhance* EquipmentEnhance::create()
{
    return engine::createAutoreleased<EquipmentEnhance>();
}
