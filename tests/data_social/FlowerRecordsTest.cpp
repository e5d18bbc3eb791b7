/*
 * Decodes flower replies and checks the two places where the hub keeps them. A giving reply
 * updates the single giving record part by part, so names, reason and kinds that the reply lacks
 * keep their earlier values. A rank reply appends its rows to one of three lists in the store,
 * picked by listType at the moment of decoding, and renews the marks that say no more pages
 * follow. The fixture empties neither place.
 */
#include "Data/FlowerGiveInfo.h"
#include "Data/FlowerStore.h"
#include "Data/GameDataManager.h"

#include "support/FriendReplies.h"
#include "support/GameData.h"
#include "support/GameReplies.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using friendtest::addFlowerKind;
using friendtest::addRank;
using friendtest::friendReply;
using friendtest::setTarget;
using testsupport::contentOf;
using testsupport::hub;

constexpr auto kSelect = FriendEnum_FriendRequestType_SELECT_GIVE_FLOWER_TARGET;
constexpr auto kTotal = FriendEnum_FriendRequestType_TOTAL_RANK;

FlowerGiveInfo& give()
{
    return *hub().flowerGiveInfo;
}
FlowerStore& store()
{
    return *hub().getFlowerStore();
}

std::vector<std::string> rowNicks(const engine::Array* rows)
{
    std::vector<std::string> all;
    for (std::size_t i = 0; i < rows->count(); ++i) all.push_back(static_cast<Flower*>(rows->objectAtIndex(i))->nick);
    return all;
}

// Ranks count up from 1 in the order of the nicks, so A, B, C get 1, 2, 3, and a second page
// starts at 1 again.
FriendResponse rankPage(std::vector<std::string> nicks,
                        FriendEnum_FriendResultTypeBuf result = FriendEnum_FriendResultTypeBuf_SUCCESS)
{
    FriendResponse reply = friendReply(kTotal, 1, result);
    int rank = 1;
    for (const std::string& nick : nicks) addRank(reply, rank++, nick, 10);
    return reply;
}

class FlowerRecordsTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

// These are the values of a giving record that no reply has reached, so nothing may decode one
// before this test in the same process.
TEST_F(FlowerRecordsTest, BeforeAnyReplyTheGiversAndReceiverHaveTheirStandInNames)
{
    EXPECT_EQ("No.1", give().firstNick);
    EXPECT_EQ("No.2", give().secondNick);
    EXPECT_EQ("No.3", give().thirdNick);
    EXPECT_EQ("MainRole", give().friendNick);
    EXPECT_EQ(180, give().flowerCount);
    EXPECT_EQ(0, give().getFlowerListSize());
    EXPECT_EQ(nullptr, give().getFlowerInfoAt(-1));
}

TEST_F(FlowerRecordsTest, GivingOptionsTakeOnlyWhatTheReplyCarries)
{
    FriendResponse first = friendReply(kSelect);
    first.set_reason("first");
    first.set_givecount(0);
    setTarget(first, "friend", 12, {"g1", "g2", "g3", "g4", "g5"});
    addFlowerKind(first, "1", "rose", 20, 50);
    addFlowerKind(first, "2", "lily", 0, 50);
    addFlowerKind(first, "3", "tulip", 0, 0);
    ASSERT_TRUE(hub().decodeFlowerGiveInfoData(contentOf(first)));
    EXPECT_EQ("friend", give().friendNick);
    EXPECT_EQ(12, give().flowerCount);
    EXPECT_EQ("g1", give().firstNick);
    EXPECT_EQ("g2", give().secondNick);
    EXPECT_EQ("g3", give().thirdNick) << "givers past the third are ignored";
    EXPECT_EQ(100, give().firstCount);
    EXPECT_EQ(98, give().thirdCount);
    ASSERT_EQ(3, give().getFlowerListSize());
    EXPECT_EQ("rose", give().getFlowerInfoAt(0)->name);
    EXPECT_EQ("f1", give().getFlowerInfoAt(0)->flowerId);
    EXPECT_EQ(20, give().getFlowerInfoAt(0)->coupon);

    // A failed giving reply is still decoded and returns true; the failure shows in resultType,
    // which goes to 1. Just one giver is sent, so h1 replaces g1 while g2 stays in second place.
    FriendResponse second = friendReply(FriendEnum_FriendRequestType_GIVE_FLOWER, 1,
                                        FriendEnum_FriendResultTypeBuf_FAIL);
    second.set_givecount(1);
    setTarget(second, "friend", 21, {"h1"});
    ASSERT_TRUE(hub().decodeFlowerGiveInfoData(contentOf(second)));
    EXPECT_EQ(1, give().resultType);
    EXPECT_EQ("first", give().reason) << "a reply without a reason keeps it";
    EXPECT_EQ(1, give().giveCount);
    EXPECT_EQ("h1", give().firstNick);
    EXPECT_EQ("g2", give().secondNick);
    EXPECT_EQ(3, give().getFlowerListSize()) << "a reply without kinds keeps them";

    // Kinds are replaced as a whole once a reply has some: two come in for the three held, and
    // index 2 is then out of range. The unreadable contents that follow return false and leave
    // these two in place.
    FriendResponse third = friendReply(kSelect);
    addFlowerKind(third, "8", "a", 1, 1);
    addFlowerKind(third, "9", "b", 1, 1);
    ASSERT_TRUE(hub().decodeFlowerGiveInfoData(contentOf(third)));
    EXPECT_EQ(2, give().getFlowerListSize());
    EXPECT_EQ(nullptr, give().getFlowerInfoAt(2));
    EXPECT_EQ(0, give().resultType);
    EXPECT_FALSE(hub().decodeFlowerGiveInfoData(""));
    EXPECT_FALSE(hub().decodeFlowerGiveInfoData("\xff"));
    EXPECT_EQ(2, give().getFlowerListSize());
}

TEST_F(FlowerRecordsTest, RankPagesAppendLastEntryFirstToTheCurrentList)
{
    ASSERT_TRUE(hub().decodeFlowerProtoData(contentOf(rankPage({"A", "B", "C"}))));
    // Rows are reversed within a page, not across pages: C, B, A from the first reply stay in
    // front and F, E, D follow. Index 0 is therefore C, which was sent with rank 3.
    ASSERT_TRUE(hub().decodeFlowerProtoData(contentOf(rankPage({"D", "E", "F"}))));
    EXPECT_EQ((std::vector<std::string>{"C", "B", "A", "F", "E", "D"}), rowNicks(store().allFlowerList));
    EXPECT_EQ(3, store().getAllFlowerListAt(0)->rank);
    // rankPage builds the same kind of reply for any list, so only listType, set before the
    // decode, sends G to the female list.
    store().listType = FlowerStore::kFemaleList;
    FriendResponse own = rankPage({"G"});
    own.mutable_myflowerrank()->set_rank(7);
    own.mutable_myflowerrank()->set_nick("me");
    own.mutable_myflowerrank()->set_count(3);
    ASSERT_TRUE(hub().decodeFlowerProtoData(contentOf(own)));
    EXPECT_EQ((std::vector<std::string>{"G"}), rowNicks(store().femaleFlowerList));
    EXPECT_EQ(0, store().getMaleFlowerListSize());
    EXPECT_EQ(7, store().myFlower.rank);
    EXPECT_EQ("me", store().myFlower.nick);
    store().cleanFlowerList();
    EXPECT_EQ(0, store().getAllFlowerListSize());
    EXPECT_EQ(0, store().getFemaleFlowerListSize());
}

TEST_F(FlowerRecordsTest, NoMoreMarksOnlyTheCurrentListAndEveryDecodeClearsTheMarksFirst)
{
    store().listType = FlowerStore::kMaleList;
    // NO_MORE still counts as a decoded page: A is appended, and only the mark of the male list,
    // the current one, is set.
    ASSERT_TRUE(hub().decodeFlowerProtoData(contentOf(rankPage({"A"}, FriendEnum_FriendResultTypeBuf_NO_MORE))));
    EXPECT_FALSE(store().allNoMore);
    EXPECT_TRUE(store().maleNoMore);
    EXPECT_FALSE(store().femaleNoMore);
    EXPECT_FALSE(hub().decodeFlowerProtoData(""));
    EXPECT_FALSE(store().maleNoMore) << "an empty reply clears the marks too";
    // Sets the mark again and appends a second A, so that the plain page after it can be seen to
    // clear the mark too.
    ASSERT_TRUE(hub().decodeFlowerProtoData(contentOf(rankPage({"A"}, FriendEnum_FriendResultTypeBuf_NO_MORE))));
    ASSERT_TRUE(hub().decodeFlowerProtoData(contentOf(rankPage({"B"}))));
    EXPECT_FALSE(store().maleNoMore);
    EXPECT_EQ((std::vector<std::string>{"A", "A", "B"}), rowNicks(store().maleFlowerList));
}

} // namespace
