#include "Data/MatchData.h"

#include "Data/CopyMapNormal.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"
#include "Data/ServiceReply.h"
#include "Data/UserInfo.h"

#include "battleService.pb.h"
#include "MatchService.pb.h"

namespace {

// The last battle's gains, levels and goods into the fight; couponAdd alone is 0 when absent.
void takeLastBattle(const BattleResult& last, MatchFightResult& fight)
{
    if (last.has_matchpower()) fight.matchPower = last.matchpower();
    fight.couponAdd = last.has_couponadd() ? last.couponadd() : 0;
    if (last.has_matchgainexp()) fight.matchGainExp = last.matchgainexp();
    if (last.has_starlevel()) fight.starLevel = last.starlevel();
    const std::string& playerId = GameDataManager::shareManager()->getPlayerInfo()->userId;
    for (const BattleHeroDataBuf& hero : last.herodata()) {
        if (hero.userid() != playerId) continue;
        if (hero.has_levelbefore()) fight.levelBefore = hero.levelbefore();
        if (hero.has_leverafter()) fight.levelAfter = hero.leverafter();
    }
    addCopyGoods(fight.awardList, last.firstawards());
    addCopyGoods(fight.awardList, last.normalawards());
}

void takeRival(const MatchUserInfo& rival, MatchFightResult& fight)
{
    if (rival.has_userid()) fight.rivalUserId = rival.userid();
    if (rival.has_nick()) fight.rivalNick = rival.nick();
    if (rival.has_level()) fight.rivalLevel = rival.level();
    if (rival.has_headspriteid()) fight.rivalHeadSpriteId = rival.headspriteid();
    if (rival.has_viplevel()) fight.rivalVipLevel = rival.viplevel();
}

MatchUser* opponentFrom(const MatchUserInfo& source)
{
    MatchUser* user = MatchUser::create();
    if (source.has_userid()) user->userId = source.userid();
    if (source.has_nick()) user->nick = source.nick();
    if (source.has_level()) user->level = source.level();
    if (source.has_headspriteid()) user->headSpriteId = source.headspriteid();
    if (source.has_rivaltotalcombatpower()) user->rivalTotalCombatPower = source.rivaltotalcombatpower();
    return user;
}

} // namespace

MatchUser* MatchUser::create()
{
    return engine::createAutoreleased<MatchUser>();
}

MatchFightResult* MatchFightResult::create()
{
    return engine::createAutoreleased<MatchFightResult>();
}

// Defined here, where the battle message is complete.
MatchFightResult::~MatchFightResult() = default;

bool MatchFightResult::init()
{
    awardList = engine::Array::create();
    return awardList != nullptr;
}

MatchData* MatchData::create()
{
    return engine::createAutoreleased<MatchData>();
}

bool MatchData::init()
{
    matchUserList = engine::Array::create();
    fightResult = MatchFightResult::create();
    return matchUserList && fightResult;
}

bool MatchData::decodeMatchProtoData(std::string bytes)
{
    MatchResponse reply;
    if (!parseServiceReply(bytes, reply, "[MatchData] decodeMatchProtoData date = NULL",
                           "[MatchData] decode MatchResponse fail!")) {
        return false;
    }
    MatchFightResult& fight = *fightResult;
    fight.resultType = reply.resulttype();
    if (reply.has_failreason()) fight.failReason = reply.failreason();
    realmExp = reply.has_realmexp() ? reply.realmexp() : 0;
    const bool success = reply.resulttype() == MatchEnum_MatchResultType_Success;
    if (reply.request().requesttype() != MatchEnum_MatchRequestType_MATCH_FIGHT) {
        cleanMatchUserData();
        if (success) {
            for (const MatchUserInfo& source : reply.matchuserinfo()) matchUserList->addObject(opponentFrom(source));
        }
        return true;
    }
    if (!success) return true;
    fight.battles.assign(reply.battle().begin(), reply.battle().end());
    cleanMatchResultData();
    if (!fight.battles.empty()) takeLastBattle(fight.battles.back().result(), fight);
    if (reply.matchuserinfo_size() == 1) takeRival(reply.matchuserinfo(0), fight);
    return true;
}

MatchUser* MatchData::getMatchUserAt(int index) const
{
    return recordAt<MatchUser>(matchUserList, index);
}

int MatchData::getMatchUserSize() const
{
    return recordCount(matchUserList);
}

void MatchData::cleanMatchUserData()
{
    matchUserList->removeAllObjects();
}

void MatchData::cleanMatchResultData()
{
    fightResult->awardList->removeAllObjects();
}
