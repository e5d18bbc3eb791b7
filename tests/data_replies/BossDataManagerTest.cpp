/*
 * Decodes boss replies, built by the bosstest helpers and turned into bytes, into a boss data
 * holder and checks its parts: boss, player, ranking, fight result and award. The fixture makes a
 * new holder for each test, so state carries over only between the decodes within one test; the
 * first test also looks at the holder in the game data singleton. Many expected numbers, such as
 * place 12 or damage 5000, are not set here but come from those helpers and have to change with
 * them.
 */
#include "Data/BossData.h"
#include "Data/BossDataManager.h"
#include "Data/CopyMapNormal.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"

#include "support/BossReplies.h"
#include "support/GameReplies.h"

#include "engine/base/AutoreleasePool.h"

#include "battleService.pb.h"
#include "BossService.pb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {
namespace bossdatamanagertest {

using bosstest::awardDetail;
using bosstest::bossIndex;
using bosstest::bossReply;
using bosstest::fightWon;
using bosstest::refusal;
using testsupport::contentOf;

constexpr auto kIndex = BossEnum_BossRequestType_INDEX;
constexpr auto kFight = BossEnum_BossRequestType_FIGHT;
constexpr auto kAwardDetail = BossEnum_BossRequestType_REWARDS_INDEX;
constexpr auto kTake = BossEnum_BossRequestType_REWARD_TAKE;
constexpr auto kRealAppeared = BossEnum_BossActiveStatusType_BOSS_REAL_APPEARED;
// This is 4294967396. Cut to 32 bits it would become 100, so a narrowed field cannot pass the
// comparison by accident.
constexpr std::int64_t kBeyond32Bits = (std::int64_t(1) << 32) + 100;

class BossDataManagerTest : public ::testing::Test {
protected:
    // The fixture takes a reference of its own, given back in the destructor, so boss stays valid
    // for the whole test whatever the autorelease pool lets go.
    BossDataManagerTest() : boss(BossDataManager::create()) { boss->retain(); }
    ~BossDataManagerTest() override
    {
        boss->release();
        engine::AutoreleasePool::current().drain();
    }

    BossDataManager* boss;
};

TEST_F(BossDataManagerTest, TheHubHoldsOneHolderWithEmptyRecords)
{
    BossDataManager* held = GameDataManager::shareManager()->getBossDataManager();
    ASSERT_NE(nullptr, held);
    EXPECT_EQ(held, GameDataManager::shareManager()->getBossDataManager());
    EXPECT_EQ(0, recordCount(boss->harmRankList));
    EXPECT_TRUE(boss->fightResult->battles.empty());
    EXPECT_EQ(0, recordCount(boss->harmAward->awardList));
    EXPECT_EQ(0, boss->bossData->statusType);
}

TEST_F(BossDataManagerTest, AnIndexFillsTheBossThePlayerAndTheRankingInReplyOrder)
{
    BossResponse reply = bossIndex(kRealAppeared, 61500);
    reply.set_cooltime(61500);
    ASSERT_TRUE(boss->decodeGetBossIndexData(contentOf(reply)));
    EXPECT_EQ(0, boss->resultType);
    const BossData& data = *boss->bossData;
    EXPECT_EQ("魔龙", data.nick);
    EXPECT_EQ(30, data.level);
    EXPECT_EQ(600, data.life);
    EXPECT_EQ(1000, data.maxLife);
    EXPECT_EQ(19001, data.spriteId);
    EXPECT_EQ(5, data.appearTime);
    EXPECT_EQ(9, data.awayTime);
    EXPECT_EQ(kRealAppeared, data.statusType);
    // The raw milliseconds are kept next to the whole seconds derived from them: 61500 gives a
    // countdown of 61, and the same value as cool time gives the player 61 as well.
    EXPECT_EQ(61500, data.bossTime);
    EXPECT_EQ(61, data.countdownSeconds);
    const BossUserData& user = *boss->userData;
    EXPECT_EQ(12, user.place);
    EXPECT_EQ(5000, user.damage);
    EXPECT_EQ(61, user.coolTimeSeconds);
    EXPECT_EQ(88, user.shenbi);
    EXPECT_EQ(123456, user.coupon);
    EXPECT_EQ(20, user.reviveMoney);
    EXPECT_FLOAT_EQ(0.25f, user.reviveAttackPercent);
    EXPECT_EQ(40, user.nextReviveMoney);
    EXPECT_FLOAT_EQ(0.5f, user.nextReviveAttackPercent);
    EXPECT_EQ(10, user.reviveFee);
    ASSERT_EQ(3, recordCount(boss->harmRankList));
    for (int i = 0; i < 3; ++i) {
        const BossRankUnit* unit = recordAt<BossRankUnit>(boss->harmRankList, i);
        EXPECT_EQ("p" + std::to_string(i), unit->userId);
        EXPECT_EQ("player " + std::to_string(i), unit->nick);
        EXPECT_EQ(i + 1, unit->place);
        EXPECT_EQ(1000 * (3 - i), unit->damage);
    }
}

TEST_F(BossDataManagerTest, TimesAreWholeSecondsTowardZero)
{
    struct Case {
        std::int64_t ms;
        std::int64_t seconds;
    };
    // 61500 and 999 lose their fraction, -1500 becomes -1 and not the -2 that rounding down would
    // give, and 90000000, which is 25 hours, stays 90000 seconds with no wrap at a day.
    for (const Case& c : {Case{61500, 61}, Case{999, 0}, Case{-1500, -1}, Case{90000000, 90000}}) {
        SCOPED_TRACE(c.ms);
        BossResponse reply = bossIndex(kRealAppeared, c.ms);
        reply.set_cooltime(c.ms);
        ASSERT_TRUE(boss->decodeGetBossIndexData(contentOf(reply)));
        EXPECT_EQ(c.seconds, boss->bossData->countdownSeconds);
        EXPECT_EQ(c.seconds, boss->userData->coolTimeSeconds);
    }
}

TEST_F(BossDataManagerTest, APhaseWithoutTimeOrAnIndexWithoutPhaseKeepsTheCountdown)
{
    ASSERT_TRUE(boss->decodeGetBossIndexData(contentOf(bossIndex(kRealAppeared, 42000))));
    BossResponse noTime = bossIndex(BossEnum_BossActiveStatusType_BOSS_DEAD, 0);
    // The helper has put a time of 0 into the message. Clearing it makes the field absent, which
    // is the case under test: the new phase is taken and the 42 seconds from before stay.
    noTime.mutable_bossactivestatusbuf()->clear_bosstime();
    ASSERT_TRUE(boss->decodeGetBossIndexData(contentOf(noTime)));
    EXPECT_EQ(BossEnum_BossActiveStatusType_BOSS_DEAD, boss->bossData->statusType);
    EXPECT_EQ(42, boss->bossData->countdownSeconds);

    // Even without a phase this counts as a full index. Status and countdown stay, but the boss,
    // player and ranking parts it does not carry go back to zero, empty text and an empty list
    // instead of keeping their old values.
    BossResponse noPhase = bossReply(kIndex);
    ASSERT_TRUE(boss->decodeGetBossIndexData(contentOf(noPhase)));
    EXPECT_EQ(BossEnum_BossActiveStatusType_BOSS_DEAD, boss->bossData->statusType);
    EXPECT_EQ(42, boss->bossData->countdownSeconds);
    EXPECT_EQ(0, boss->bossData->life);
    EXPECT_EQ("", boss->bossData->nick);
    EXPECT_EQ(0, boss->userData->place);
    EXPECT_EQ(0, recordCount(boss->harmRankList));
}

TEST_F(BossDataManagerTest, DamagesBeyondThirtyTwoBitsAreKeptWhole)
{
    BossResponse reply = bossIndex(kRealAppeared, 1000, 1);
    reply.mutable_userrankbuf()->set_damage(kBeyond32Bits);
    reply.mutable_bossuserranksbuf(0)->set_damage(kBeyond32Bits);
    ASSERT_TRUE(boss->decodeGetBossIndexData(contentOf(reply)));
    EXPECT_EQ(kBeyond32Bits, boss->userData->damage);
    EXPECT_EQ(kBeyond32Bits, recordAt<BossRankUnit>(boss->harmRankList, 0)->damage);

    BossResponse fight = fightWon(1, 0);
    fight.mutable_bossfightresult()->set_totalharm(kBeyond32Bits);
    ASSERT_TRUE(boss->decodeGetBossFightResult(contentOf(fight)));
    EXPECT_EQ(kBeyond32Bits, boss->fightResult->totalHarm);
}

TEST_F(BossDataManagerTest, RefusalsKeepEveryRecordAndUnreadableContentChangesNothing)
{
    ASSERT_TRUE(boss->decodeGetBossIndexData(contentOf(bossIndex(kRealAppeared, 5000))));
    ASSERT_TRUE(boss->decodeGetBossFightResult(contentOf(fightWon(1, 2))));
    ASSERT_TRUE(boss->decodeHarmAwardDetail(contentOf(awardDetail(2, 0))));
    BossDataManager& held = *boss;
    // The wrappers give the member functions one signature so that a single loop can drive them. A
    // decoder added to the holder has to be listed here to be held to the same rule.
    const std::function<bool(std::string)> decoders[] = {
        [&](std::string c) { return held.decodeGetBossIndexData(std::move(c)); },
        [&](std::string c) { return held.decodeGetBossRankData(std::move(c)); },
        [&](std::string c) { return held.decodeGetBossFightResult(std::move(c)); },
        [&](std::string c) { return held.decodeRevival(std::move(c)); },
        [&](std::string c) { return held.decodeRebirth(std::move(c)); },
        [&](std::string c) { return held.decodeHarmAwardDetail(std::move(c)); },
        [&](std::string c) { return held.decodeGetHarmAward(std::move(c)); },
    };
    // Each decoder gets the same refusal with the index request type, so it has to accept one
    // whatever request it serves. It returns true, since the reply was readable, and stores result
    // and reason; unreadable content returns false and leaves both as the refusal set them.
    for (const auto& decode : decoders) {
        EXPECT_TRUE(decode(contentOf(refusal(kIndex, "活动未开启"))));
        EXPECT_EQ(1, boss->resultType);
        EXPECT_EQ("活动未开启", boss->failReason);
        EXPECT_FALSE(decode(""));
        EXPECT_FALSE(decode("\xff\x01 not a reply"));
        EXPECT_EQ(1, boss->resultType);
        EXPECT_EQ("活动未开启", boss->failReason);
    }
    EXPECT_EQ("魔龙", boss->bossData->nick);
    EXPECT_EQ(3, recordCount(boss->harmRankList));
    EXPECT_EQ(2, recordCount(boss->harmAward->awardList));
    EXPECT_EQ(2500, boss->fightResult->totalHarm);
}

TEST_F(BossDataManagerTest, AFightKeepsEveryBattleAndTakesTheLastOnesGainsAndGoods)
{
    ASSERT_TRUE(boss->decodeGetBossFightResult(contentOf(fightWon(3, 2))));
    // The reference is read again after two more decodes, so the fight decoder has to refill this
    // same object and not put a new one in its place.
    const BossFightResult& fight = *boss->fightResult;
    EXPECT_EQ(3u, fight.battles.size());
    // The gains are those of the last of the three battles, not a running total; this one is the
    // sum of two parts, 30 and 5.
    EXPECT_EQ(30 + 5, fight.couponAdd);
    EXPECT_EQ(3, fight.practicePointAdd);
    EXPECT_EQ(7, fight.harmRank);
    EXPECT_EQ(4, fight.attackCount);
    EXPECT_EQ(2500, fight.totalHarm);
    EXPECT_EQ("3.5%", fight.harmProportion);
    EXPECT_EQ(BattleEnum_BattleResultType_WIN, fight.battleResultType);
    ASSERT_EQ(2, recordCount(fight.awardList));
    EXPECT_EQ("goods 1", recordAt<CopyGetGoods>(fight.awardList, 1)->name);
    EXPECT_EQ(23002, recordAt<CopyGetGoods>(fight.awardList, 1)->spriteId);

    // An accepted fight without a battle empties the result; the ranking is not touched.
    ASSERT_TRUE(boss->decodeGetBossIndexData(contentOf(bossIndex(kRealAppeared, 5000))));
    // False does not mean unreadable here: the reply is accepted but holds no battle to show.
    // Goods and total harm are cleared, while the battle result type keeps the earlier WIN and so
    // says nothing about this fight.
    EXPECT_FALSE(boss->decodeGetBossFightResult(contentOf(bossReply(kFight))));
    EXPECT_TRUE(fight.battles.empty());
    EXPECT_EQ(0, recordCount(fight.awardList));
    EXPECT_EQ(0, fight.totalHarm);
    EXPECT_EQ(BattleEnum_BattleResultType_WIN, fight.battleResultType);
    EXPECT_EQ(3, recordCount(boss->harmRankList));
}

TEST_F(BossDataManagerTest, TheAwardDetailAndTheTakenAwardKeepTheServersWords)
{
    ASSERT_TRUE(boss->decodeHarmAwardDetail(contentOf(awardDetail(3, 1))));
    EXPECT_EQ(1, boss->harmAward->awardFlag);
    EXPECT_EQ("领奖截止：今日 24:00", boss->harmAward->awardDeadLineDesc);
    ASSERT_EQ(3, recordCount(boss->harmAward->awardList));
    EXPECT_EQ("award 2", recordAt<CopyGetGoods>(boss->harmAward->awardList, 2)->name);
    // The award detail also carries the player's harm share and rank, and these land in the fight
    // result although this test decodes no fight.
    EXPECT_EQ("3.5%", boss->fightResult->harmProportion);
    EXPECT_EQ(7, boss->fightResult->harmRank);

    // Made by the detail helper with flag 1, yet after the take the flag is 0 and the deadline
    // text is empty: this decoder takes the goods and resets the rest of the award. It also stores
    // the reason text on success, so a filled failReason alone does not signal a refusal.
    BossResponse taken = awardDetail(1, 1);
    taken.mutable_request()->set_requesttype(kTake);
    taken.set_failreason("领取成功");
    ASSERT_TRUE(boss->decodeGetHarmAward(contentOf(taken)));
    EXPECT_EQ(0, boss->resultType);
    EXPECT_EQ("领取成功", boss->failReason);
    EXPECT_EQ(1, recordCount(boss->harmAward->awardList));
    EXPECT_EQ(0, boss->harmAward->awardFlag);
    EXPECT_EQ("", boss->harmAward->awardDeadLineDesc);
}

TEST_F(BossDataManagerTest, TheRankingReplyReplacesTheRankingAndThePlayersPlaceOnly)
{
    ASSERT_TRUE(boss->decodeGetBossIndexData(contentOf(bossIndex(kRealAppeared, 5000, 3))));
    BossResponse ranking = bossIndex(kRealAppeared, 5000, 2);
    ranking.mutable_request()->set_requesttype(BossEnum_BossRequestType_BOSS_RANK);
    ranking.mutable_userrankbuf()->set_place(2);
    // Differs from the 88 left by the index, so the last check shows that the ranking decoder
    // takes the player's place from the reply and passes over this field.
    ranking.set_shenbi(1);
    ASSERT_TRUE(boss->decodeGetBossRankData(contentOf(ranking)));
    EXPECT_EQ(2, recordCount(boss->harmRankList));
    EXPECT_EQ(2, boss->userData->place);
    EXPECT_EQ(88, boss->userData->shenbi);
}

} // namespace bossdatamanagertest
} // namespace
