/*
 * Checks how ranking pages are bound into one list per request type, with the player's own entry,
 * an update time and a no-more flag beside them. page() builds a reply, bindingRankData() files it
 * under the type in its request, and getRankSize() and getRankItemAtIndex() read the list that
 * currentType selects. A test therefore switches currentType to look at another list. Most tests
 * work on the fixture's own RankData, which is new for each test.
 */
#include "Data/GameDataManager.h"
#include "Data/RankData.h"

#include "support/GameReplies.h"

#include "engine/base/AutoreleasePool.h"

#include "RankService.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Ranks run from firstRank to firstRank + count - 1, so 11 and 10 give 11 to 20. A count of 0
// gives a reply without list entries.
RankResponse page(RankEnum_RankRequestType type, int firstRank, int count,
                  RankEnum_RankResultType result = RankEnum_RankResultType_SUCCESS)
{
    RankResponse reply;
    reply.mutable_request()->set_requesttype(type);
    reply.set_type(result);
    for (int rank = firstRank; rank < firstRank + count; ++rank) {
        RankBuf* entry = reply.add_rank();
        entry->set_rank(rank);
        entry->set_userid("u" + std::to_string(rank));
        entry->set_nick("n" + std::to_string(rank));
    }
    return reply;
}

class RankDataTest : public ::testing::Test {
protected:
    // Members are destroyed after this body, so the pool drains while data still exists.
    ~RankDataTest() override { engine::AutoreleasePool::current().drain(); }

    std::vector<int> ranks() const
    {
        std::vector<int> all;
        for (int i = 0; i < data.getRankSize(); ++i) all.push_back(data.getRankItemAtIndex(i)->rank);
        return all;
    }

    RankData data;
};

TEST_F(RankDataTest, TheHubHoldsOneThatStartsOnTheLevelListWithOnePage)
{
    RankData* held = GameDataManager::shareManager()->getRankData();
    ASSERT_NE(nullptr, held);
    // The static accessor hands out this shared instance, while the starting values below are read
    // from the fixture's untouched one.
    EXPECT_EQ(held, RankData::getRankData());
    const std::vector<int> counts = {data.getPageCount(0), data.getPageCount(1), data.getPageCount(2), data.getPageCount(3)};
    EXPECT_EQ((std::vector<int>{1, 0, 0, 0}), counts);
    EXPECT_EQ(RankEnum_RankRequestType_LEVEL, data.currentType);
    EXPECT_FALSE(data.keepOnReturn);
    EXPECT_EQ(0, data.getRankSize());
    EXPECT_EQ(0, data.ownRank->rank);
}

// Entries go in front one by one, so ranks 1 to 10 are stored as 10 down to 1. After ranks 11 to
// 20 the list runs from 20 to 1, with index 19 as the last valid one.
TEST_F(RankDataTest, EachPageGoesInFrontSoTheLastEntryOfTheLatestPageIsFirst)
{
    ASSERT_TRUE(data.bindingRankData(page(RankEnum_RankRequestType_LEVEL, 1, 10)));
    EXPECT_EQ((std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}), ranks());
    ASSERT_TRUE(data.bindingRankData(page(RankEnum_RankRequestType_LEVEL, 11, 10)));
    EXPECT_EQ(20, data.getRankItemAtIndex(0)->rank);
    EXPECT_EQ(1, data.getRankItemAtIndex(19)->rank);
    EXPECT_EQ(nullptr, data.getRankItemAtIndex(-1));
    EXPECT_EQ(nullptr, data.getRankItemAtIndex(20));
    data.currentType = RankEnum_RankRequestType_COMBATPOWER;
    EXPECT_EQ(0, data.getRankSize()) << "another list is empty";
    // currentType can hold a number that names no list; 7 has to read as size 0 and null.
    data.currentType = 7;
    EXPECT_EQ(0, data.getRankSize());
    EXPECT_EQ(nullptr, data.getRankItemAtIndex(0));
}

TEST_F(RankDataTest, EveryFieldPresentIsCopied)
{
    RankResponse reply = page(RankEnum_RankRequestType_CLIMBTOWER, 1, 1);
    RankBuf& entry = *reply.mutable_rank(0);
    entry.set_value(88);
    entry.set_career("道士");
    entry.set_cliquename("逍遥派");
    entry.set_cliquemembership(18);
    entry.set_totalcombatpower(4200);
    entry.set_towerprogress("12层");
    entry.set_isfriend(true);
    entry.set_headspriteid(26001);
    ASSERT_TRUE(data.bindingRankData(reply));
    // The page was filed under its own type while the level list was current; without this switch
    // index 0 would give null.
    data.currentType = RankEnum_RankRequestType_CLIMBTOWER;
    const RankUnit& copied = *data.getRankItemAtIndex(0);
    EXPECT_EQ("u1", copied.userId);
    EXPECT_EQ("n1", copied.nick);
    EXPECT_EQ(88, copied.value);
    EXPECT_EQ("道士", copied.career);
    EXPECT_EQ("逍遥派", copied.cliqueName);
    EXPECT_EQ(18, copied.cliqueMembership);
    EXPECT_EQ(4200, copied.totalCombatPower);
    EXPECT_EQ("12层", copied.towerProgress);
    EXPECT_TRUE(copied.isFriend);
    EXPECT_EQ(26001, copied.headSpriteId);

}

TEST_F(RankDataTest, TheNoMoreFlagTellsOnlyOfTheLatestReply)
{
    ASSERT_TRUE(data.bindingRankData(page(RankEnum_RankRequestType_CLIQUELEVEL, 1, 3, RankEnum_RankResultType_NO_MORE)));
    EXPECT_TRUE(data.getNoMore(RankEnum_RankRequestType_CLIQUELEVEL));
    for (int other : {0, 1, 3}) EXPECT_FALSE(data.getNoMore(other));
    // A reply for one list clears the flag of another, so the flag has to be read before the next
    // reply is bound.
    ASSERT_TRUE(data.bindingRankData(page(RankEnum_RankRequestType_LEVEL, 1, 1)));
    EXPECT_FALSE(data.getNoMore(RankEnum_RankRequestType_CLIQUELEVEL));
    // A FAIL is still answered with true, and its entry joins the one already held.
    ASSERT_TRUE(data.bindingRankData(page(RankEnum_RankRequestType_LEVEL, 2, 1, RankEnum_RankResultType_FAIL)));
    EXPECT_EQ(2, data.getRankSize()) << "a FAIL's entries are bound too";
}

TEST_F(RankDataTest, TheOwnEntryAndTimeChangeOnlyByWhatAReplyCarries)
{
    RankResponse first = page(RankEnum_RankRequestType_LEVEL, 1, 0);
    first.set_lastupdatetime(1394010420000);
    RankBuf& own = *first.mutable_ownrank();
    own.set_rank(37);
    own.set_value(40);
    own.set_nick("逍遥子");
    own.set_cliquename("逍遥派");
    own.set_towerprogress("9层");
    own.set_userid("not copied");
    ASSERT_TRUE(data.bindingRankData(first));
    RankResponse second = page(RankEnum_RankRequestType_LEVEL, 1, 0);
    // Carries a rank and no time: the rank goes from 37 to 12, while the value 40, the clique name
    // and the time remain.
    second.mutable_ownrank()->set_rank(12);
    ASSERT_TRUE(data.bindingRankData(second));
    EXPECT_EQ(12, data.ownRank->rank);
    EXPECT_EQ(40, data.ownRank->value);
    EXPECT_EQ("逍遥派", data.ownRank->cliqueName);
    EXPECT_EQ("9层", data.ownRank->towerProgress);
    EXPECT_EQ("", data.ownRank->userId);
    EXPECT_EQ(1394010420000, data.lastUpdateTime);
}

TEST_F(RankDataTest, ACleanTellsWhetherItEmptiedAnythingAndTheReleaseEmptiesAll)
{
    // Cleaning an empty list does not count, so the flag stays false until a clean has removed
    // entries.
    data.cleanLevelRank();
    EXPECT_FALSE(data.getCleaned(RankEnum_RankRequestType_LEVEL));
    ASSERT_TRUE(data.bindingRankData(page(RankEnum_RankRequestType_LEVEL, 1, 3)));
    ASSERT_TRUE(data.bindingRankData(page(RankEnum_RankRequestType_COMBATPOWER, 1, 2)));
    data.cleanLevelRank();
    EXPECT_TRUE(data.getCleaned(RankEnum_RankRequestType_LEVEL));
    EXPECT_EQ(0, data.getRankSize());
    data.releaseRankData();
    // The release covers lists other than the current one, so the check moves to the second list
    // filled above.
    data.currentType = RankEnum_RankRequestType_COMBATPOWER;
    EXPECT_EQ(0, data.getRankSize());
    EXPECT_TRUE(data.getCleaned(RankEnum_RankRequestType_COMBATPOWER));
}

TEST_F(RankDataTest, EmptyOrUnreadableRepliesAreRefused)
{
    EXPECT_FALSE(GameDataManager::shareManager()->decodeRankProtoData(""));
    EXPECT_FALSE(GameDataManager::shareManager()->decodeRankProtoData("\x08\x01garbage"));
}

} // namespace
