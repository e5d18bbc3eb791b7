/*
 * Creates blank equipment records and overwrites one record with the values of another.
 */
#include "Data/Equipment.h"

Equipment* Equipment::create()
{
    return engine::createAutoreleased<Equipment>();
}

// Needs a non-null source. Strings and careers are copied by value, so later edits to either
// record do not reach the other. A field added to the class must be added here too, or the target
// keeps its old value.
void Equipment::copyAllFileds(Equipment* other)
{
    id = other->id;
    ownerId = other->ownerId;
    wearerName = other->wearerName;
    modelId = other->modelId;
    name = other->name;
    quality = other->quality;
    carrerType = other->carrerType;
    level = other->level;
    life = other->life;
    normalAttack = other->normalAttack;
    normalDefense = other->normalDefense;
    trickAttack = other->trickAttack;
    trickDefense = other->trickDefense;
    spellAttack = other->spellAttack;
    spellDefense = other->spellDefense;
    recyclable = other->recyclable;
    recyclePrice = other->recyclePrice;
    enhance = other->enhance;
    enhanceName = other->enhanceName;
    spriteId = other->spriteId;
    selected = other->selected;
    reason = other->reason;
}
