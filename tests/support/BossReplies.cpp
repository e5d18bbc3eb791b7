/*
 * Makes canned boss replies for tests by filling protobuf messages with fixed or index-derived
 * values. Each builder starts from bossReply, which sets the echoed request type and the result,
 * and then adds its own fields. fightWon and awardDetail share the goods and summary helpers, so a
 * figure changed there shows up in both. No state is kept between calls.
 */
#include "support/BossReplies.h"

#include "support/BattleReports.h"

#include "storeService.pb.h"

#include <string>

namespace bosstest {

namespace {

void setSummary(BossResponse& reply)
{
    BossFightResultBuf* summary = reply.mutable_bossfightresult();
    summary->set_harmrank(7);
    summary->set_attackcount(4);
    summary->set_totalharm(2500);
    summary->set_harmproportion("3.5%");
}

// Appends to the list without clearing it, numbering from zero: two goods give g0 with sprite
// 23001 and count 1, then g1 with sprite 23002 and count 2. Zero or a negative number appends
// nothing.
void addGoods(google::protobuf::RepeatedPtrField<GoodsBuf>& list, int goods, const char* name)
{
    for (int i = 0; i < goods; ++i) {
        GoodsBuf* item = list.Add();
        item->set_id("g" + std::to_string(i));
        item->set_name(std::string(name) + " " + std::to_string(i));
        item->set_spriteid(23001 + i);
        item->set_count(i + 1);
    }
}

} // namespace

BossResponse bossReply(BossEnum_BossRequestType type, BossEnum_BossResultType result)
{
    BossResponse reply;
    reply.mutable_request()->set_requesttype(type);
    reply.set_resulttype(result);
    return reply;
}

BossResponse refusal(BossEnum_BossRequestType type, const char* reason)
{
    BossResponse reply = bossReply(type, BossEnum_BossResultType_Fail);
    reply.set_failreason(reason);
    return reply;
}

BossResponse bossIndex(BossEnum_BossActiveStatusType phase, std::int64_t bossTimeMs, int ranked)
{
    BossResponse reply = bossReply(BossEnum_BossRequestType_INDEX);
    BossBuf* boss = reply.mutable_bossbuf();
    boss->set_nick("魔龙");
    boss->set_level(30);
    boss->set_life(600);
    boss->set_maxlife(1000);
    boss->set_spriteid(19001);
    boss->set_revivefee(10);
    boss->set_appeartime(5000);
    boss->set_awaytime(9000);
    BossActiveStatusBuf* status = reply.mutable_bossactivestatusbuf();
    status->set_bossactivestatustype(phase);
    status->set_bosstime(bossTimeMs);
    // Both calls return the same submessage, so place and damage land in one record.
    reply.mutable_userrankbuf()->set_place(12);
    reply.mutable_userrankbuf()->set_damage(5000);
    reply.set_shenbi(88);
    reply.set_coupon(123456);
    reply.set_cooltime(0);
    reply.mutable_currentbossrevivecfg()->set_money(20);
    reply.mutable_currentbossrevivecfg()->set_attackpercent(0.25f);
    reply.mutable_nextbossrevivecfg()->set_money(40);
    reply.mutable_nextbossrevivecfg()->set_attackpercent(0.5f);
    for (int i = 0; i < ranked; ++i) {
        BossUserRankBuf* entry = reply.add_bossuserranksbuf();
        entry->set_userid("p" + std::to_string(i));
        entry->set_nick("player " + std::to_string(i));
        entry->set_place(i + 1);
        // Damage falls as the place number rises: the default three entries get 3000, 2000 and
        // 1000. A fourth would get 0 and later ones a negative figure.
        entry->set_damage(1000 * (3 - i));
    }
    return reply;
}

BossResponse fightWon(int battles, int goods)
{
    BossResponse reply = bossReply(BossEnum_BossRequestType_FIGHT);
    for (int n = 0; n < battles; ++n) {
        Battle* battle = reply.add_battle();
        *battle = battletest::playableReport();
        // Must follow the assignment above, which replaces the whole battle and would wipe values
        // set earlier. The second battle (n = 1) then carries couponadd 20 beside a gain of 5
        // coupons and 2 practice points.
        BattleResult* result = battle->mutable_result();
        result->set_couponadd(10 * (n + 1));
        result->mutable_attributegain()->set_couponadd(5);
        result->mutable_attributegain()->set_practicepointadd(n + 1);
        // With no battles the loop never gets here, so `goods` has no effect.
        if (n == battles - 1) addGoods(*result->mutable_firstawards(), goods, "goods");
    }
    setSummary(reply);
    return reply;
}

BossResponse awardDetail(int goods, std::int32_t awardFlag)
{
    BossResponse reply = bossReply(BossEnum_BossRequestType_REWARDS_INDEX);
    addGoods(*reply.mutable_awards(), goods, "award");
    reply.set_awardflag(awardFlag);
    reply.set_awarddeadlinedesc("领奖截止：今日 24:00");
    setSummary(reply);
    return reply;
}

} // namespace bosstest
