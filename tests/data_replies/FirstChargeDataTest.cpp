/*
 * Checks what the FirstChargeDataManager of the hub takes from FirstRechargeGiftResponse bytes:
 * the awards, the drawn flag and the error text. giftReply() builds a reply, the index or the take
 * decoder reads it, and awardNames() lists the awards in stored order. The tests go through the
 * one manager that GameDataManager keeps, so the fixture empties its list and lowers its flag
 * before each of them. The error text is not reset there, so a test that reads it has to set it up
 * itself.
 */
#include "Data/FirstChargeDataManager.h"
#include "Data/GameDataManager.h"

#include "support/GameReplies.h"

#include "engine/base/AutoreleasePool.h"

#include "FirstRechargeGiftService.pb.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
namespace firstchargedatatest {

using testsupport::contentOf;
constexpr auto kIndex = FirstRechargeGiftEnum_FirstRechargeGiftRequestType_INDEX;
constexpr auto kDraw = FirstRechargeGiftEnum_FirstRechargeGiftRequestType_DRAW;
constexpr auto kSuccess = FirstRechargeGiftEnum_FirstRechargeGiftResultType_SUCCESS;
constexpr auto kFailure = FirstRechargeGiftEnum_FirstRechargeGiftResultType_FAILURE;

FirstChargeDataManager& firstCharge()
{
    return *GameDataManager::shareManager()->getFirstChargeDataManager();
}

// An empty optional leaves the drawn field out of the reply, which is not the same as sending
// false: an index reply without the field keeps the flag the manager already has. Awards get a
// name only; a test that needs more fills it in afterwards.
FirstRechargeGiftResponse giftReply(FirstRechargeGiftEnum_FirstRechargeGiftRequestType type,
                                    FirstRechargeGiftEnum_FirstRechargeGiftResultType result,
                                    std::vector<const char*> names, std::optional<bool> drawn = std::nullopt,
                                    const char* reason = nullptr)
{
    FirstRechargeGiftResponse reply;
    reply.mutable_request()->set_requesttype(type);
    reply.set_result(result);
    for (const char* name : names) reply.add_awards()->set_name(name);
    if (drawn) reply.set_isdraw(*drawn);
    if (reason) reply.set_reason(reason);
    return reply;
}

std::vector<std::string> awardNames()
{
    std::vector<std::string> names;
    for (int i = 0; i < firstCharge().getGiftItemListSize(); ++i) names.push_back(firstCharge().getGiftItemAt(i)->name);
    return names;
}

class FirstChargeDataTest : public ::testing::Test {
protected:
    FirstChargeDataTest()
    {
        // Two releases empty any list an earlier test left, whatever its refilled flag.
        firstCharge().releaseGiftItemListData();
        firstCharge().releaseGiftItemListData();
        firstCharge().setIsDraw(false);
    }
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(FirstChargeDataTest, TheHubKeepsOneManagerWithNoAwards)
{
    FirstChargeDataManager* manager = GameDataManager::shareManager()->getFirstChargeDataManager();
    ASSERT_NE(nullptr, manager);
    // Drained before the count is read, so that references still waiting in the pool are gone. The
    // count of 1 is then the hub's own, and the manager is seen to survive the drain.
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(manager, GameDataManager::shareManager()->getFirstChargeDataManager());
    EXPECT_EQ(1u, manager->getReferenceCount());
    EXPECT_EQ(0, manager->getGiftItemListSize());
    EXPECT_EQ(nullptr, manager->getGiftItemAt(0));
    EXPECT_FALSE(manager->getIsDraw());
}

TEST_F(FirstChargeDataTest, AnAcceptedIndexFillsTheAwardsAndTheDrawnFlag)
{
    FirstRechargeGiftResponse reply = giftReply(kIndex, kSuccess, {"元宝", "铜钱", "玄铁"}, false);
    AwardItem* first = reply.mutable_awards(0);
    first->set_desc("可用于充值");
    first->set_spriteid(23001);
    first->set_count(100);
    ASSERT_TRUE(firstCharge().decodeFirstChargeIndex(contentOf(reply)));
    EXPECT_EQ((std::vector<std::string>{"元宝", "铜钱", "玄铁"}), awardNames());
    // Refers to a record inside the stored list, so it must not be used after the next accepted
    // index, which replaces the records.
    const FirstChargeGiftData& award = *firstCharge().getGiftItemAt(0);
    EXPECT_EQ("可用于充值", award.description);
    EXPECT_EQ(23001, award.spriteId);
    EXPECT_EQ(100, award.count);
    // The second award was sent with a name only, so its other fields show the defaults.
    const FirstChargeGiftData& bare = *firstCharge().getGiftItemAt(1);
    EXPECT_EQ("", bare.description);
    EXPECT_EQ(0, bare.count);
    // Three awards make 0 to 2 the valid positions; the checks sit just outside both ends.
    EXPECT_EQ(nullptr, firstCharge().getGiftItemAt(-1));
    EXPECT_EQ(nullptr, firstCharge().getGiftItemAt(3));
    EXPECT_FALSE(firstCharge().getIsDraw());

    ASSERT_TRUE(firstCharge().decodeFirstChargeGetGift(contentOf(giftReply(kDraw, kSuccess, {}))));
    EXPECT_FALSE(firstCharge().getIsDraw()) << "the screen marks the take itself";
    // Raised by hand so that the next reply, which has no drawn field, would be caught if it
    // lowered the flag.
    firstCharge().setIsDraw(true);
    ASSERT_TRUE(firstCharge().decodeFirstChargeIndex(contentOf(giftReply(kIndex, kSuccess, {}))));
    EXPECT_TRUE(firstCharge().getIsDraw()) << "an index without the flag keeps it";
    EXPECT_EQ(0, firstCharge().getGiftItemListSize()) << "no awards, an empty strip";
}

TEST_F(FirstChargeDataTest, RefusedAndUnreadableRepliesKeepTheAwards)
{
    struct Case {
        const char* label;
        std::string content;
        // Chooses the decoder: true for the index, false for the take.
        bool index;
        const char* error;
    };
    // The refused replies say that the gift was drawn, and the refused index also brings the award
    // "new". A decoder that stored anything before looking at the result would fail the checks on
    // the flag or the awards.
    const Case cases[] = {
        {"a refused index", contentOf(giftReply(kIndex, kFailure, {"new"}, true, "未充值")), true, "未充值"},
        {"a refused take", contentOf(giftReply(kDraw, kFailure, {}, true, "已领取")), false, "已领取"},
        {"an empty index", "", true, ""},
        {"an unreadable take", "\xff\xff", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(firstCharge().decodeFirstChargeIndex(contentOf(giftReply(kIndex, kSuccess, {"元宝"}, false))));
        // Leaves "older" as the error text in each round. The empty and the unreadable content
        // expect an empty text, which shows that the decoders clear the earlier one.
        ASSERT_FALSE(firstCharge().decodeFirstChargeIndex(contentOf(giftReply(kIndex, kFailure, {}, false, "older"))));
        EXPECT_FALSE(c.index ? firstCharge().decodeFirstChargeIndex(c.content)
                             : firstCharge().decodeFirstChargeGetGift(c.content));
        EXPECT_EQ(c.error, firstCharge().getErrorMessage());
        EXPECT_EQ((std::vector<std::string>{"元宝"}), awardNames());
        EXPECT_FALSE(firstCharge().getIsDraw());
    }
}

TEST_F(FirstChargeDataTest, ARefilledListOutlivesOneReleaseOnly)
{
    // The fixture has emptied the list, so this decode finds nothing to replace and the list does
    // not count as refilled.
    ASSERT_TRUE(firstCharge().decodeFirstChargeIndex(contentOf(giftReply(kIndex, kSuccess, {"a"}))));
    firstCharge().releaseGiftItemListData();
    EXPECT_EQ(0, firstCharge().getGiftItemListSize()) << "filled into an empty list, the release empties it";
    ASSERT_TRUE(firstCharge().decodeFirstChargeIndex(contentOf(giftReply(kIndex, kSuccess, {"b"}))));
    // Replaces b while it is still in the list, which marks the list as refilled. The next release
    // only uses up that mark, and the one after it drops c and d.
    ASSERT_TRUE(firstCharge().decodeFirstChargeIndex(contentOf(giftReply(kIndex, kSuccess, {"c", "d"}))));
    firstCharge().releaseGiftItemListData();
    EXPECT_EQ((std::vector<std::string>{"c", "d"}), awardNames()) << "the old screen's release keeps the new list";
    firstCharge().releaseGiftItemListData();
    EXPECT_EQ(0, firstCharge().getGiftItemListSize());
}

} // namespace firstchargedatatest
} // namespace
