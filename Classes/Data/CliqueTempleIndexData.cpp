/*
 * Holds two retained lists from construction to destruction and empties them in place.
 */
#include "Data/CliqueTempleIndexData.h"

#include "engine/base/Array.h"

#include "CliqueService.pb.h"

CliqueIncenseItem::CliqueIncenseItem() : cliqueMammonType(CliqueEnum_CliqueMammonType_LOWER) {}

CliqueTempleIndexData::CliqueTempleIndexData()
{
    engine::assignRetained(chatList, engine::Array::create());
    engine::assignRetained(incenseList, engine::Array::create());
}

CliqueTempleIndexData::~CliqueTempleIndexData()
{
    // Assigning null drops the reference taken in the constructor.
    engine::assignRetained<engine::Array>(chatList, nullptr);
    engine::assignRetained<engine::Array>(incenseList, nullptr);
}

void CliqueTempleIndexData::cleanData()
{
    prosperity = 0;
    // Relies on the constructor having set both lists; neither may be null here.
    chatList->removeAllObjects();
    incenseList->removeAllObjects();
}
