#pragma once

#include "MapService.pb.h"

#include <cstdint>
#include <string>

class CopyDataManager;

namespace copytest {

// The game-data hub's dungeon data holder.
CopyDataManager& copyData();

// Builders of dungeon-service replies as the server sends them.

// A reply echoing a request of the type, with the result.
MapResponse mapReply(MapEnum_MapRequestType type, MapEnum_MapResultType result = MapEnum_MapResultType_Success);
// A checkpoint of a map index.
MapCheckPointBuf* addCheckPoint(MapResponse& reply, const std::string& id, bool isOpen = true, bool canOnHook = false);
// A fight reply echoing the checkpoint and node, with `reports` playable battle reports won with
// three stars.
MapResponse fightReply(MapEnum_MapRequestType type, const std::string& rivalId, const std::string& mapNodeId,
                       int reports = 1);

// An auto-raid's results: `fights` raided battles (fight i gives 10 x i experience, i coupons and
// i herbs) and, when asked, the total, which carries the `heroes` heroes of every entry.
MapResponse raidResultReply(MapEnum_MapRequestType type, int fights, int heroes, bool withTotal = true);
// An auto-raid still running, `endTime` milliseconds from its end.
MapResponse raidRunningReply(MapEnum_MapRequestType type, std::int64_t endTime);

} // namespace copytest
