#include "AppShell/DataInfoFile.h"
#include "Data/ActivityData.h"
#include "Data/GameDataManager.h"
#include "Data/HeaderData.h"
#include "Data/UserInfo.h"

#include "support/GameReplies.h"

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
    EXPECT_EQ(hub->getPlayerInfo(), hub->getPlayerInfo());
    EXPECT_EQ(hub->getDataInfo(), hub->getDataInfo());
    EXPECT_EQ(hub->getActivityData(), hub->getActivityData());
    EXPECT_EQ(hub->getHeaderData(), hub->getHeaderData());
}

TEST_F(GameDataManagerTest, HoldersSurviveTheFrameThatCreatedThem)
{
    HeaderData* header = GameDataManager::shareManager()->getHeaderData();
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(1u, header->getReferenceCount());
    header->cleanHeaderData();
}

TEST_F(GameDataManagerTest, LotteryCountersAndActivityStartEmpty)
{
    GameDataManager* hub = GameDataManager::shareManager();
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
    UserInfo* first = hub->getPlayerInfo();
    ResponseHeader header = testsupport::replyHeader(RequestEnum_Command_Login);
    header.set_level(12);
    hub->getHeaderData()->decodeResponseHeaderProtoData(testsupport::overTheWire(header));
    EXPECT_EQ(12, first->level);

    UserInfo replacement;
    hub->setPlayerInfo(&replacement);
    EXPECT_EQ(&replacement, hub->getPlayerInfo());
    header.set_level(13);
    hub->getHeaderData()->decodeResponseHeaderProtoData(testsupport::overTheWire(header));
    EXPECT_EQ(13, replacement.level);
    EXPECT_EQ(12, first->level);

    // The replaced record was neither freed nor kept.
    hub->setPlayerInfo(first);
    EXPECT_EQ(first, hub->getPlayerInfo());
}

} // namespace
