/*
 * Turns a material reply into a list of place records and serves them by index. Decoding has two
 * gates, the parse and then the result code, and placeList is touched only after both, so a failed
 * reply leaves the shown places in use. The list comes from init, which reports failure when it
 * could not be made.
 */
#include "Data/MaterialData.h"

#include "Data/MaterialPlace.h"
#include "Data/RecordList.h"
#include "Data/ServiceReply.h"

#include "engine/base/Log.h"

#include "MaterialService.pb.h"

MaterialData* MaterialData::create()
{
    return engine::createAutoreleased<MaterialData>();
}

bool MaterialData::init()
{
    placeList = engine::Array::create();
    return placeList != nullptr;
}

MaterialData::~MaterialData()
{
    cleanMaterialData();
}

bool MaterialData::decodeMaterialProtoData(std::string content, std::string* failReason)
{
    MaterialResponse reply;
    if (!parseServiceReply(content, reply, "[MaterialData] decodeMaterialProtoData date = NULL",
                           "[MaterialData] decodeMaterialProtoData Parse MaterialResponse fail")) {
        return false;
    }
    engine::log("[MaterialData] decodeMaterialProtoData result %d", static_cast<int>(reply.result()));
    if (reply.result() != MaterialEnum_MaterialResultType_Success) {
        if (failReason) *failReason = reply.failreason();
        return false;
    }
    // The old places go only now that the reply is a success; one without places leaves the list
    // empty.
    cleanPlaceList();
    for (const PlaceToObtain& wire : reply.placetoobtain()) {
        MaterialPlace* place = MaterialPlace::create();
        place->desc = wire.desc();
        place->copyType = wire.copytype();
        place->mapId = wire.mapid();
        place->checkpointId = wire.checkpointid();
        place->canGo = wire.cango();
        if (wire.has_reason()) place->reason = wire.reason();
        placeList->addObject(place);
    }
    return true;
}

int MaterialData::getMaterialPlaceSize() const
{
    return recordCount(placeList);
}

MaterialPlace* MaterialData::getMateialPlaceAtIndex(int index) const
{
    // With two places, index 2 gives a fresh record with empty texts and canGo false, so a caller
    // can read its fields without a null check.
    if (MaterialPlace* place = recordAt<MaterialPlace>(placeList, index)) return place;
    return MaterialPlace::create();
}

void MaterialData::cleanPlaceList()
{
    if (placeList) placeList->removeAllObjects();
}

void MaterialData::cleanMaterialData()
{
    cleanPlaceList();
}
