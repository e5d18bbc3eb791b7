/*
 * Builds duel replies in layers: reply() sets the echoed request type and the result, and
 * refusal(), list() and fight() each start from it and add their own part. Players come from
 * addUser(), and battles from battletest::playableReport(), whose result duelBattle() then partly
 * overwrites.
 */
#include "support/MatchReplies.h"

#include "support/BattleReports.h"

#include "storeService.pb.h"

namespace matchtest {

MatchResponse reply(MatchEnum_MatchRequestType type, MatchEnum_MatchResultType result)
{
    MatchResponse response;
    response.mutable_request()->set_requesttype(type);
    response.set_resulttype(result);
    return response;
}

MatchResponse refusal(MatchEnum_MatchRequestType type, MatchEnum_MatchResultType result, const char* reason)
{
    MatchResponse response = reply(type, result);
    response.set_failreason(reason);
    return response;
}

MatchUserInfo* addUser(MatchResponse& response, const std::string& id)
{
    // The response owns the new entry, so the pointer is good only while the response lives.
    // Callers use it to change a default.
    MatchUserInfo* user = response.add_matchuserinfo();
    user->set_userid(id);
    user->set_nick("nick " + id);
    user->set_level(30);
    user->set_headspriteid(26001);
    user->set_rivaltotalcombatpower(15000);
    user->set_viplevel(3);
    return user;
}

MatchResponse list(MatchEnum_MatchRequestType type, int opponents, long long realmExp)
{
    MatchResponse response = reply(type);
    // With `opponents` 2 this adds "m0" and "m1"; zero or less leaves the list empty.
    for (int i = 0; i < opponents; ++i) addUser(response, "m" + std::to_string(i));
    response.set_realmexp(realmExp);
    return response;
}

Battle duelBattle(BattleEnum_BattleResultType outcome, int goods)
{
    Battle battle = battletest::playableReport();
    BattleResult& result = *battle.mutable_result();
    result.set_resulttype(outcome);
    result.set_matchpower(40);
    result.set_matchgainexp(25);
    result.set_starlevel(2);
    result.set_couponadd(8);
    for (int i = 0; i < goods; ++i) {
        GoodsBuf* award = result.add_firstawards();
        award->set_id("f" + std::to_string(i));
        award->set_spriteid(23001);
        // Counts differ per award, so a test can tell them apart: `goods` 2 gives "f0" once and
        // "f1" twice.
        award->set_count(i + 1);
    }
    result.add_normalawards()->set_id("n0");
    return battle;
}

MatchResponse fight(BattleEnum_BattleResultType outcome, int goods)
{
    MatchResponse response = reply(MatchEnum_MatchRequestType_MATCH_FIGHT);
    response.mutable_request()->set_rivalid("rival-1");
    *response.add_battle() = duelBattle(outcome, goods);
    MatchUserInfo* rival = addUser(response, "rival-1");
    // Replaces the level 30 that addUser gave.
    rival->set_level(42);
    return response;
}

} // namespace matchtest
