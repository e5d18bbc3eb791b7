/*
 * Builds dungeon service replies for tests and gives access to the shared dungeon data holder.
 * Whole-reply builders start from mapReply, which sets the echoed type and the result; the add
 * functions append one entry to a reply the caller already has. Apart from copyData, nothing here
 * touches shared state.
 */
#include "support/CopyReplies.h"

#include "support/BattleReports.h"

#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"

#include "storeService.pb.h"

namespace copytest {

CopyDataManager& copyData()
{
    // This is the holder reached through the game data singleton and not a fresh one, so changes a
    // test makes through it are seen by other users of that singleton.
    return *GameDataManager::shareManager()->getCopyDataManager();
}

MapResponse mapReply(MapEnum_MapRequestType type, MapEnum_MapResultType result)
{
    MapResponse reply;
    reply.mutable_request()->set_requesttype(type);
    reply.set_resulttype(result);
    return reply;
}

// The returned entry is owned by the reply, so a test may change it in place but must not keep it
// longer than the reply.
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
    // Each pass copies a complete report into a new entry; zero reports leaves the fight reply
    // without battles.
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
    // A fixed figure that equals the sum of the fights only when there are three: 10 + 20 + 30 =
    // 60.
    total->mutable_attributegain()->set_expadd(60);
    for (int j = 0; j < heroes; ++j) {
        BattleHeroDataBuf* hero = total->add_herodata();
        hero->set_userid("hero" + std::to_string(j));
        hero->set_name("Hero" + std::to_string(j));
    }
    // The total is filled first and removed here when not wanted, which also drops the hero rows.
    // `total` must not be used after this line.
    if (!withTotal) hook->clear_total();
    return reply;
}

MapResponse raidRunningReply(MapEnum_MapRequestType type, std::int64_t endTime)
{
    MapResponse reply = mapReply(type, MapEnum_MapResultType_ON_HOOKING);
    reply.mutable_onhookresultbuf()->set_endtime(endTime);
    return reply;
}

MapBuf* addTeamDungeon(MapResponse& reply, const std::string& mapId, int goods)
{
    MapBuf* dungeon = reply.add_mapbuf();
    dungeon->set_mapid(mapId);
    dungeon->set_mapname("Dungeon " + mapId);
    dungeon->set_desc("About " + mapId);
    dungeon->set_spriteid(1);
    dungeon->set_minlevel(20);
    // Counts from 1, unlike the other loops here, so two goods give sprite 1 with count 10 and
    // sprite 2 with count 20.
    for (int i = 1; i <= goods; ++i) {
        GoodsBuf* award = dungeon->mutable_battleresult()->add_firstawards();
        award->set_spriteid(i);
        award->set_count(10 * i);
    }
    return dungeon;
}

CopyArmyBuf* addTeam(MapResponse& reply, const std::string& id, const std::string& mapId,
                     std::initializer_list<std::string> memberUserIds, int headerId)
{
    CopyArmyBuf* team = reply.add_copyarmybuf();
    team->set_id(id);
    team->set_createtime(1);
    team->set_playermaxcount(5);
    team->set_headerid(headerId);
    // An empty member list gives an empty captain id, as begin() must not be dereferenced then.
    // The captain's numeric id comes from headerId and is not matched to any member's id.
    team->set_headeruserid(memberUserIds.size() > 0 ? *memberUserIds.begin() : "");
    team->set_headername("Captain of " + id);
    team->set_status(0);
    team->set_mapid(mapId);
    team->set_nodeindex(0);
    int level = 30;
    for (const std::string& userId : memberUserIds) {
        UserBaseMsgBuf* member = team->add_player();
        member->set_userid(userId);
        member->set_nick("Nick " + userId);
        // The increment takes effect before the next lines read `level`: the first member has
        // level 30 but id 31 and force 1031, the second level 31, id 32 and force 1032.
        member->set_level(level++);
        member->set_id(level);
        member->set_userheadspritid(1);
        member->set_forcepower(1000 + level);
        member->set_careername("Career " + userId);
    }
    return team;
}

MapResponse teamReply(MapEnum_MapRequestType type, const std::string& id, const std::string& mapId,
                      std::initializer_list<std::string> memberUserIds, MapEnum_BattleStatus status)
{
    MapResponse reply = mapReply(type);
    // Leaves headerId at its default of 7; a test that needs another captain id calls addTeam
    // itself.
    addTeam(reply, id, mapId, memberUserIds);
    reply.set_battlestatus(status);
    return reply;
}

MapResponse refusal(MapEnum_MapRequestType type, const std::string& reason)
{
    MapResponse reply = mapReply(type, MapEnum_MapResultType_Fail);
    reply.set_failreason(reason);
    return reply;
}

} // namespace copytest
