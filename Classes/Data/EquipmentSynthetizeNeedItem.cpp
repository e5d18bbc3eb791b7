/*
 * Makes need records autoreleased; one lasts only while something retains it.
 */
#include "Data/EquipmentSynthetizeNeedItem.h"

EquipmentSynthetizeNeedItem* EquipmentSynthetizeNeedItem::create()
{
    return engine::createAutoreleased<EquipmentSynthetizeNeedItem>();
}
