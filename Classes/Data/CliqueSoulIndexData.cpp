/*
 * Sets up and resets the soul records; the skill array is retained from construction until the
 * destructor.
 */
#include "Data/CliqueSoulIndexData.h"

#include "engine/base/Array.h"

#include "CliqueService.pb.h"

CliqueSoulItemData::CliqueSoulItemData() : canPra(CliqueEnum_CliqueSoulStatusBuf_NOTENOUGH) {}

CliqueSoulIndexData::CliqueSoulIndexData()
{
    cleanData();
}

CliqueSoulIndexData::~CliqueSoulIndexData()
{
    engine::assignRetained<engine::Array>(soulItemList, nullptr);
}

void CliqueSoulIndexData::cleanData()
{
    // Null on the constructor's call; later calls empty the same array and keep it.
    if (soulItemList) {
        soulItemList->removeAllObjects();
    } else {
        engine::assignRetained(soulItemList, engine::Array::create());
    }
    contribution = 0;
}
