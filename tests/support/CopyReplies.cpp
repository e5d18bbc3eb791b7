#include "support/CopyReplies.h"

#include "support/BattleReports.h"

#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"

namespace copytest {

CopyDataManager& copyData()
{
    return *GameDataManager::shareManager()->getCopyDataManager();
}

MapResponse mapReply(MapEnum_MapRequestType type, MapEnum_MapResultType result)
{
    MapResponse reply;
    reply.mutable_request()->set_requesttype(type);
    reply.set_resulttype(result);
    return reply;
}

MapCheckPointBuf* addCheckPoint(MapResponse& reply, const std::string& id, bool isOpen, bool canOnHook)
{
    MapCheckPointBuf* point = reply.add_mapcheckpointbuf();
    point->set_id(id);
    point->set_name("Point " + id);
    point->set_nodeid("node-" + id);
    point->set_isopen(isOpen);
    point->set_canonhook(canOnHook);
    point->set_spriteid(1);
    return point;
}

MapResponse fightReply(MapEnum_MapRequestType type, const std::string& rivalId, const std::string& mapNodeId,
                       int reports)
{
    MapResponse reply = mapReply(type);
    reply.mutable_request()->set_rivalid(rivalId);
    reply.mutable_request()->set_mapnodeid(mapNodeId);
    for (int i = 0; i < reports; ++i) *reply.add_battle() = battletest::playableReport();
    return reply;
}

} // namespace copytest
