/*
 * Feeds built arena replies to the data hub's decoders and checks what ends up in the shared
 * ArenaData. Each kind of reply writes its own part of the record, so the tests look as much at
 * the fields that must stay untouched as at those that change. ArenaData keeps its state from one
 * decode to the next, and many cases rely on that: a first reply fills it, a second shows what is
 * replaced or kept. Some refusals also open a message box, which is read after a frame has been
 * stepped and cleared before the next case.
 */
#include "AppShell/ScenesManager.h"
#include "Data/ArenaData.h"
#include "Data/GameDataManager.h"
#include "Data/GameGoods.h"
#include "Data/UserInfo.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "support/ArenaReplies.h"
#include "support/BattleReports.h"
#include "support/GameData.h"
#include "support/GameReplies.h"
#include "support/ScreenFixture.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/ui/Label.h"

#include "ArenaService.pb.h"
#include "storeService.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::contentOf;
using testsupport::hub;
using namespace arenatest;

// Looked up through the manager on every call, so that no test holds on to a pointer of its own.
ArenaData& arena()
{
    return *GameDataManager::shareManager()->getArenaData();
}


// The member pointers let one loop serve both lists. It reads through the public accessors in
// index order, so comparing the result checks the stored order as well as the contents.
std::vector<std::string> ids(int (ArenaData::*size)() const, ArenaUser* (ArenaData::*at)(int) const)
{
    std::vector<std::string> found;
    for (int i = 0; i < (arena().*size)(); ++i) found.push_back((arena().*at)(i)->userId);
    return found;
}

std::vector<std::string> rankIds()
{
    return ids(&ArenaData::getRankUserListSize, &ArenaData::getRankUserAtIndex);
}

std::vector<std::string> opponentIds()
{
    return ids(&ArenaData::getArenaUserListSize, &ArenaData::getArenaUserAtIndex);
}

// A battle whose result carries the goods and the heroes' levels.
Battle battleWith(BattleEnum_BattleResultType result, const std::vector<std::pair<std::string, int>>& heroes,
                  const char* goods)
{
    // Starts from a playable report and changes its result alone. The goods' name tells the tests
    // which battle an award came from.
    Battle battle = battletest::playableReport();
    BattleResult* outcome = battle.mutable_result();
    outcome->set_resulttype(result);
    GoodsBuf* award = outcome->add_normalawards();
    award->set_name(goods);
    award->set_count(3);
    // The level after is one more than the level before, so {"20417", 39} gives 39 and 40. The
    // heroes come as a list of pairs rather than a map, because a test needs the same player
    // twice, in a given order.
    for (const auto& [userId, level] : heroes) {
        BattleHeroDataBuf* hero = outcome->add_herodata();
        hero->set_userid(userId);
        hero->set_name("hero");
        hero->set_levelbefore(level);
        hero->set_leverafter(level + 1);
    }
    return battle;
}

// Over a running scene, so that the message box of a refusal can be seen.
class ArenaDataTest : public testsupport::ScreenFixture {
protected:
    ArenaDataTest()
    {
        ScenesManager::shareManage();
        // The fight decoder compares hero entries with this id to find the player's own levels, so
        // it has to match the id used in the battles below.
        hub().getPlayerInfo()->userId = "20417";
    }
    // A derived destructor runs before its base's, so pooled objects are released while the
    // fixture's engine still exists.
    ~ArenaDataTest() override { engine::AutoreleasePool::current().drain(); }

    std::string messageBoxText() const
    {
        WindowsTips* box = lastShown<WindowsTips>();
        // A text of its own for the missing box keeps it apart from a box whose message is empty.
        return box ? box->getMessageLabel()->getString() : "(no box)";
    }
};

// The long values are chosen above the 32-bit range: 7000000000 for the reputation and 5000000000
// for an opponent's grades would come out wrong if any step narrowed them. Fields expected to be 0
// or false are those this decoder does not copy.
TEST_F(ArenaDataTest, AnIndexStoresTheRecordTheOpponentsInReplyOrderAndTheAwards)
{
    ASSERT_TRUE(hub().decodeArenaData(contentOf(index(3))));
    EXPECT_EQ(0, arena().resultType);
    EXPECT_EQ("reason", arena().failReason);
    EXPECT_EQ("echoed", arena().rivalId);
    EXPECT_EQ(3725000, arena().coolTime);
    EXPECT_EQ(15, arena().costFee);
    EXPECT_EQ(90000000, arena().awardCountdown);
    const MainRole& own = *arena().mainRole;
    EXPECT_EQ(37, own.rank);
    EXPECT_EQ("白银", own.gradeName);
    EXPECT_EQ(7000000000LL, own.reputation);
    EXPECT_EQ("逍遥子", own.nick);
    EXPECT_EQ(4, own.continueWin);
    EXPECT_EQ(26001, own.headSpriteId);
    EXPECT_EQ(5, own.remainFightCount);
    EXPECT_EQ(20, own.buyFightCountFee);
    EXPECT_EQ(0, own.vipSpriteId) << "the index does not take the VIP badge";
    EXPECT_EQ((std::vector<std::string>{"o0", "o1", "o2"}), opponentIds());
    EXPECT_FALSE(arena().noMoreRank);
    const ArenaUser& first = *arena().getArenaUserAtIndex(0);
    EXPECT_EQ("nick o0", first.nick);
    EXPECT_EQ(1, first.rank);
    EXPECT_EQ(30, first.level);
    EXPECT_EQ(101, first.place);
    EXPECT_EQ(5000000000LL, first.grades);
    EXPECT_EQ(12000, first.combatPower);
    EXPECT_EQ(10001, first.spriteId);
    EXPECT_EQ(26001, first.headSpriteId);
    EXPECT_FALSE(first.isFriend) << "the opponents do not take the friend mark";
    EXPECT_EQ(0, first.vipSpriteId);
    ASSERT_NE(nullptr, arena().getAwardsAtIndex(0));
    const auto& goods = *static_cast<GameGoods*>(arena().getAwardsAtIndex(0));
    EXPECT_EQ("元宝", goods.name);
    EXPECT_EQ(50, goods.count);
    EXPECT_EQ(0, goods.spriteId) << "arena goods carry their count and name only";
    // Three opponents have the indexes 0 to 2, so 3 is the first one past the end. Too high and
    // negative indexes both give null, not an assertion, and the award list with its single entry
    // follows the same rule at 1.
    EXPECT_EQ(nullptr, arena().getArenaUserAtIndex(3));
    EXPECT_EQ(nullptr, arena().getArenaUserAtIndex(-1));
    EXPECT_EQ(nullptr, arena().getRankUserAtIndex(-1));
    EXPECT_EQ(nullptr, arena().getAwardsAtIndex(1));
}

// Not every result other than success is a refusal. The two limit results are decoded and stored
// like a success, while Fail and No_more make the decoder return false, show the reason in a box
// and leave the earlier data as it was. A decoded index without opponents also sets noMoreRank.
TEST_F(ArenaDataTest, AnIndexByResultAndOpponents)
{
    const struct {
        const char* name;
        ArenaEnum_ArenaResultType result;
        int opponents;
        bool decoded;
        int resultType;
        std::vector<std::string> opponentsAfter;
        bool noMoreRank;
        const char* box;
    } cases[] = {
        {"Vip_limit", ArenaEnum_ArenaResultType_Vip_limit, 2, true, 3, {"o0", "o1"}, false, "(no box)"},
        {"ShenBi_limit", ArenaEnum_ArenaResultType_ShenBi_limit, 1, true, 4, {"o0"}, false, "(no box)"},
        {"no opponents", ArenaEnum_ArenaResultType_Success, 0, true, 0, {}, true, "(no box)"},
        {"Fail", ArenaEnum_ArenaResultType_Fail, 1, false, 0, {"k0", "k1", "k2", "k3"}, false, "reason"},
        {"No_more", ArenaEnum_ArenaResultType_No_more, 1, false, 0, {"k0", "k1", "k2", "k3"}, false, "reason"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Four known opponents go in first. Afterwards o ids mean that the list was replaced, and
        // k ids that it was kept.
        ArenaResponse kept = index(0);
        for (int i = 0; i < 4; ++i) addUser(kept, "k" + std::to_string(i));
        ASSERT_TRUE(hub().decodeArenaData(contentOf(kept)));
        // The first reply has already set the rank to 37. Setting it to 0 makes a later 37 proof
        // that the second reply was taken.
        arena().mainRole->rank = 0;
        EXPECT_EQ(c.decoded, hub().decodeArenaData(contentOf(index(c.opponents, c.result))));
        m_engine.stepFrame();
        EXPECT_EQ(c.resultType, arena().resultType);
        EXPECT_EQ(c.opponentsAfter, opponentIds());
        EXPECT_EQ(c.noMoreRank, arena().noMoreRank);
        EXPECT_EQ(c.decoded ? 37 : 0, arena().mainRole->rank) << "a refusal changes nothing";
        EXPECT_EQ(c.box, messageBoxText());
        // A box left open would be found again by messageBoxText() in the next case, so it is
        // removed and a frame is stepped.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

// Entries are put in at the front one by one, so a page sent as a1 to a10 is stored from a10 down
// to a1, and the next page goes before it. The head of the ranking is therefore at the last index:
// 10 + 3 entries put a1 at 12.
TEST_F(ArenaDataTest, RankingPagesGoInAtTheFrontAndAShortPageEndsTheRanking)
{
    ASSERT_TRUE(hub().decodeArenaRankData(contentOf(rankPage("a", 10))));
    EXPECT_FALSE(arena().noMoreRank);
    EXPECT_EQ(10, arena().rankPageAdded);
    // Ten entries make a full page and leave the ranking open; three are fewer, so no further page
    // is expected.
    ASSERT_TRUE(hub().decodeArenaRankData(contentOf(rankPage("b", 3))));
    EXPECT_TRUE(arena().noMoreRank);
    EXPECT_FALSE(arena().rankPageRefused);
    EXPECT_EQ((std::vector<std::string>{"b3", "b2", "b1", "a10", "a9", "a8", "a7", "a6", "a5", "a4", "a3", "a2", "a1"}),
              rankIds());
    EXPECT_EQ(13, arena().getRankUserListSize());
    const ArenaUser& top = *arena().getRankUserAtIndex(12);
    EXPECT_EQ("a1", top.userId);
    EXPECT_TRUE(top.isFriend);
    EXPECT_EQ(101, top.place);
    EXPECT_EQ(0, top.rank) << "ranking entries do not take the rank, figure or badge";
    EXPECT_EQ(0, top.spriteId);
    EXPECT_EQ(0, top.vipSpriteId);
    EXPECT_EQ(26001, top.headSpriteId);

    arena().cleanRankUserData();
    // Nine is the boundary, one short of a full page.
    ASSERT_TRUE(hub().decodeArenaRankData(contentOf(rankPage("c", 9))));
    EXPECT_TRUE(arena().noMoreRank) << "a page of nine is the last";
}

// Here the decoder returns true even for a refusal, unlike the index decoder. A caller has to look
// at rankPageRefused to tell it from a page that was added. No_more also ends the ranking, while
// Fail leaves it open for another request.
TEST_F(ArenaDataTest, ARefusedRankingPageShowsItsReasonAndAddsNothing)
{
    const struct {
        const char* name;
        ArenaEnum_ArenaResultType result;
        bool noMoreRank;
    } cases[] = {{"No_more", ArenaEnum_ArenaResultType_No_more, true}, {"Fail", ArenaEnum_ArenaResultType_Fail, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would start with the ten entries of the first and end with
        // twenty.
        arena().cleanRankUserData();
        ASSERT_TRUE(hub().decodeArenaRankData(contentOf(rankPage("a", 10))));
        // Set to a value that neither the good page nor the refusal carries, so that any write by
        // the refusal would show.
        arena().resultType = ArenaEnum_ArenaResultType_Vip_limit;
        EXPECT_TRUE(hub().decodeArenaRankData(contentOf(refusal(ArenaEnum_ArenaRequestType_RANK, c.result, "没有了"))));
        m_engine.stepFrame();
        EXPECT_TRUE(arena().rankPageRefused);
        EXPECT_EQ(0, arena().rankPageAdded);
        EXPECT_EQ(10, arena().getRankUserListSize());
        EXPECT_EQ(c.noMoreRank, arena().noMoreRank);
        EXPECT_EQ(ArenaEnum_ArenaResultType_Vip_limit, arena().resultType) << "a refusal keeps the result";
        EXPECT_EQ("没有了", messageBoxText());
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

// A failed challenge is still decoded: the result, reason, cool time, record and rival are taken
// over. The battles and the fight result are replaced only when the reply has battles, so the win
// from the first reply survives the refusal.
TEST_F(ArenaDataTest, AChallengeWithoutBattlesKeepsTheLastFightButTakesTheRecordAndTheRival)
{
    ArenaResponse fought = reply(ArenaEnum_ArenaRequestType_FIGHT);
    *fought.add_battle() = battleWith(BattleEnum_BattleResultType_WIN, {{"20417", 40}}, "first");
    ASSERT_TRUE(hub().decodeArenaFightData(contentOf(fought)));

    ArenaResponse refused = refusal(ArenaEnum_ArenaRequestType_FIGHT, ArenaEnum_ArenaResultType_Fail, "冷却中");
    refused.set_cooltime(60000);
    addOwnRecord(refused)->set_remainfightcount(2);
    // The user in a challenge reply becomes the rival. The helper sets the place to 100 more than
    // the number given, here 109, while the rank is not copied and stays 0.
    addUser(refused, "rival", 9);
    ASSERT_TRUE(hub().decodeArenaFightData(contentOf(refused)));
    EXPECT_EQ(ArenaEnum_ArenaResultType_Fail, arena().resultType);
    EXPECT_EQ("冷却中", arena().failReason);
    EXPECT_EQ(60000, arena().coolTime);
    EXPECT_EQ(2, arena().mainRole->remainFightCount);
    EXPECT_EQ(20001, arena().mainRole->vipSpriteId) << "a challenge takes the VIP badge";
    EXPECT_EQ(0, arena().mainRole->buyFightCountFee) << "and not the fee";
    EXPECT_EQ("rival", arena().rival->userId);
    EXPECT_EQ(109, arena().rival->place);
    EXPECT_EQ(20001, arena().rival->vipSpriteId);
    EXPECT_EQ(0, arena().rival->rank);
    ASSERT_EQ(1u, arena().battles.size());
    EXPECT_EQ(BattleEnum_BattleResultType_WIN, arena().fightResult->resultType);
    EXPECT_EQ(40, arena().fightResult->levelBefore);
}

// All three battles are kept in order, but result, awards and levels come from the last one. In it
// the player appears with 38 and then 39, with another player between them, so 39 and 40 remain.
TEST_F(ArenaDataTest, AChallengeWithBattlesTakesTheLastBattlesResultAndThePlayersOwnLevels)
{
    ArenaResponse fought = reply(ArenaEnum_ArenaRequestType_FIGHT);
    *fought.add_battle() = battleWith(BattleEnum_BattleResultType_WIN, {{"20417", 10}}, "one");
    *fought.add_battle() = battleWith(BattleEnum_BattleResultType_WIN, {{"20417", 20}}, "two");
    *fought.add_battle() = battleWith(BattleEnum_BattleResultType_LOSS, {{"20417", 38}, {"other", 50}, {"20417", 39}}, "three");
    ASSERT_TRUE(hub().decodeArenaFightData(contentOf(fought)));
    ASSERT_EQ(3u, arena().battles.size());
    EXPECT_EQ("one", arena().battles[0].result().normalawards(0).name());
    EXPECT_EQ(BattleEnum_BattleResultType_LOSS, arena().fightResult->resultType);
    ASSERT_EQ(1u, arena().fightResult->awardList->count());
    EXPECT_EQ("three", static_cast<GameGoods*>(arena().fightResult->awardList->objectAtIndex(0))->name);
    EXPECT_EQ(39, arena().fightResult->levelBefore) << "a later entry of the player overwrites an earlier one";
    EXPECT_EQ(40, arena().fightResult->levelAfter);

    ArenaResponse others = reply(ArenaEnum_ArenaRequestType_FIGHT);
    *others.add_battle() = battleWith(BattleEnum_BattleResultType_TIE, {{"other", 50}}, "four");
    // The new reply replaces the three battles instead of adding to them. Its result is taken, but
    // no hero in it has the player's id, so the levels still show the earlier fight. Code that
    // reads them must not assume that they belong to the latest battle.
    ASSERT_TRUE(hub().decodeArenaFightData(contentOf(others)));
    EXPECT_EQ(1u, arena().battles.size());
    EXPECT_EQ(BattleEnum_BattleResultType_TIE, arena().fightResult->resultType);
    EXPECT_EQ(39, arena().fightResult->levelBefore) << "another player's hero data leaves the levels";
    EXPECT_EQ(40, arena().fightResult->levelAfter);
}

TEST_F(ArenaDataTest, PurchasesAndTheAwardStoreTheirPartOfTheReply)
{
    // The limit result does not stop the record from being stored. This reply updates the
    // remaining fights and the fee, but not the badge.
    ArenaResponse bought = refusal(ArenaEnum_ArenaRequestType_BUY_FIGHT_COUNT, ArenaEnum_ArenaResultType_ShenBi_limit, "元宝不足");
    addOwnRecord(bought)->set_remainfightcount(6);
    ASSERT_TRUE(hub().decodeArenaBuyFightCountData(contentOf(bought)));
    EXPECT_EQ(ArenaEnum_ArenaResultType_ShenBi_limit, arena().resultType);
    EXPECT_EQ(6, arena().mainRole->remainFightCount);
    EXPECT_EQ(20, arena().mainRole->buyFightCountFee);
    EXPECT_EQ(0, arena().mainRole->vipSpriteId);

    // Both cool time requests go through one decoder. The fee and the time are made from the
    // request's own number, so the second round expects other values than the first and leftovers
    // cannot pass.
    for (const auto type : {ArenaEnum_ArenaRequestType_GET_CLEARCOOLTIME_COST, ArenaEnum_ArenaRequestType_BUY_COOL_TIME}) {
        ArenaResponse fee = reply(type);
        fee.set_costfee(type);
        fee.set_cooltime(1000 * type);
        ASSERT_TRUE(hub().decodeArenaCoolTimeData(contentOf(fee)));
        EXPECT_EQ(type, arena().costFee);
        EXPECT_EQ(1000 * type, arena().coolTime);
        EXPECT_EQ(0, arena().resultType);
    }

    ArenaResponse award = reply(ArenaEnum_ArenaRequestType_RECEIVE_RANK_AWARD);
    award.set_failreason("领取成功");
    award.set_countdown(86400000);
    award.add_awards()->set_name("声望");
    award.add_awards()->set_name("元宝");
    ASSERT_TRUE(hub().decodeArenaRankAwardsData(contentOf(award)));
    EXPECT_EQ("领取成功", arena().failReason);
    EXPECT_EQ(86400000, arena().awardCountdown);
    // The two awards keep the order of the reply, so index 1 is the second one added.
    ASSERT_EQ(2u, arena().awardList->count());
    EXPECT_EQ("元宝", static_cast<GameGoods*>(arena().getAwardsAtIndex(1))->name);
}

// A clean empties a list and marks it if it held entries. A release then does one of two things:
// on a marked list it keeps the entries and takes the mark away, on an unmarked list it empties
// them. The mark thus lets data that arrived after a clean survive one late release.
TEST_F(ArenaDataTest, CleanAndReleaseMarkWhetherAListHeldEntries)
{
    // Each step acts on the ranking, then the list's size and mark are read.
    const struct {
        const char* step;
        std::function<void()> act;
        int size;
        bool marked;
    } steps[] = {
        {"a page", [] { hub().decodeArenaRankData(contentOf(rankPage("a", 3))); }, 3, false},
        {"clean a filled list", [] { arena().cleanRankUserData(); }, 0, true},
        {"a page after the clean", [] { hub().decodeArenaRankData(contentOf(rankPage("b", 2))); }, 2, true},
        {"release after a clean keeps", [] { arena().releaseRankUserData(); }, 2, false},
        {"release unmarked empties", [] { arena().releaseArenaRankData(); }, 0, false},
        {"clean an empty list", [] { arena().cleanRankUserData(); }, 0, false},
    };
    // The steps build on each other and cannot be reordered. The page of two arrives while the
    // mark from the clean is set, so the first release spares it and the next one, finding no
    // mark, empties the list.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        EXPECT_EQ(s.size, arena().getRankUserListSize());
        EXPECT_EQ(s.marked, arena().rankUserCleared);
    }

    // The arena screen's release keeps the opponents and awards only when the last index found
    // them filled before it refilled them.
    ASSERT_TRUE(hub().decodeArenaData(contentOf(index(2))));
    // The first index found the opponent list empty, so no mark was set and the release below
    // drops everything.
    EXPECT_FALSE(arena().arenaUserCleared);
    arena().releaseArenaData();
    EXPECT_EQ(0, arena().getArenaUserListSize());
    EXPECT_EQ(0u, arena().awardList->count());
    ASSERT_TRUE(hub().decodeArenaData(contentOf(index(2))));
    // The second index in a row finds both lists filled and marks them before filling them again.
    // The release then keeps the two opponents and the one award, and clears both marks, so a
    // further release would not be held back.
    ASSERT_TRUE(hub().decodeArenaData(contentOf(index(2))));
    EXPECT_TRUE(arena().arenaUserCleared);
    EXPECT_TRUE(arena().awardCleared);
    arena().releaseArenaData();
    EXPECT_EQ(2, arena().getArenaUserListSize());
    EXPECT_EQ(1u, arena().awardList->count());
    EXPECT_FALSE(arena().arenaUserCleared);
    EXPECT_FALSE(arena().awardCleared);
    // This clean empties a filled list without setting the mark, unlike cleanRankUserData above.
    arena().cleanArenaData();
    EXPECT_EQ(0, arena().getArenaUserListSize());
    EXPECT_FALSE(arena().arenaUserCleared) << "the whole clean leaves the marks";
}

} // namespace
