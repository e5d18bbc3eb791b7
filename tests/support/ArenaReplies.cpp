/*
 * Builds ArenaResponse messages with fixed values for tests to compare against. The larger
 * builders start from reply(), which sets the request type and result, then append players, awards
 * or battles to it.
 */
#include "support/ArenaReplies.h"

#include "support/BattleReports.h"

#include "storeService.pb.h"

namespace arenatest {

ArenaResponse reply(ArenaEnum_ArenaRequestType type, ArenaEnum_ArenaResultType result)
{
    ArenaResponse response;
    response.mutable_request()->set_requesttype(type);
    response.set_resulttype(result);
    return response;
}

ArenaResponse refusal(ArenaEnum_ArenaRequestType type, ArenaEnum_ArenaResultType result, const char* reason)
{
    ArenaResponse response = reply(type, result);
    response.set_failreason(reason);
    return response;
}

// The id and rank drive the derived values: id "o0" with rank 1 gives nick "nick o0" and place
// 101.
void addUser(ArenaResponse& response, const std::string& id, int rank, int spriteId)
{
    ArenaUserBuf* user = response.add_arenauserbuf();
    user->set_userid(id);
    user->set_nick("nick " + id);
    user->set_level(30);
    user->set_place(rank + 100);
    // Too large for 32 bits, so a reader that narrows it ends up with a different number.
    user->set_grades(5000000000LL);
    user->set_combatpower(12000);
    user->set_headspriteid(26001);
    user->set_rank(rank);
    user->set_isfriend(true);
    user->set_spriteid(spriteId);
    user->set_vipspriteid(20001);
}

// The record belongs to the response, so the pointer is good only while that response lives. A
// second call refills the same record rather than adding another.
UserArenaBuf* addOwnRecord(ArenaResponse& response)
{
    UserArenaBuf* own = response.mutable_userarena();
    own->set_rank(37);
    own->set_gradename("白银");
    own->set_userreputation(7000000000LL);
    own->set_nick("逍遥子");
    own->set_continuewin(4);
    own->set_headspriteid(26001);
    own->set_remainfightcount(5);
    own->set_vipspriteid(20001);
    own->set_buyfightcountfee(20);
    return own;
}

ArenaResponse index(int opponents, ArenaEnum_ArenaResultType result, long long coolTime, long long countdown, int spriteId)
{
    ArenaResponse response = reply(ArenaEnum_ArenaRequestType_INDEX, result);
    // Edits the request that reply() already created, so its type is kept.
    response.mutable_request()->set_rivalid("echoed");
    // Set whatever the result, so a successful index carries a reason too.
    response.set_failreason("reason");
    response.set_cooltime(coolTime);
    response.set_costfee(15);
    response.set_countdown(countdown);
    addOwnRecord(response);
    for (int i = 0; i < opponents; ++i) addUser(response, "o" + std::to_string(i), i + 1, spriteId);
    GoodsBuf* goods = response.add_awards();
    goods->set_name("元宝");
    goods->set_count(50);
    goods->set_spriteid(23001);
    return response;
}

ArenaResponse rankPage(const std::string& prefix, int entries)
{
    ArenaResponse response = reply(ArenaEnum_ArenaRequestType_RANK);
    // Counts from 1 so that id and rank agree: prefix "p" with 2 entries gives "p1" at place 101
    // and "p2" at place 102.
    for (int i = 1; i <= entries; ++i) addUser(response, prefix + std::to_string(i), i);
    return response;
}

// Needs at least one battle, since the verdict, awards and levels are written into the last one.
ArenaResponse fight(BattleEnum_BattleResultType verdict, const std::vector<int>& awards, int levelBefore, int levelAfter,
                    int battles)
{
    ArenaResponse response = reply(ArenaEnum_ArenaRequestType_FIGHT);
    ArenaUserBuf* rival = response.add_arenauserbuf();
    rival->set_userid("rival");
    rival->set_nick("青云子");
    rival->set_level(41);
    rival->set_headspriteid(26001);
    rival->set_vipspriteid(20001);
    for (int i = 0; i < battles; ++i) *response.add_battle() = battletest::playableReport();
    BattleResult* last = response.mutable_battle(battles - 1)->mutable_result();
    // Replaces the win that playableReport() put there; earlier battles keep theirs, and the 3
    // stars stay whatever the verdict.
    last->set_resulttype(verdict);
    // Entries share one name, so only their position tells them apart: {100, 5} gives counts 100
    // and then 5.
    for (const int count : awards) {
        GoodsBuf* goods = last->add_normalawards();
        goods->set_name("award");
        goods->set_count(count);
    }
    BattleHeroDataBuf* player = last->add_herodata();
    player->set_userid("20417");
    player->set_name("逍遥子");
    player->set_levelbefore(levelBefore);
    player->set_leverafter(levelAfter);
    return response;
}

} // namespace arenatest
