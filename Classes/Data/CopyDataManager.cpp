/*
 * Turns the server's MapResponse replies for normal, elite and team dungeons, fights and on-hook
 * runs into records that screens read by position. A decoder parses the text and tests the result
 * type before it touches a list, and several note their kind in mapRequestType. Team replies can
 * carry a battle, in which case the same text is handed on to the fight decoder, which fills the
 * result list. Normal passes, normal checkpoints and elite checkpoints share copyMapList, so
 * decoding one kind replaces the others. The chosen checkpoint, map ids and needed power are plain
 * values kept between screens.
 */
#include "Data/CopyDataManager.h"

#include "Data/BattleAwards.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"
#include "Data/ServiceReply.h"

#include "engine/base/Log.h"

#include "battleService.pb.h"
#include "MapService.pb.h"

namespace {

constexpr const char* kUnreadable = "[CopyDataManager] Parse MapResponse fail";

// The common frame of the decoders: false for empty or unreadable content, with its log line.
bool readMapReply(const std::string& content, MapResponse& reply, const char* decoder)
{
    // The joined text needs a name of its own: the parser receives a bare pointer into it, which
    // has to stay valid for the whole call.
    const std::string emptyLine = std::string("[CopyDataManager] ") + decoder + " = NULL";
    if (!parseServiceReply(content, reply, emptyLine.c_str(), kUnreadable)) return false;
    engine::log("[CopyDataManager] %s resultType = %d", decoder, static_cast<int>(reply.resulttype()));
    return true;
}

// Lets each decoder spell out the results it takes as success, since several team replies are
// usable although they are not Success.
bool resultIn(const MapResponse& reply, std::initializer_list<MapEnum_MapResultType> accepted)
{
    for (MapEnum_MapResultType type : accepted) {
        if (reply.resulttype() == type) return true;
    }
    return false;
}

// Lines keep the order of the reply. A line that cannot be created is left out and the rest still
// follow.
void addDrama(engine::Array* list, const google::protobuf::RepeatedPtrField<DramaBuf>& lines)
{
    for (const DramaBuf& source : lines) {
        CopyDramaMessage* line = CopyDramaMessage::create();
        if (!line) continue;
        if (source.has_spriteid()) line->spriteId = source.spriteid();
        if (source.has_dramadesc()) line->dramaDesc = source.dramadesc();
        list->addObject(line);
    }
}

// The gains and goods a checkpoint or team dungeon gives.
void takeBattleResult(CopyMapNormal* entry, const BattleResult& result)
{
    // Reading an unset submessage yields an empty default, so a result without gains fails each
    // has test below and the entry keeps its values.
    const BattleAttributeGain& gain = result.attributegain();
    if (gain.has_couponadd()) entry->couponAdd = gain.couponadd();
    if (gain.has_practicepointadd()) entry->practicePointAdd = gain.practicepointadd();
    if (gain.has_expadd()) entry->expAdd = gain.expadd();
    // First-time awards come before the normal ones in the one goods list, and nothing in the list
    // marks where one group ends.
    addCopyGoods(entry->goodsList, result.firstawards());
    addCopyGoods(entry->goodsList, result.normalawards());
}

// The two ids are copied without a has test, so an unset one becomes empty; the other fields keep
// the record's defaults when unset. Returns null when the record cannot be created, and the
// callers skip it.
CopyMapNormal* passFrom(const MapNodeBuf& source)
{
    CopyMapNormal* pass = CopyMapNormal::create();
    if (!pass) return nullptr;
    pass->id = source.mapid();
    pass->nodeId = source.nodeid();
    if (source.has_mapname()) pass->name = source.mapname();
    if (source.has_maxlevel()) pass->maxLevel = source.maxlevel();
    if (source.has_minlevel()) pass->minLevel = source.minlevel();
    if (source.has_desc()) pass->desc = source.desc();
    if (source.has_spriteid()) pass->spriteId = source.spriteid();
    if (source.has_iscomplete()) pass->isComplete = source.iscomplete();
    if (source.has_isopen()) pass->isOpen = source.isopen();
    if (source.has_iscurrentpoint()) pass->isCurrentPoint = source.iscurrentpoint();
    return pass;
}

// Serves both the normal and the elite index. The node id taken here is final only for the normal
// one, as the elite decoder overwrites it.
CopyMapNormal* checkPointFrom(const MapCheckPointBuf& source)
{
    CopyMapNormal* point = CopyMapNormal::create();
    if (!point) return nullptr;
    if (source.has_id()) point->id = source.id();
    if (source.has_starlevel()) point->starLevel = source.starlevel();
    point->name = source.name();
    if (source.has_minlevel()) point->minLevel = source.minlevel();
    if (source.has_power()) point->power = source.power();
    if (source.has_nodeid()) point->nodeId = source.nodeid();
    if (source.has_spriteid()) point->spriteId = source.spriteid();
    if (source.has_combatpower()) point->combatPower = source.combatpower();
    if (source.has_canonhook()) point->canOnHook = source.canonhook();
    if (source.has_isopen()) point->isOpen = source.isopen();
    if (source.has_istask()) point->isTask = source.istask();
    if (source.has_isonhooking()) point->isOnHooking = source.isonhooking();
    if (source.has_battleresult()) takeBattleResult(point, source.battleresult());
    return point;
}

// Common part of elite maps and team dungeons. Completion is left to the elite list and the battle
// result to the team list, because each applies to just one of the two callers.
CopyMapNormal* mapFrom(const MapBuf& source)
{
    CopyMapNormal* map = CopyMapNormal::create();
    if (!map) return nullptr;
    map->id = source.mapid();
    if (source.has_mapname()) map->name = source.mapname();
    if (source.has_maxlevel()) map->maxLevel = source.maxlevel();
    if (source.has_minlevel()) map->minLevel = source.minlevel();
    if (source.has_desc()) map->desc = source.desc();
    if (source.has_spriteid()) map->spriteId = source.spriteid();
    if (source.has_isopen()) map->isOpen = source.isopen();
    return map;
}

// Copies the team's own fields, with unset ones arriving as the message defaults. The battle
// status and the players are added by addTeams, since the status belongs to the whole reply.
CopyTeam* teamFrom(const CopyArmyBuf& source)
{
    CopyTeam* team = CopyTeam::create();
    if (!team) return nullptr;
    team->id = source.id();
    team->mapId = source.mapid();
    team->headerUserId = source.headeruserid();
    team->headerName = source.headername();
    team->createTime = source.createtime();
    team->playerMaxCount = source.playermaxcount();
    team->headerId = source.headerid();
    team->status = source.status();
    team->nodeIndex = source.nodeindex();
    return team;
}

void addPlayers(CopyTeam* team, const CopyArmyBuf& source)
{
    for (const UserBaseMsgBuf& member : source.player()) {
        CopyPlayer* player = CopyPlayer::create();
        if (!player) continue;
        player->userId = member.userid();
        player->nick = member.nick();
        player->level = member.level();
        player->id = member.id();
        player->headSpriteId = member.userheadspritid();
        player->forcePower = member.forcepower();
        player->careerName = member.careername();
        // Inserting at the front reverses the reply's order: members sent as A, B, C are listed as
        // C, B, A.
        team->playerList->insertObject(player, 0);
    }
}

// Today's team-dungeon entries and their maximum, into the player record.
void takeEnterTimes(const MapResponse& reply)
{
    UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    if (reply.has_entertimesinday()) player->enterTimesInDay = reply.entertimesinday();
    if (reply.has_maxentercountinday()) player->maxEnterCountInDay = reply.maxentercountinday();
}

// The codes are 0 for a normal dungeon, 1 for elite and 2 for team. A team refresh counts as 2
// because its reply can itself bring the fight, and the echoed request then names the refresh
// instead of the fight. Other request types fall back to 0.
int fightTypeOf(MapEnum_MapRequestType type)
{
    switch (type) {
    case MapEnum_MapRequestType_NORMALCOPY_FIGHT: return 0;
    case MapEnum_MapRequestType_ELITECOPY_FIGHT: return 1;
    case MapEnum_MapRequestType_ARMYCOPY_FIGHT:
    case MapEnum_MapRequestType_ARMYCOPY_REFRESH_ARMY: return 2;
    default: return 0;
    }
}

// Makes one row of the on-hook report. Gains and goods come from the given battle, but the hero
// rows come from the run's total, so every row of a report shows the same heroes. First-time
// awards are not listed here.
CopyHookResult* hookResultFrom(const BattleResult& result, const BattleResult& total)
{
    CopyHookResult* entry = CopyHookResult::create();
    if (!entry) return nullptr;
    const BattleAttributeGain& gain = result.attributegain();
    if (gain.has_expadd()) entry->expAdd = gain.expadd();
    if (gain.has_couponadd()) entry->couponAdd = gain.couponadd();
    if (gain.has_practicepointadd()) entry->practicePointAdd = gain.practicepointadd();
    addCopyGoods(entry->goodsList, result.normalawards());
    appendHeroRows(entry->heroList, total);
    return entry;
}

} // namespace

// Empties the list ahead of a refill and remembers whether there was anything to drop. That flag
// protects the refilled records from the next release.
void CopyDataManager::HeldList::clean()
{
    justCleaned = records->count() > 0;
    records->removeAllObjects();
}

// Skips the emptying once after a clean that dropped records. For example, with 3 records held,
// clean and a refill of 5 are followed by a release that keeps the 5, and only a second release
// empties the list. If the list was empty at the clean, the flag is false and the first release
// already drops the new records.
void CopyDataManager::HeldList::release()
{
    if (!justCleaned) records->removeAllObjects();
    justCleaned = false;
}

CopyDataManager* CopyDataManager::create()
{
    return engine::createAutoreleased<CopyDataManager>();
}

// Gives each HeldList its array. Both clean and release use the array untested, so init must have
// returned true before any decoder runs.
bool CopyDataManager::init()
{
    for (HeldList* list : {&copyMapList, &teamMonsterList, &teamList, &teamMemberList, &eliteMapList, &resultList}) {
        list->records = engine::Array::create();
        if (!list->records.get()) return false;
    }
    return true;
}

// Returns false so that a decoder can store the reason and leave in one statement. Accepted and
// unreadable replies do not pass through here, so after an unreadable one the text may still be
// that of an earlier refusal.
bool CopyDataManager::refuse(const MapResponse& reply)
{
    errorMessage = reply.failreason();
    return false;
}

// Takes the passes of the normal dungeon. The old list is dropped only after the result is
// accepted, so a refused reply leaves the screen's rows in place.
bool CopyDataManager::decodeGetCopyMapNormalList(std::string content)
{
    MapResponse reply;
    if (!readMapReply(content, reply, "decodeGetCopyMapNormalList")) return false;
    if (!resultIn(reply, {MapEnum_MapResultType_Success})) return refuse(reply);
    cleanCopyMapData();
    for (const MapNodeBuf& source : reply.mapnodebuf()) {
        if (CopyMapNormal* pass = passFrom(source)) copyMapList.records->addObject(pass);
    }
    mapRequestType = MapEnum_MapRequestType_NORMALCOPY_MAP_LIST;
    return true;
}

// Replaces the passes in copyMapList with the checkpoints of one pass; mapRequestType tells a
// reader which of the two the list now holds.
bool CopyDataManager::decodeGetCopyMapNormalIndex(std::string content)
{
    MapResponse reply;
    if (!readMapReply(content, reply, "decodeGetCopyMapNormalIndex")) return false;
    if (!resultIn(reply, {MapEnum_MapResultType_Success})) return refuse(reply);
    cleanCopyMapData();
    for (const MapCheckPointBuf& source : reply.mapcheckpointbuf()) {
        if (CopyMapNormal* point = checkPointFrom(source)) copyMapList.records->addObject(point);
    }
    mapRequestType = MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX;
    return true;
}

// Elite maps have a list of their own, so opening one map's checkpoints, which go to copyMapList,
// does not lose the maps.
bool CopyDataManager::decodeGetCopyMapEliteList(std::string content)
{
    MapResponse reply;
    if (!readMapReply(content, reply, "decodeGetCopyMapEliteList")) return false;
    if (!resultIn(reply, {MapEnum_MapResultType_Success})) return refuse(reply);
    cleanCopyMapEliteData();
    for (const MapBuf& source : reply.mapbuf()) {
        CopyMapNormal* map = mapFrom(source);
        if (!map) continue;
        if (source.has_iscomplete()) map->isComplete = source.iscomplete();
        eliteMapList.records->addObject(map);
    }
    mapRequestType = MapEnum_MapRequestType_ELITECOPY_MAP_LIST;
    return true;
}

bool CopyDataManager::decodeGetCopyMapEliteIndex(std::string content)
{
    MapResponse reply;
    if (!readMapReply(content, reply, "decodeGetCopyMapEliteIndex")) return false;
    if (!resultIn(reply, {MapEnum_MapResultType_Success})) return refuse(reply);
    cleanCopyMapData();
    // The node comes from the request the server echoes and is the same for the entire reply, so
    // it is settled once before the loop.
    const bool echoesNode = reply.has_request() && reply.request().has_mapnodeid();
    for (const MapCheckPointBuf& source : reply.mapcheckpointbuf()) {
        CopyMapNormal* point = checkPointFrom(source);
        if (!point) continue;
        if (source.has_isattacklimit()) point->isAttackLimit = source.isattacklimit();
        // Replaces whatever node checkPointFrom took. A checkpoint carrying node A in a reply that
        // echoes node B ends with B, and with no echo its node id is emptied.
        point->nodeId = echoesNode ? reply.request().mapnodeid() : std::string();
        copyMapList.records->addObject(point);
    }
    mapRequestType = MapEnum_MapRequestType_ELITECOPY_MAP_INDEX;
    return true;
}

// Reports acceptance only. The checkpoints held are still those from before the reset, so a caller
// that wants the new state has to decode a fresh index.
bool CopyDataManager::decodeGetCopyMapEliteIndexReSet(std::string content)
{
    MapResponse reply;
    if (!readMapReply(content, reply, "decodeGetCopyMapEliteIndexReSet")) return false;
    if (!resultIn(reply, {MapEnum_MapResultType_Success})) return refuse(reply);
    return true;
}

// Fetches the price of a reset. cost is written only when the reply carries one, so the caller's
// initial value stands in every other case, refusals included.
bool CopyDataManager::decodeGetCopyMapEliteToReSet(std::string content, std::string& cost)
{
    MapResponse reply;
    if (!readMapReply(content, reply, "decodeGetCopyMapEliteToReSet")) return false;
    if (!resultIn(reply, {MapEnum_MapResultType_Success})) return refuse(reply);
    if (reply.has_resetcost()) cost = reply.resetcost();
    return true;
}

bool CopyDataManager::decodeGetCopyMapTeamList(std::string content)
{
    MapResponse reply;
    if (!readMapReply(content, reply, "decodeGetCopyMapTeamList")) return false;
    // A player already in a team gets that team in place of the dungeons. The text is decoded
    // again as a team refresh, which fills teamMemberList and leaves teamMonsterList as it was.
    // True alone therefore does not mean dungeons arrived; mapRequestType is ARMYCOPY_REFRESH_ARMY
    // in this case.
    if (reply.resulttype() == MapEnum_MapResultType_IS_IN_ARMY) return decodeGetCopyMapTeamRefreshArmy(content);
    if (!resultIn(reply, {MapEnum_MapResultType_Success})) return refuse(reply);
    cleanCopyMapTeamMonsterListData();
    for (const MapBuf& source : reply.mapbuf()) {
        CopyMapNormal* dungeon = mapFrom(source);
        if (!dungeon) continue;
        if (source.has_battleresult()) takeBattleResult(dungeon, source.battleresult());
        teamMonsterList.records->addObject(dungeon);
    }
    mapRequestType = MapEnum_MapRequestType_ARMYCOPY_MAP_LIST;
    return true;
}

// Shared by the team list, its further pages and the player's own team. content must be the text
// reply was parsed from, because a running or finished battle is decoded from it a second time.
bool CopyDataManager::addTeams(const MapResponse& reply, const std::string& content, engine::Array* target,
                               bool atFront)
{
    for (const CopyArmyBuf& source : reply.copyarmybuf()) {
        CopyTeam* team = teamFrom(source);
        if (!team) continue;
        // The page of further teams leaves the own team's flag alone.
        if (!atFront && source.has_autobegin()) teamAutoBegin = source.autobegin();
        // The status belongs to the reply, so each team in it receives the same one. With several
        // teams and a battle, the fight is decoded once per team and each pass replaces the result
        // before it.
        if (reply.has_battlestatus()) {
            team->battleStatus = reply.battlestatus();
            if (reply.battlestatus() == MapEnum_BattleStatus_FIGHTING ||
                reply.battlestatus() == MapEnum_BattleStatus_FINISH) {
                // Leaving here drops the current team, while teams handled earlier in the loop
                // stay in target. A false from addTeams can therefore come with a partly filled
                // list.
                if (!decodeGetCopyMapFight(content)) return false;
            }
        }
        addPlayers(team, source);
        if (atFront) {
            // Further pages go on top, and one at a time, which reverses them: a list of A, B that
            // receives a page of C, D becomes D, C, A, B.
            target->insertObject(team, 0);
        } else {
            target->addObject(team);
        }
    }
    return true;
}

// Being in a team or having used up the day's entries still counts as accepted, because those
// replies can bring teams worth showing. The list is emptied before addTeams runs, so a failure
// there does not bring the old teams back.
bool CopyDataManager::decodeGetCopyMapTeamIndex(std::string content)
{
    MapResponse reply;
    if (!readMapReply(content, reply, "decodeGetCopyMapTeamIndex")) return false;
    if (!resultIn(reply, {MapEnum_MapResultType_Success, MapEnum_MapResultType_IS_IN_ARMY,
                          MapEnum_MapResultType_MAX_ENTER_INDAY})) {
        return refuse(reply);
    }
    cleanCopyMapTeamListData();
    // Reset first because addTeams sets the flag only from teams that carry it; otherwise the
    // value of an earlier reply would survive.
    teamAutoBegin = false;
    mapRequestType = MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX;
    takeEnterTimes(reply);
    return addTeams(reply, content, teamList.records, false);
}

// Adds a further page to teamList without emptying it and without changing mapRequestType. noMore
// is only ever set to true here, so the caller must start it at false. A player already in a team
// is sent to the refresh decoder, and noMore then stays untouched.
bool CopyDataManager::decodeGetCopyMapTeamAddIndex(std::string content, bool& noMore)
{
    MapResponse reply;
    if (!readMapReply(content, reply, "decodeGetCopyMapTeamAddIndex")) return false;
    if (reply.resulttype() == MapEnum_MapResultType_IS_IN_ARMY) return decodeGetCopyMapTeamRefreshArmy(content);
    if (!resultIn(reply, {MapEnum_MapResultType_Success, MapEnum_MapResultType_No_more,
                          MapEnum_MapResultType_MAX_ENTER_INDAY})) {
        return refuse(reply);
    }
    // Pages of teams carry their teams in copyArmyBuf: a page without any is the end.
    if (reply.resulttype() == MapEnum_MapResultType_No_more || reply.copyarmybuf_size() == 0) noMore = true;
    // Reached on the last page too: a reply marked No_more may still carry teams, and without any
    // this adds nothing and returns true.
    return addTeams(reply, content, teamList.records, true);
}

// Fills teamMemberList with the player's team. The list holds CopyTeam records, and the members
// themselves sit in each team's playerList.
bool CopyDataManager::decodeTeamBuild(const MapResponse& reply, const std::string& content)
{
    if (!resultIn(reply, {MapEnum_MapResultType_Success, MapEnum_MapResultType_IS_IN_ARMY,
                          MapEnum_MapResultType_MAX_ENTER_INDAY})) {
        return refuse(reply);
    }
    cleanCopyMapTeamMemberListData();
    teamAutoBegin = false;
    mapRequestType = MapEnum_MapRequestType_ARMYCOPY_BUILD;
    takeEnterTimes(reply);
    return addTeams(reply, content, teamMemberList.records, false);
}

bool CopyDataManager::decodeGetCopyMapTeamBuild(std::string content)
{
    MapResponse reply;
    if (!readMapReply(content, reply, "decodeGetCopyMapTeamBuild")) return false;
    return decodeTeamBuild(reply, content);
}

// Decodes like a build and differs only in the kind it notes. That kind is set whether or not the
// reply was accepted.
bool CopyDataManager::decodeGetCopyMapTeamRefreshArmy(std::string content)
{
    const bool accepted = decodeGetCopyMapTeamBuild(content);
    // Must come after the build decoder, which writes ARMYCOPY_BUILD into the same field and would
    // overwrite an earlier assignment.
    mapRequestType = MapEnum_MapRequestType_ARMYCOPY_REFRESH_ARMY;
    return accepted;
}

// Joining a random team is answered in the form of a build reply, so again only the noted kind is
// changed afterwards.
bool CopyDataManager::decodeGetCopyMapTeamFastJoin(std::string content)
{
    const bool accepted = decodeGetCopyMapTeamBuild(content);
    mapRequestType = MapEnum_MapRequestType_ARMYCOPY_RANDO_JOIN_ARMY;
    return accepted;
}

// Confirms the dismissal without emptying teamMemberList, so the former team stays readable until
// the list is cleaned, released or refilled.
bool CopyDataManager::decodeGetCopyMapTeamDismiss(std::string content)
{
    MapResponse reply;
    if (!readMapReply(content, reply, "decodeGetCopyMapTeamDismiss")) return false;
    if (!resultIn(reply, {MapEnum_MapResultType_Success})) return refuse(reply);
    return true;
}

// Builds one CopyFightResult from a reply, whether it answers a fight request or is a team reply
// passed on by addTeams. Only Success is taken. The old result is gone before the battles are
// counted, so a reply without battles returns false, leaves the result list empty and sets no
// error text.
bool CopyDataManager::decodeGetCopyMapFight(std::string content)
{
    MapResponse reply;
    if (!readMapReply(content, reply, "decodeGetCopyMapFight")) return false;
    if (!resultIn(reply, {MapEnum_MapResultType_Success})) return refuse(reply);
    cleanCopyMapResultData();
    if (reply.battle_size() == 0) return false;
    CopyFightResult* fight = CopyFightResult::create();
    if (!fight) return false;
    // All battles are copied for playback, since reply and everything it holds end with this call.
    fight->battles.assign(reply.battle().begin(), reply.battle().end());
    // The outcome, scene, gains and goods come from the final battle alone: with three battles
    // that is index 2, and the results of the first two are not added up.
    const Battle& last = reply.battle(reply.battle_size() - 1);
    const BattleResult& result = last.result();
    if (result.has_resulttype()) fight->resultType = result.resulttype();
    if (result.has_starlevel()) fight->starLevel = result.starlevel();
    if (last.has_scenesid()) fight->scenesId = last.scenesid();
    if (result.has_attributegain()) {
        const BattleAttributeGain& gain = result.attributegain();
        if (gain.has_couponadd()) fight->couponAdd = gain.couponadd();
        if (gain.has_expadd()) fight->expAdd = gain.expadd();
        if (gain.has_practicepointadd()) fight->practicePointAdd = gain.practicepointadd();
        if (gain.has_reputationadd()) fight->reputationAdd = gain.reputationadd();
        if (gain.has_shenbiadd()) fight->shenBiAdd = gain.shenbiadd();
        if (gain.has_spritadd()) fight->spritAdd = gain.spritadd();
        // Hero rows are tied to the gains: a result without them lists no heroes.
        appendHeroRows(fight->heroList, result);
    }
    // The echoed request tells which dungeon was fought. Without it the ids and fightType keep the
    // record's defaults.
    if (reply.has_request()) {
        const MapRequest& request = reply.request();
        if (request.has_rivalid()) fight->rivalId = request.rivalid();
        if (request.has_mapid()) fight->mapId = request.mapid();
        if (request.has_mapnodeid()) fight->mapNodeId = request.mapnodeid();
        fight->fightType = fightTypeOf(request.requesttype());
    }
    if (reply.has_mapuserinfobuf()) {
        const MapUserInfoBuf& user = reply.mapuserinfobuf();
        if (user.has_exp()) fight->exp = user.exp();
        if (user.has_level()) fight->level = user.level();
        if (user.has_upgradeexp()) fight->upgradeExp = user.upgradeexp();
    }
    // With several checkpoints the last one that has a name wins, and unnamed ones do not clear
    // it.
    for (const MapCheckPointBuf& point : reply.mapcheckpointbuf()) {
        if (point.has_name()) fight->checkPointName = point.name();
    }
    addCopyGoods(fight->goodsList, result.firstawards());
    addCopyGoods(fight->goodsList, result.normalawards());
    addDrama(fight->dramaBeforeList, reply.dramabefore());
    addDrama(fight->dramaAfterList, reply.dramaafter());
    resultList.records->addObject(fight);
    return true;
}

// Answers two questions in one reply: whether a run is still going, and what a finished one
// brought. After true, an endTime above 0 means it is running and the result list was not touched;
// 0 means the list holds the report, which may be empty.
bool CopyDataManager::decodeGetCopyMapOnHook(std::string content)
{
    MapResponse reply;
    if (!readMapReply(content, reply, "decodeGetCopyMapOnHook")) return false;
    if (reply.resulttype() == MapEnum_MapResultType_ON_HOOKING && reply.has_onhookresultbuf() &&
        reply.onhookresultbuf().has_endtime()) {
        endTime = reply.onhookresultbuf().endtime();
        // ON_HOOKING with an end time of 0 or less falls through and is refused below, because
        // that result is not among the accepted ones.
        if (endTime > 0) return true;
    }
    if (!resultIn(reply, {MapEnum_MapResultType_Success, MapEnum_MapResultType_NO_HOOK})) return refuse(reply);
    endTime = 0;
    cleanCopyMapResultData();
    // A reply without a report, as can come with NO_HOOK, is still a success, with the result list
    // already emptied.
    if (!reply.has_onhookresultbuf()) return true;
    const UserOnHookResultBuf& hook = reply.onhookresultbuf();
    for (const BattleResult& battle : hook.result()) {
        if (CopyHookResult* entry = hookResultFrom(battle, hook.total())) resultList.records->addObject(entry);
    }
    // The total is added as the last row. Three battles with a total give four records, where
    // index 3 is the sum, and nothing in the record marks it as such.
    if (hook.has_total()) {
        if (CopyHookResult* entry = hookResultFrom(hook.total(), hook.total())) resultList.records->addObject(entry);
    }
    return true;
}

// Unlike the other decoders this stores the server's text on success as well, so the caller can
// show it either way. A success without text empties the message.
bool CopyDataManager::decodeGetCopyMapAutoBegin(std::string content)
{
    MapResponse reply;
    if (!readMapReply(content, reply, "decodeGetCopyMapAutoBegin")) return false;
    errorMessage = reply.failreason();
    return reply.resulttype() == MapEnum_MapResultType_Success;
}

// Ending a run needs just the result and the text, so it shares the decoder above; its log lines
// carry that decoder's name.
bool CopyDataManager::decodeGetCopyMapOverOnHook(std::string content)
{
    return decodeGetCopyMapAutoBegin(content);
}

bool CopyDataManager::decodeGetCopyMapBuyTeamTime(std::string content)
{
    return decodeGetCopyMapAutoBegin(content);
}

// Replaces the whole offer, so a field the reply lacks goes back to its default instead of keeping
// the former value. Pointers from getBuyTeamData become invalid here, whereas a refusal leaves the
// old offer in place.
bool CopyDataManager::decodeGetCopyMapSureBuyTeamTime(std::string content)
{
    MapResponse reply;
    if (!readMapReply(content, reply, "decodeGetCopyMapSureBuyTeamTime")) return false;
    if (!resultIn(reply, {MapEnum_MapResultType_Success})) return refuse(reply);
    buyTeamData = std::make_unique<BuyTeamData>();
    if (reply.has_buyentercountfee()) buyTeamData->buyEnterCountFee = reply.buyentercountfee();
    if (reply.has_canbuytimes()) buyTeamData->canBuyTimes = reply.canbuytimes();
    return true;
}

// What the record stands for, a pass or a checkpoint, depends on the reply decoded last. A
// position outside the list gives null.
CopyMapNormal* CopyDataManager::getCopyMapIndexAt(int index) const
{
    return recordAt<CopyMapNormal>(copyMapList.records, index);
}

int CopyDataManager::getCopyMapSize() const
{
    return recordCount(copyMapList.records);
}

CopyMapNormal* CopyDataManager::getCopyMapEliteIndexAt(int index) const
{
    return recordAt<CopyMapNormal>(eliteMapList.records, index);
}

int CopyDataManager::getCopyMapEliteSize() const
{
    return recordCount(eliteMapList.records);
}

CopyMapNormal* CopyDataManager::getCopyMapTeamMonsterListIndexAt(int index) const
{
    return recordAt<CopyMapNormal>(teamMonsterList.records, index);
}

int CopyDataManager::getCopyMapTeamMonsterListSize() const
{
    return recordCount(teamMonsterList.records);
}

CopyTeam* CopyDataManager::getCopyMapTeamListIndexAt(int index) const
{
    return recordAt<CopyTeam>(teamList.records, index);
}

int CopyDataManager::getCopyMapTeamListSize() const
{
    return recordCount(teamList.records);
}

CopyTeam* CopyDataManager::getCopyMapTeamMemberListIndexAt(int index) const
{
    return recordAt<CopyTeam>(teamMemberList.records, index);
}

int CopyDataManager::getCopyMapTeamMemberListSize() const
{
    return recordCount(teamMemberList.records);
}

// resultList holds either fights or on-hook rows, so the record is fetched as a plain Ref and its
// type checked. Asking for a fight while on-hook rows are held gives null, as does a position
// outside the list.
CopyFightResult* CopyDataManager::getCopyMapResultIndexAt(int index) const
{
    return dynamic_cast<CopyFightResult*>(recordAt<engine::Ref>(resultList.records, index));
}

CopyHookResult* CopyDataManager::getCopyMapHookResultIndexAt(int index) const
{
    return dynamic_cast<CopyHookResult*>(recordAt<engine::Ref>(resultList.records, index));
}

// Counts the records of either kind, so a size above 0 does not promise that
// getCopyMapResultIndexAt finds a fight.
int CopyDataManager::getCopyMapResultSize() const
{
    return recordCount(resultList.records);
}

// Choosing a checkpoint by id alone also resets its progress and attack number, so no counts carry
// over from the one chosen before.
void CopyDataManager::setCheckPointId(const std::string& id)
{
    setCheckPointId(id, 0, 0);
}

void CopyDataManager::setCheckPointId(const std::string& id, int progress, int attackNumber)
{
    checkParameter.checkPointId = id;
    checkParameter.completeProgress = progress;
    checkParameter.attackNumber = attackNumber;
}

void CopyDataManager::growthCompleteProgress()
{
    growthCompleteProgress(1);
}

// Adds without a limit. After setCheckPointId(id, 2, 5), one growth gives progress 3 and leaves
// the attack number at 5; keeping progress within bounds is up to the caller.
void CopyDataManager::growthCompleteProgress(int count)
{
    checkParameter.completeProgress += count;
}

std::string CopyDataManager::getCheckPointId() const
{
    return checkParameter.checkPointId;
}

int CopyDataManager::getCompleteProgress() const
{
    return checkParameter.completeProgress;
}

int CopyDataManager::getAttackNumber() const
{
    return checkParameter.attackNumber;
}

// The pointer reaches into errorMessage and may dangle once a later reply changes the text, so
// copy it before decoding again.
const char* CopyDataManager::getErrorMessage() const
{
    return errorMessage.c_str();
}

void CopyDataManager::setNeedPower(int power)
{
    needPower = power;
}

int CopyDataManager::getNeedPower() const
{
    return needPower;
}

void CopyDataManager::setMapId(const std::string& id)
{
    mapId = id;
}

std::string CopyDataManager::getMapId() const
{
    return mapId;
}

void CopyDataManager::setNodeMapId(const std::string& id)
{
    nodeMapId = id;
}

std::string CopyDataManager::getNodeMapId() const
{
    return nodeMapId;
}

void CopyDataManager::setEliteMapNodeId(const std::string& id)
{
    eliteMapNodeId = id;
}

std::string CopyDataManager::getEliteMapNodeId() const
{
    return eliteMapNodeId;
}

// Shares its field with the on-hook decoder, which overwrites the value with the server's time or
// with 0.
void CopyDataManager::setEndTime(std::int64_t time)
{
    endTime = time;
}

std::int64_t CopyDataManager::getEndTime() const
{
    return endTime;
}

// Each pair below works on one list with its own flag, so a clean of one list never shields
// another from release. Clean is for a refill, release for letting go of the records.
void CopyDataManager::cleanCopyMapData() { copyMapList.clean(); }
void CopyDataManager::releaseCopyMapData() { copyMapList.release(); }
void CopyDataManager::cleanCopyMapEliteData() { eliteMapList.clean(); }
void CopyDataManager::releaseCopyMapEliteData() { eliteMapList.release(); }
// Drops fights and on-hook rows alike, since they share the list.
void CopyDataManager::cleanCopyMapResultData() { resultList.clean(); }
void CopyDataManager::releaseCopyMapResultData() { resultList.release(); }
void CopyDataManager::cleanCopyMapTeamMonsterListData() { teamMonsterList.clean(); }
void CopyDataManager::releaseCopyMapTeamMonsterListData() { teamMonsterList.release(); }
void CopyDataManager::cleanCopyMapTeamListData() { teamList.clean(); }
void CopyDataManager::releaseCopyMapTeamListData() { teamList.release(); }
void CopyDataManager::cleanCopyMapTeamMemberListData() { teamMemberList.clean(); }
void CopyDataManager::releaseCopyMapTeamMemberListData() { teamMemberList.release(); }

// Null until an offer has been accepted and again after dropBuyTeamData. The manager keeps
// ownership, so callers must not delete it.
BuyTeamData* CopyDataManager::getBuyTeamData() const
{
    return buyTeamData.get();
}

void CopyDataManager::dropBuyTeamData()
{
    buyTeamData.reset();
}
