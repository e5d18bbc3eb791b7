#pragma once

#include "EquipmentEnhanceService.pb.h"
#include "EquipmentInheriteService.pb.h"
#include "EquipmentService.pb.h"
#include "storeService.pb.h"

#include <string>
#include <vector>

// Builders of the equipment services' replies for tests, every required field filled.
namespace equipmenttest {

// An item named "name <id>" of quality 3 with life 100 as its only stat, price 10, picture 1.
void fillItem(EquipmentBuf* buf, const std::string& id);
// A step to the level, named "+<level>", costing level x 100, with life level x 10 only.
void fillStep(EquipmentEnhanceBuf* step, const std::string& id, int level);

// A page of the equipment list of the type, one item per id, as fillItem makes them.
EquipmentResponse listPage(int page, EquipmentEnum_EquipmentListType type, const std::vector<std::string>& ids,
                           EquipmentEnum_ResulttType result = EquipmentEnum_ResulttType_Success);
// The same page as the server sends it.
std::string listReply(int page, EquipmentEnum_EquipmentListType type, const std::vector<std::string>& ids,
                      EquipmentEnum_ResulttType result = EquipmentEnum_ResulttType_Success);
// "id0", "id1", ... for `count` items from `first`.
std::vector<std::string> ids(int first, int count);

// An inheritance reply to the request type with the result, the result text and the two costs.
EquipmentInheriteResponse
inheriteReply(EquipmentInheriteEnum_RequestType type,
              EquipmentInheriteEnum_ResultType result = EquipmentInheriteEnum_ResultType_Success,
              const std::string& text = "", int jmCost = 0, int smCost = 0);
// The reply to a sale (Store Recycle), with its result and text.
StoreResponse saleReply(StoreEnum_StoreResulttType result, const std::string& text);

} // namespace equipmenttest
