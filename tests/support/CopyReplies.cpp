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

MapResponse raidResultReply(MapEnum_MapRequestType type, int fights, int heroes, bool withTotal)
{
    MapResponse reply = mapReply(type);
    UserOnHookResultBuf* hook = reply.mutable_onhookresultbuf();
    for (int i = 0; i < fights; ++i) {
        BattleResult* fight = hook->add_result();
        fight->mutable_attributegain()->set_expadd(10 * (i + 1));
        fight->mutable_attributegain()->set_couponadd(i + 1);
        GoodsBuf* goods = fight->add_normalawards();
        goods->set_name("Herb");
        goods->set_count(i + 1);
    }
    BattleResult* total = hook->mutable_total();
    total->mutable_attributegain()->set_expadd(60);
    for (int j = 0; j < heroes; ++j) {
        BattleHeroDataBuf* hero = total->add_herodata();
        hero->set_userid("hero" + std::to_string(j));
        hero->set_name("Hero" + std::to_string(j));
    }
    if (!withTotal) hook->clear_total();
    return reply;
}

MapResponse raidRunningReply(MapEnum_MapRequestType type, std::int64_t endTime)
{
    MapResponse reply = mapReply(type, MapEnum_MapResultType_ON_HOOKING);
    reply.mutable_onhookresultbuf()->set_endtime(endTime);
    return reply;
}

} // namespace copytest
