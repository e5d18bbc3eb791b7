/*
 * Checks the hub that gives access to the game's data holders: one shared instance, the same
 * holder from a getter on repeated calls, and start values before a reply arrives. The holders
 * checked for ownership must live on after the autorelease pool lets go of them. The player record
 * works differently, since it can be swapped and the setter does not take ownership. A decoded
 * header ends up in whichever player record the hub has at that time.
 */
#include "AppShell/DataInfoFile.h"
#include "Data/ActivityData.h"
#include "Data/ActivityGiftData.h"
#include "Data/AnnounceInfo.h"
#include "Data/CareerSelect.h"
#include "Data/EmBattleDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/GiftDataManager.h"
#include "Data/HeaderData.h"
#include "Data/LoginInfo.h"
#include "Data/MainData.h"
#include "Data/MallData.h"
#include "Data/PlatformData.h"
#include "Data/PreLoginData.h"
#include "Data/SessionData.h"
#include "Data/UserInfo.h"

#include "support/GameReplies.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

class GameDataManagerTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(GameDataManagerTest, OneHubWithTheSameHoldersOnEveryCall)
{
    GameDataManager* hub = GameDataManager::shareManager();
    ASSERT_NE(nullptr, hub);
    EXPECT_EQ(hub, GameDataManager::shareManager());

    ASSERT_NE(nullptr, hub->getPlayerInfo());
    ASSERT_NE(nullptr, hub->getDataInfo());
    ASSERT_NE(nullptr, hub->getActivityData());
    ASSERT_NE(nullptr, hub->getHeaderData());
    // A getter that built a new holder per call would pass the null checks, so the pointers are
    // compared as well.
    EXPECT_EQ(hub->getPlayerInfo(), hub->getPlayerInfo());
    EXPECT_EQ(hub->getDataInfo(), hub->getDataInfo());
    EXPECT_EQ(hub->getActivityData(), hub->getActivityData());
    EXPECT_EQ(hub->getHeaderData(), hub->getHeaderData());

    // loginInfo and careerSelect are read as plain fields, so comparing two reads would tell
    // nothing and only null is tested.
    ASSERT_NE(nullptr, hub->loginInfo);
    ASSERT_NE(nullptr, hub->careerSelect);
    ASSERT_NE(nullptr, hub->getAnnounceInfo());
    ASSERT_NE(nullptr, hub->getMainData());
    ASSERT_NE(nullptr, hub->getPreLoginData());
    ASSERT_NE(nullptr, hub->getPlatformData());
    ASSERT_NE(nullptr, hub->getSessionData());
    EXPECT_EQ(hub->getAnnounceInfo(), hub->getAnnounceInfo());
    EXPECT_EQ(hub->getMainData(), hub->getMainData());
    EXPECT_EQ(hub->getPreLoginData(), hub->getPreLoginData());
    EXPECT_EQ(hub->getPlatformData(), hub->getPlatformData());
    EXPECT_EQ(hub->getSessionData(), hub->getSessionData());

    ASSERT_NE(nullptr, hub->getMallData());
    ASSERT_NE(nullptr, hub->getGiftDataManager());
    ASSERT_NE(nullptr, hub->getActivityGiftData());
    EXPECT_EQ(hub->getMallData(), hub->getMallData());
    EXPECT_EQ(hub->getGiftDataManager(), hub->getGiftDataManager());
    EXPECT_EQ(hub->getActivityGiftData(), hub->getActivityGiftData());
    ASSERT_NE(nullptr, hub->getEmBattleDataManager());
    EXPECT_EQ(hub->getEmBattleDataManager(), hub->getEmBattleDataManager());
}

TEST_F(GameDataManagerTest, HoldersSurviveTheFrameThatCreatedThem)
{
    GameDataManager* hub = GameDataManager::shareManager();
    // The pool gives up its references first, so a count of 1 below means that one owner is left.
    // A holder without an owner would have been destroyed here.
    engine::AutoreleasePool::current().drain();
    // versionControl and worshipGift are included because they are reached through another holder
    // and not from the hub directly, and they have to be kept in the same way.
    const engine::Ref* holders[] = {hub->getHeaderData(), hub->loginInfo,           hub->getMainData(),
                                    hub->getPreLoginData(), hub->getPlatformData(), hub->getSessionData(),
                                    hub->getPreLoginData()->versionControl, hub->getMallData(),
                                    hub->getGiftDataManager(), hub->getActivityGiftData(),
                                    hub->getActivityGiftData()->worshipGift, hub->getEmBattleDataManager()};
    for (const engine::Ref* holder : holders) EXPECT_EQ(1u, holder->getReferenceCount());
    hub->getHeaderData()->cleanHeaderData();
}

// The hub and its holders are shared, so these values hold only while nothing earlier in the
// process has filled them.
TEST_F(GameDataManagerTest, LoginSideHoldersStartEmpty)
{
    GameDataManager* hub = GameDataManager::shareManager();
    EXPECT_EQ(0, hub->loginInfo->result);
    EXPECT_FALSE(hub->loginInfo->isLuckDraw);
    EXPECT_EQ(0u, hub->loginInfo->allZone->count());
    EXPECT_EQ(0u, hub->loginInfo->lastZone->count());
    EXPECT_EQ(0, hub->careerSelect->result);
    EXPECT_EQ(0, hub->getAnnounceInfo()->getAnnounceListSize());
    EXPECT_EQ(0u, hub->getMainData()->partners->count());
    EXPECT_EQ(0, hub->getMainData()->indexCounts->taskCount);
    EXPECT_EQ(0, hub->getPreLoginData()->versionControl->upgradeType);
    EXPECT_EQ(0u, hub->getPreLoginData()->announcementList->count());
    // binded is the one value in this test that starts out true.
    EXPECT_TRUE(hub->getPlatformData()->binded);
    EXPECT_EQ(0, hub->getSessionData()->result);
}

TEST_F(GameDataManagerTest, ShopAndGiftHoldersStartEmpty)
{
    GameDataManager* hub = GameDataManager::shareManager();
    const MallData& mall = *hub->getMallData();
    EXPECT_EQ(0, mall.getShopItemListSize());
    EXPECT_EQ(0, mall.getSalesItemListSize());
    EXPECT_EQ(0, mall.getChargeInfoListSize());
    EXPECT_EQ(0, mall.getPageNo());
    EXPECT_FALSE(mall.getNoMore());
    EXPECT_FALSE(mall.getIsFirstCharge());
    EXPECT_EQ("", mall.buyPowerReason);
    GiftDataManager& gifts = *hub->getGiftDataManager();
    EXPECT_EQ(0u, gifts.getGiftListSize());
    EXPECT_EQ("", gifts.getErrorMessage());
    const ActivityGiftData& activity = *hub->getActivityGiftData();
    EXPECT_EQ(0, activity.getOnlineGiftListSize());
    EXPECT_EQ(0, activity.getSevenDayGiftListSize());
    EXPECT_EQ(0, activity.getGoodsListSize());
    // goods is read through worshipGift, so both have to exist before a gift reply arrives.
    EXPECT_EQ(0u, activity.worshipGift->goods->count());
    EXPECT_EQ(0, activity.worshipVisited);
    EXPECT_FALSE(activity.hasCountToday);
}

TEST_F(GameDataManagerTest, LotteryCountersAndActivityStartEmpty)
{
    GameDataManager* hub = GameDataManager::shareManager();
    // These two counters are fields of the hub itself, not of a holder.
    EXPECT_EQ(0, hub->continueLoginDay);
    EXPECT_EQ(0, hub->remainDrawCount);
    const ActivityData* activity = hub->getActivityData();
    EXPECT_EQ("", activity->reason);
    EXPECT_EQ(0, activity->noon);
    EXPECT_EQ(0, activity->evening);
}

TEST_F(GameDataManagerTest, HeadersWriteIntoTheRecordTheHubHoldsNow)
{
    GameDataManager* hub = GameDataManager::shareManager();
    // The pointer is kept to tell the old record from the new one and to put it back at the end.
    UserInfo* first = hub->getPlayerInfo();
    ResponseHeader header = testsupport::replyHeader(RequestEnum_Command_Login);
    header.set_level(12);
    hub->getHeaderData()->decodeResponseHeaderProtoData(testsupport::overTheWire(header));
    EXPECT_EQ(12, first->level);

    // This record lives on the stack and the hub does not own it. The first record has to be set
    // again before the function ends, or the hub would be left pointing at a destroyed object.
    UserInfo replacement;
    hub->setPlayerInfo(&replacement);
    EXPECT_EQ(&replacement, hub->getPlayerInfo());
    header.set_level(13);
    // Level 13 must reach the new record while the old one keeps 12. A header holder that
    // remembered its first target would write 13 to the old one.
    hub->getHeaderData()->decodeResponseHeaderProtoData(testsupport::overTheWire(header));
    EXPECT_EQ(13, replacement.level);
    EXPECT_EQ(12, first->level);

    // The replaced record was neither freed nor kept.
    hub->setPlayerInfo(first);
    EXPECT_EQ(first, hub->getPlayerInfo());
}

} // namespace
