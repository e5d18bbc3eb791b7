/*
 * Checks how the duel store takes a MatchResponse, where opponent lists, fights and refusals all
 * enter through decodeMatchProtoData() and are told apart by the request type. Lists fill the
 * opponents and the realm experience, fights fill fightResult, and both leave their result type
 * and reason in fightResult. The holder lives in the GameDataManager singleton, so a test often
 * decodes a good reply first and then checks what the second one replaced, kept or zeroed. A
 * refusal by the server still decodes as true.
 */
#include "Data/CopyMapNormal.h"
#include "Data/GameDataManager.h"
#include "Data/MatchData.h"
#include "Data/UserInfo.h"

#include "support/GameReplies.h"
#include "support/MatchReplies.h"

#include "engine/base/AutoreleasePool.h"

#include "battleService.pb.h"
#include "MatchService.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::contentOf;
using namespace matchtest;

constexpr auto kRandom = MatchEnum_MatchRequestType_MATCH_RANDOM_INDEX;
constexpr auto kAdvanced = MatchEnum_MatchRequestType_MATCH_HIGH_GRADE_INDEX;
constexpr auto kFight = MatchEnum_MatchRequestType_MATCH_FIGHT;
constexpr auto kFail = MatchEnum_MatchResultType_Fail;

MatchData& duel()
{
    return *GameDataManager::shareManager()->getMatchData();
}

MatchFightResult& lastFight()
{
    return *duel().fightResult;
}

bool decode(const MatchResponse& reply)
{
    return duel().decodeMatchProtoData(contentOf(reply));
}

std::vector<std::string> opponentIds()
{
    std::vector<std::string> ids;
    for (int i = 0; i < duel().getMatchUserSize(); ++i) ids.push_back(duel().getMatchUserAt(i)->userId);
    return ids;
}

std::vector<std::string> goodsIds()
{
    std::vector<std::string> ids;
    // The list holds engine::Ref pointers and the cast is unchecked, so it relies on awardList
    // containing nothing but CopyGetGoods.
    for (engine::Ref* each : *lastFight().awardList) ids.push_back(static_cast<CopyGetGoods*>(each)->id);
    return ids;
}

class MatchDataTest : public ::testing::Test {
protected:
    // The decoder picks the player's own entry among a fight's hero data by this user id, so it
    // has to be set before a fight is decoded.
    MatchDataTest() { GameDataManager::shareManager()->getPlayerInfo()->userId = "20417"; }
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(MatchDataTest, TheHubMakesTheHolderOnceWithItself)
{
    EXPECT_NE(nullptr, &duel());
    EXPECT_EQ(&duel(), GameDataManager::shareManager()->getMatchData());
    EXPECT_EQ(0, duel().getMatchUserSize());
    EXPECT_EQ(nullptr, duel().getMatchUserAt(0));
}

TEST_F(MatchDataTest, AListReplacesTheOpponentsInReplyOrderWithEveryField)
{
    ASSERT_TRUE(decode(list(kRandom, 3, 7000000000LL)));
    EXPECT_EQ((std::vector<std::string>{"m0", "m1", "m2"}), opponentIds());
    const MatchUser& first = *duel().getMatchUserAt(0);
    EXPECT_EQ("nick m0", first.nick);
    EXPECT_EQ(30, first.level);
    EXPECT_EQ(26001, first.headSpriteId);
    EXPECT_EQ(15000, first.rivalTotalCombatPower);
    EXPECT_EQ(7000000000LL, duel().realmExp);
    EXPECT_EQ(MatchEnum_MatchResultType_Success, lastFight().resultType);
    EXPECT_EQ(nullptr, duel().getMatchUserAt(3));
    EXPECT_EQ(nullptr, duel().getMatchUserAt(-1));

    // The other kind of list shares the same storage: two entries after three leave two, not five.
    ASSERT_TRUE(decode(list(kAdvanced, 2)));
    EXPECT_EQ((std::vector<std::string>{"m0", "m1"}), opponentIds());
}

TEST_F(MatchDataTest, ARefusedListEmptiesTheOpponentsAndAReplyWithoutAReasonKeepsTheLastOne)
{
    // The order of the cases matters: the first brings the reason, the later two bring none and
    // expect to find it still there.
    const struct {
        const char* name;
        MatchResponse reply;
        const char* reason;
    } cases[] = {
        {"Fail with its reason", refusal(kRandom, kFail, "匹配失败"), "匹配失败"},
        {"No_more without a reason", reply(kAdvanced, MatchEnum_MatchResultType_No_more), "匹配失败"},
        {"Fail of a list that names opponents", [] {
             // Names two opponents and fails all the same, so a size of 0 shows that a refused
             // list's entries are not taken.
             MatchResponse failed = list(kRandom, 2);
             failed.set_resulttype(kFail);
             return failed;
         }(), "匹配失败"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts three opponents back, so 0 afterwards means emptied. This success leaves the kept
        // reason alone too.
        ASSERT_TRUE(decode(list(kRandom, 3)));
        ASSERT_TRUE(decode(c.reply));
        EXPECT_EQ(0, duel().getMatchUserSize());
        EXPECT_EQ(c.reply.resulttype(), lastFight().resultType);
        EXPECT_EQ(c.reason, lastFight().failReason);
    }
}

TEST_F(MatchDataTest, AReplyWithoutRealmExperienceSetsItToZero)
{
    // 6 above the largest signed 32-bit number; cut to 32 bits it would read -2147483643.
    ASSERT_TRUE(decode(list(kRandom, 1, 2147483653LL)));
    EXPECT_EQ(2147483653LL, duel().realmExp);
    ASSERT_TRUE(decode(reply(kRandom)));
    EXPECT_EQ(0, duel().realmExp);
}

TEST_F(MatchDataTest, AWonFightTakesTheRivalTheLastBattlesGainsAndItsGoodsFirstAwardsFirst)
{
    MatchResponse won = fight();
    Battle first = duelBattle(BattleEnum_BattleResultType_LOSS, 3);
    first.mutable_result()->set_matchpower(99);
    // The lost battle is played first; the won one of fight() is the last.
    *won.add_battle() = first;
    // add_battle() appends, so the lost battle stands at index 1 until this swap brings it to the
    // front. The reference to the last battle must be taken after the swap, or it would lead to
    // the lost one.
    won.mutable_battle()->SwapElements(0, 1);
    Battle& last = *won.mutable_battle(1);
    BattleHeroDataBuf* own = last.mutable_result()->add_herodata();
    own->set_userid("20417");
    own->set_name("逍遥子");
    own->set_levelbefore(40);
    own->set_leverafter(41);
    // Stands after the player's entry under another user id; taking the last hero would give
    // levels 12 and 13 instead of 40 and 41.
    BattleHeroDataBuf* partner = last.mutable_result()->add_herodata();
    partner->set_userid("hero-xiaoyao");
    partner->set_name("月灵");
    partner->set_levelbefore(12);
    partner->set_leverafter(13);
    ASSERT_TRUE(decode(list(kRandom, 2)));
    ASSERT_TRUE(decode(won));

    EXPECT_EQ(2, duel().getMatchUserSize()) << "a fight keeps the list";
    ASSERT_EQ(2u, lastFight().battles.size());
    EXPECT_EQ(BattleEnum_BattleResultType_LOSS, lastFight().battles[0].result().resulttype());
    EXPECT_EQ(40, lastFight().matchPower);
    EXPECT_EQ(25, lastFight().matchGainExp);
    EXPECT_EQ(2, lastFight().starLevel);
    EXPECT_EQ(8, lastFight().couponAdd);
    EXPECT_EQ((std::vector<std::string>{"f0", "n0"}), goodsIds());
    EXPECT_EQ(40, lastFight().levelBefore);
    EXPECT_EQ(41, lastFight().levelAfter);
    EXPECT_EQ("rival-1", lastFight().rivalUserId);
    EXPECT_EQ("nick rival-1", lastFight().rivalNick);
    EXPECT_EQ(42, lastFight().rivalLevel);
    EXPECT_EQ(26001, lastFight().rivalHeadSpriteId);
    EXPECT_EQ(3, lastFight().rivalVipLevel);
}

TEST_F(MatchDataTest, ALastResultWithoutCouponsZeroesThemAndKeepsTheOtherGainsItLacks)
{
    ASSERT_TRUE(decode(fight()));
    MatchResponse bare = fight();
    BattleResult& result = *bare.mutable_battle(0)->mutable_result();
    result.clear_couponadd();
    result.clear_matchpower();
    result.clear_matchgainexp();
    result.clear_starlevel();
    ASSERT_TRUE(decode(bare));
    // Coupons are the exception among the cleared gains: they fall to 0, while power 40,
    // experience 25 and 2 stars stay from the fight before.
    EXPECT_EQ(0, lastFight().couponAdd);
    EXPECT_EQ(40, lastFight().matchPower);
    EXPECT_EQ(25, lastFight().matchGainExp);
    EXPECT_EQ(2, lastFight().starLevel);
}

TEST_F(MatchDataTest, TwoRivalsInAFightLeaveTheRivalAsItWas)
{
    ASSERT_TRUE(decode(fight()));
    MatchResponse twoRivals = fight();
    addUser(twoRivals, "rival-2");
    // Renames the entry that fight() itself adds, so the rival-1 found below can only come from
    // the first decode. With two users in the reply, neither is copied.
    twoRivals.mutable_matchuserinfo(0)->set_userid("rival-3");
    ASSERT_TRUE(decode(twoRivals));
    EXPECT_EQ("rival-1", lastFight().rivalUserId);
    EXPECT_EQ(42, lastFight().rivalLevel);
}

TEST_F(MatchDataTest, TwoFightsInARowLeaveOnlyTheSecondsGoods)
{
    ASSERT_TRUE(decode(fight(BattleEnum_BattleResultType_WIN, 4)));
    // Four first awards and n0 make five; the second fight must leave three, where appending would
    // give eight.
    ASSERT_EQ(5u, lastFight().awardList->count());
    ASSERT_TRUE(decode(fight(BattleEnum_BattleResultType_WIN, 2)));
    EXPECT_EQ((std::vector<std::string>{"f0", "f1", "n0"}), goodsIds());
}

// A refused list empties the opponents, but a refused fight leaves them, along with the battles,
// rival, gains and goods of the last fight.
TEST_F(MatchDataTest, ARefusedFightChangesOnlyTheResultAndReason)
{
    ASSERT_TRUE(decode(list(kRandom, 2)));
    ASSERT_TRUE(decode(fight()));
    ASSERT_TRUE(decode(refusal(kFight, kFail, "对手正在战斗中")));
    EXPECT_EQ(kFail, lastFight().resultType);
    EXPECT_EQ("对手正在战斗中", lastFight().failReason);
    EXPECT_EQ(2, duel().getMatchUserSize());
    EXPECT_EQ(1u, lastFight().battles.size());
    EXPECT_EQ("rival-1", lastFight().rivalUserId);
    EXPECT_EQ(40, lastFight().matchPower);
    EXPECT_EQ((std::vector<std::string>{"f0", "n0"}), goodsIds());
}

TEST_F(MatchDataTest, EmptyOrUnreadableContentIsRefusedAndChangesNothing)
{
    ASSERT_TRUE(decode(list(kRandom, 2)));
    for (const std::string& content : {std::string(), std::string("\x0a\x05garbage", 8)}) {
        EXPECT_FALSE(duel().decodeMatchProtoData(content));
        EXPECT_EQ(2, duel().getMatchUserSize());
        EXPECT_EQ(120, duel().realmExp);
    }
}

} // namespace
