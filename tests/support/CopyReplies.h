#pragma once

#include "MapService.pb.h"

#include <cstdint>
#include <initializer_list>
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
// A team dungeon of the list with `goods` first-clear awards of sprite ids 1, 2, ... and counts 10, 20, ...
MapBuf* addTeamDungeon(MapResponse& reply, const std::string& mapId, int goods = 0);
// A team of the dungeon whose first member is the captain (numeric id `headerId`); members in wire order.
CopyArmyBuf* addTeam(MapResponse& reply, const std::string& id, const std::string& mapId,
                     std::initializer_list<std::string> memberUserIds, int headerId = 7);
// A reply of the type carrying the team, as the list, refresh and build replies do.
MapResponse teamReply(MapEnum_MapRequestType type, const std::string& id, const std::string& mapId,
                      std::initializer_list<std::string> memberUserIds,
                      MapEnum_BattleStatus status = MapEnum_BattleStatus_NOT_START);
// A refusal of the type with its reason.
MapResponse refusal(MapEnum_MapRequestType type, const std::string& reason);

} // namespace copytest
