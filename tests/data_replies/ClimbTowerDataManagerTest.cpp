/*
 * Decodes climb tower replies into a ClimbTowerDataManager and checks what the holder keeps,
 * replaces or leaves alone. The helpers from support build the messages, contentOf turns them into
 * content, and each decoder's return value is checked together with resultType, failReason and the
 * affected data. Apart from the check on the hub, the tests work on a holder the fixture creates,
 * so no state passes from one test to the next. The decoders differ in what false means: a refused
 * fight can still be accepted, while a refused page, box, purchase or node is not.
 */
#include "Data/ClimbTowerDataManager.h"
#include "Data/CopyMapNormal.h"
#include "Data/GameDataManager.h"
#include "Data/GiftDataManager.h"
#include "Data/RecordList.h"
#include "Data/TowerUnit.h"

#include "support/BattleReports.h"
#include "support/ClimbTowerReplies.h"
#include "support/GameReplies.h"

#include "engine/base/AutoreleasePool.h"

#include "ClimbTowerService.pb.h"

#include <gtest/gtest.h>

#include <string>

namespace {
namespace climbtowerdatamanagertest {

using climbtowertest::boxOpened;
using climbtowertest::fightWon;
using climbtowertest::refusal;
using climbtowertest::towerPage;
using climbtowertest::towerReply;
using testsupport::contentOf;

constexpr auto kIndex = ClimbTowerEnum_ClimbTowerRequestType_INDEX;
constexpr auto kFight = ClimbTowerEnum_ClimbTowerRequestType_FIGHT;
constexpr auto kBox = ClimbTowerEnum_ClimbTowerRequestType_DRAW_GIFT;
constexpr auto kBuy = ClimbTowerEnum_ClimbTowerRequestType_BUY_TOKEN;

// Gives each test a new holder, which is why the tests can rely on page 1, empty lists and no
// earlier fight at their start.
class ClimbTowerDataManagerTest : public ::testing::Test {
protected:
    // The fixture takes a reference of its own, so the holder stays alive for the whole test
    // without relying on the autorelease pool.
    ClimbTowerDataManagerTest() : tower(ClimbTowerDataManager::create()) { tower->retain(); }
    ~ClimbTowerDataManagerTest() override
    {
        // Gives back the reference taken in the constructor; the drain then clears what the test
        // left in the pool. The pointer must not be used after this.
        tower->release();
        engine::AutoreleasePool::current().drain();
    }

    // A won fight of 3 stars, 50 experience, two heroes and two goods, decoded.
    void decodeWonFight() { ASSERT_TRUE(tower->decodeTowerFight(contentOf(fightWon(BattleEnum_BattleResultType_WIN, 3, 50, 2, 2)))); }

    ClimbTowerDataManager* tower;
};

TEST_F(ClimbTowerDataManagerTest, TheHubHoldsOneHolderThatStartsOnPageOneWithNothingLoaded)
{
    ClimbTowerDataManager* held = GameDataManager::shareManager()->getClimbTowerDataManager();
    ASSERT_NE(nullptr, held);
    EXPECT_EQ(held, GameDataManager::shareManager()->getClimbTowerDataManager());
    EXPECT_EQ(1, tower->pageNo);
    EXPECT_FALSE(tower->noMore);
    EXPECT_FALSE(tower->isFreshFight);
    EXPECT_EQ(0, tower->currentNodeIndex);
    EXPECT_EQ(0, tower->getTowerUnitCount());
    EXPECT_EQ(nullptr, tower->getChosenTowerUnit());
    // The fight result exists before any fight has been decoded, so readers find an empty one and
    // not null.
    ASSERT_NE(nullptr, tower->fightResult.get());
    EXPECT_TRUE(tower->fightResult->battles.empty());
    EXPECT_EQ(0, recordCount(tower->boxGoodsList));
}

TEST_F(ClimbTowerDataManagerTest, PagesAccumulateUntilTheTotalIsReachedAndEveryFieldOfAFloorIsKept)
{
    // The page brings 10 floors of a total of 15. The page number moves from 1 to 2, and since 10
    // is less than 15 there is more to load.
    ASSERT_TRUE(tower->decodeTowerIndex(contentOf(towerPage(0, 10, 15, 4))));
    EXPECT_EQ(10, tower->getTowerUnitCount());
    EXPECT_EQ(2, tower->pageNo);
    EXPECT_FALSE(tower->noMore);
    EXPECT_EQ(15, tower->totalRecord);
    EXPECT_EQ(3, tower->tokenCount);
    // Five more floors are added behind the first ten, which makes 15 of 15, so noMore turns true.
    // The page number still advances, to 3.
    ASSERT_TRUE(tower->decodeTowerIndex(contentOf(towerPage(10, 5, 15))));
    EXPECT_EQ(15, tower->getTowerUnitCount());
    EXPECT_EQ(3, tower->pageNo);
    EXPECT_TRUE(tower->noMore);

    // Floors are addressed across pages by their position in the joined list: index 2 comes from
    // the first page, and index 14, read below, is the last floor of the second.
    const TowerUnit* floor = tower->getTowerUnitAt(2);
    ASSERT_NE(nullptr, floor);
    EXPECT_EQ("f2", floor->id);
    EXPECT_EQ("box 2", floor->monsterName);
    EXPECT_EQ("detail 2", floor->detail);
    EXPECT_EQ(0, floor->isNeedFight);
    EXPECT_EQ(1, floor->isPass);
    EXPECT_EQ(27204, floor->baseSpriteId);
    EXPECT_EQ(27202, floor->unreachSpriteId);
    EXPECT_EQ(0, floor->reachSpriteId) << "the reply's reach picture is not read";
    EXPECT_EQ(1, floor->needTokenCount);
    EXPECT_EQ(23001, floor->awardSpriteId1);
    EXPECT_EQ(23002, floor->awardSpriteId2);
    EXPECT_EQ(0, floor->awardSpriteId3);
    EXPECT_EQ("f14", tower->getTowerUnitAt(14)->id);
    EXPECT_EQ(0, tower->getTowerUnitAt(14)->isPass);

    // Clearing resets the paging state along with the floors. If pageNo or noMore stayed, a reload
    // would start at page 3 or be taken as complete.
    tower->clearNodeListData();
    EXPECT_EQ(0, tower->getTowerUnitCount());
    EXPECT_EQ(1, tower->pageNo);
    EXPECT_EQ(0, tower->totalRecord);
    EXPECT_FALSE(tower->noMore);
}

TEST_F(ClimbTowerDataManagerTest, PagingEndsOnlyAtARealTotalAndAdvancesOnlyForAPageThatBroughtFloors)
{
    // Each case gives the content, the expected return value and the state expected afterwards,
    // starting from a cleared floor list and a known reason.
    struct Case {
        const char* what;
        std::string content;
        bool accepted;
        int floors;
        int pageNo;
        bool noMore;
        const char* reason;
    };
    // The three floors are kept and the page advances, but without a total in the reply there is
    // nothing to compare the count with, so noMore stays false.
    ClimbTowerResponse withoutTotal = towerPage(0, 3, -1);
    const Case cases[] = {
        {"a page without a total", contentOf(withoutTotal), true, 3, 2, false, ""},
        {"an empty page", contentOf(towerPage(0, 0, 15)), true, 0, 1, false, ""},
        {"a refused page", contentOf(refusal(kIndex, ClimbTowerEnum_ClimbTowerResultType_FAIL, "closed")), false, 0, 1,
         false, "closed"},
        {"empty content", "", false, 0, 1, false, "earlier"},
        {"unreadable content", "\x0a\xff", false, 0, 1, false, "earlier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases run on the same holder, so floors and page number left by the case before have
        // to go first.
        tower->clearNodeListData();
        // A known reason shows which replies write one. The accepted pages empty it and the
        // refusal puts in its own, while empty or unreadable content leaves "earlier" standing.
        tower->failReason = "earlier";
        EXPECT_EQ(c.accepted, tower->decodeTowerIndex(c.content));
        EXPECT_EQ(c.floors, tower->getTowerUnitCount());
        EXPECT_EQ(c.pageNo, tower->pageNo);
        EXPECT_EQ(c.noMore, tower->noMore);
        EXPECT_EQ(c.reason, tower->failReason);
    }
}

TEST_F(ClimbTowerDataManagerTest, AFloorKeepsThePicturesOfItsFirstThreeAwards)
{
    ClimbTowerResponse page = towerPage(0, 1, 1);
    ClimbTowerCfgBuf* floor = page.mutable_climbtowercfg(0);
    // Drops the awards towerPage gave the floor, so the five added next, 101 to 105, are all there
    // are. The floor has three picture fields, so 101 to 103 are kept and 104 and 105 are passed
    // over.
    floor->clear_award();
    for (int award = 1; award <= 5; ++award) floor->add_award()->set_awardspriteid(100 + award);
    ASSERT_TRUE(tower->decodeTowerIndex(contentOf(page)));
    const TowerUnit* kept = tower->getTowerUnitAt(0);
    EXPECT_EQ(101, kept->awardSpriteId1);
    EXPECT_EQ(102, kept->awardSpriteId2);
    EXPECT_EQ(103, kept->awardSpriteId3);
}

TEST_F(ClimbTowerDataManagerTest, AWonFightKeepsEveryBattleAndTakesTheGainsHeroesAndGoodsOfTheLast)
{
    // The request succeeds although the battle itself is lost. The two results are separate:
    // resultType speaks for the request, battleResultType for the battle.
    ClimbTowerResponse reply = fightWon(BattleEnum_BattleResultType_LOSS, 2, 40, 3, 4);
    // This one-star report becomes battle 0. The reply's own battle is first copied to the end and
    // only then overwritten at index 0; the other way round its two stars would be lost. Reading 2
    // as the star level below therefore proves that the last battle was used.
    Battle first = battletest::playableReport();
    first.mutable_result()->set_starlevel(1);
    *reply.mutable_battle()->Add() = reply.battle(0);
    *reply.mutable_battle(0) = first;
    ASSERT_TRUE(tower->decodeTowerFight(contentOf(reply)));
    const TowerFightResult& fight = *tower->fightResult;
    ASSERT_EQ(2u, fight.battles.size());
    EXPECT_EQ(1, fight.battles[0].result().starlevel());
    EXPECT_EQ(BattleEnum_BattleResultType_LOSS, fight.battleResultType);
    EXPECT_EQ(2, fight.starLevel);
    EXPECT_EQ(40, fight.expAdd);
    ASSERT_EQ(3, recordCount(fight.heroList));
    const CopyHeroIndex* hero = recordAt<CopyHeroIndex>(fight.heroList, 2);
    EXPECT_EQ("hero 2", hero->name);
    EXPECT_EQ("u2", hero->userId);
    EXPECT_EQ(11003, hero->headSpriteId);
    ASSERT_EQ(4, recordCount(fight.awardList));
    EXPECT_EQ(23004, recordAt<CopyGetGoods>(fight.awardList, 3)->spriteId);
    EXPECT_EQ(4, recordAt<CopyGetGoods>(fight.awardList, 3)->count);
    EXPECT_EQ(ClimbTowerEnum_ClimbTowerResultType_SUCCESS, tower->resultType);
}

TEST_F(ClimbTowerDataManagerTest, AFightWithoutExperienceHasNoHeroRows)
{
    // Two heroes are sent with 0 experience and no row is made for them, while the one award is
    // still kept.
    ASSERT_TRUE(tower->decodeTowerFight(contentOf(fightWon(BattleEnum_BattleResultType_WIN, 3, 0, 2, 1))));
    EXPECT_EQ(0, recordCount(tower->fightResult->heroList));
    EXPECT_EQ(1, recordCount(tower->fightResult->awardList));
}

TEST_F(ClimbTowerDataManagerTest, ARefusedFightKeepsTheLastFightAndTakesThePurchaseFigures)
{
    decodeWonFight();
    // A refusal for lack of tokens is still accepted by the fight decoder, because it carries the
    // purchase figures. Callers have to look at resultType, since true alone does not mean that a
    // fight took place.
    ClimbTowerResponse refused = refusal(kFight, ClimbTowerEnum_ClimbTowerResultType_NEED_BUY_TOKEN, "no tokens");
    refused.set_todaybuytimes(2);
    refused.set_needfee(30);
    refused.set_remainbuytimes(4);
    ASSERT_TRUE(tower->decodeTowerFight(contentOf(refused)));
    const TowerFightResult& fight = *tower->fightResult;
    EXPECT_EQ(ClimbTowerEnum_ClimbTowerResultType_NEED_BUY_TOKEN, tower->resultType);
    EXPECT_EQ("no tokens", tower->failReason);
    EXPECT_EQ(1u, fight.battles.size());
    EXPECT_EQ(2, recordCount(fight.heroList));
    EXPECT_EQ(2, fight.todayBuyTimes);
    EXPECT_EQ(30, fight.needFee);
    EXPECT_EQ(4, fight.remainBuyTimes);

    // Figures the next refusal does not carry keep their values.
    ASSERT_TRUE(tower->decodeTowerFight(contentOf(refusal(kFight, ClimbTowerEnum_ClimbTowerResultType_GO_TO_RECHARGE, ""))));
    // The fee of 30 comes from the refusal before, as this one sent none. The reason is treated
    // differently: it is overwritten even by an empty one.
    EXPECT_EQ(30, fight.needFee);
    EXPECT_EQ("", tower->failReason);
}

TEST_F(ClimbTowerDataManagerTest, ASuccessWithoutABattleEmptiesTheFightAndIsRefused)
{
    decodeWonFight();
    // Unlike a refusal, a success without a battle does not keep the last fight: the call returns
    // false, but battles, heroes and goods are already gone.
    EXPECT_FALSE(tower->decodeTowerFight(contentOf(towerReply(kFight))));
    EXPECT_TRUE(tower->fightResult->battles.empty());
    EXPECT_EQ(0, recordCount(tower->fightResult->heroList));
    EXPECT_EQ(0, recordCount(tower->fightResult->awardList));
    EXPECT_FALSE(tower->decodeTowerFight(""));
    EXPECT_FALSE(tower->decodeTowerFight("\x0a\xff"));
}

TEST_F(ClimbTowerDataManagerTest, TwoBoxesInARowLeaveTheSecondsGoodsAndARefusalKeepsThem)
{
    ASSERT_TRUE(tower->decodeTowerBox(contentOf(boxOpened(3))));
    // Goods are replaced and not added up: 3 followed by 2 leaves 2, not 5.
    ASSERT_TRUE(tower->decodeTowerBox(contentOf(boxOpened(2))));
    ASSERT_EQ(2, recordCount(tower->boxGoodsList));
    const GiftGoodItem* goods = recordAt<GiftGoodItem>(tower->boxGoodsList, 1);
    EXPECT_EQ("gift 1", goods->goodsName);
    EXPECT_EQ(23002, goods->spriteId);
    EXPECT_EQ(2, goods->count);
    EXPECT_FALSE(tower->decodeTowerBox(contentOf(refusal(kBox, ClimbTowerEnum_ClimbTowerResultType_FAIL, "opened"))));
    EXPECT_EQ("opened", tower->failReason);
    EXPECT_EQ(2, recordCount(tower->boxGoodsList));
}

TEST_F(ClimbTowerDataManagerTest, APurchaseIsAcceptedOnlyOnSuccessAndLeavesTheFightAlone)
{
    decodeWonFight();
    EXPECT_TRUE(tower->decodeTowerBuyToken(contentOf(towerReply(kBuy))));
    // The purchase decoder returns false for the same result type that the fight decoder accepts.
    // Reason and result type are stored all the same, so the caller can tell why.
    EXPECT_FALSE(tower->decodeTowerBuyToken(contentOf(refusal(kBuy, ClimbTowerEnum_ClimbTowerResultType_GO_TO_RECHARGE, "no coupons"))));
    EXPECT_EQ("no coupons", tower->failReason);
    EXPECT_EQ(ClimbTowerEnum_ClimbTowerResultType_GO_TO_RECHARGE, tower->resultType);
    EXPECT_EQ(1u, tower->fightResult->battles.size());
    EXPECT_EQ(2, recordCount(tower->fightResult->heroList));
    EXPECT_FALSE(tower->decodeTowerBuyToken(""));
}

TEST_F(ClimbTowerDataManagerTest, ANodeReplyCountsOnlyItsResult)
{
    EXPECT_TRUE(tower->decodeTowerNode(contentOf(towerReply(kIndex))));
    // The end of the tower arrives as a refusal with its own result type. Neither reply adds a
    // floor to the list.
    EXPECT_FALSE(tower->decodeTowerNode(contentOf(refusal(kIndex, ClimbTowerEnum_ClimbTowerResultType_NO_MORE, "end"))));
    EXPECT_EQ("end", tower->failReason);
    EXPECT_EQ(0, tower->getTowerUnitCount());
}

} // namespace climbtowerdatamanagertest
} // namespace
