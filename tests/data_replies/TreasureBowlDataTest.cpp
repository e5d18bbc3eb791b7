/*
 * Checks how TreasureBowlData applies rebate replies to its list of bowls and to the values shown
 * beside them. A successful index replaces the bowls, a successful draw appends the ones it
 * carries, a description reply changes the text, and a refusal changes just the result and reason.
 * The holder lives in the GameDataManager hub and is shared by the tests, so the fixture clears it
 * before each one. Bowls are read through currentBowl, which getCurrentBowl corrects in place when
 * it lies outside a filled list.
 */
#include "Data/GameDataManager.h"
#include "Data/TreasureBowlData.h"

#include "support/GameReplies.h"

#include "engine/base/AutoreleasePool.h"

#include "RebateService.pb.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
namespace treasurebowldatatest {

using testsupport::contentOf;
constexpr auto kIndex = RebateEnum_RebateRequestType_REBATE_INDEX;
constexpr auto kDetail = RebateEnum_RebateRequestType_REBATE_DETAIL;
constexpr auto kDraw = RebateEnum_RebateRequestType_REBATE_DRAW;
constexpr auto kSuccess = RebateEnum_RebateResultType_SUCCESS;
constexpr auto kFail = RebateEnum_RebateResultType_FAIL;

TreasureBowlData& bowls()
{
    return *GameDataManager::shareManager()->getTreasureBowlData();
}

// Each id becomes one activity with no other field set. A null reason leaves the field absent, so
// the decoder meets a reply without one.
RebateResponse rebateReply(RebateEnum_RebateRequestType type, RebateEnum_RebateResultType result,
                           std::vector<const char*> ids, const char* reason = nullptr)
{
    RebateResponse reply;
    reply.mutable_request()->set_requesttype(type);
    reply.set_resulttype(result);
    if (reason) reply.set_reason(reason);
    for (const char* id : ids) reply.add_rebateactivity()->set_rebateid(id);
    return reply;
}

// Walks the list by moving currentBowl, so it leaves the index on the last bowl, or unchanged if
// there are none. Callers that need a certain bowl afterwards must set the index again.
std::vector<std::string> bowlIds()
{
    std::vector<std::string> ids;
    for (int i = 0; i < bowls().getBowlCount(); ++i) {
        bowls().currentBowl = i;
        ids.push_back(bowls().getCurrentBowl()->rebateId);
    }
    return ids;
}

class TreasureBowlDataTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so this runs before every body. The index is set
    // apart from clearData because the first test expects to find -1.
    TreasureBowlDataTest()
    {
        bowls().clearData();
        bowls().currentBowl = -1;
    }
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(TreasureBowlDataTest, TheHubKeepsOneHolderWithNoBowl)
{
    TreasureBowlData* holder = GameDataManager::shareManager()->getTreasureBowlData();
    ASSERT_NE(nullptr, holder);
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(holder, GameDataManager::shareManager()->getTreasureBowlData());
    EXPECT_EQ(1u, holder->getReferenceCount());
    EXPECT_EQ(-1, holder->currentBowl);
    EXPECT_EQ(nullptr, holder->getCurrentBowl());
    EXPECT_EQ(-1, holder->currentBowl) << "an empty list leaves the index alone";
    // With no bowls there is nothing to clamp to, so an index above the range is left alone just
    // like a negative one.
    holder->currentBowl = 4;
    EXPECT_EQ(nullptr, holder->getCurrentBowl());
    EXPECT_EQ(4, holder->currentBowl);
}

TEST_F(TreasureBowlDataTest, AnIndexReplacesTheBowlsWithEveryFieldAndTheIndexIsClamped)
{
    RebateResponse three = rebateReply(kIndex, kSuccess, {"a", "b", "c"});
    RebateActivityBuf* first = three.mutable_rebateactivity(0);
    first->set_rebatename("聚宝盆");
    first->set_totalrecharge(600);
    first->set_totalrebatecount(60);
    first->set_todaycantakecount(6);
    three.set_yesterdayrecharge(100);
    three.set_datail("说明");
    // The reply counts in milliseconds and the holder in whole seconds: 90061999 / 1000 gives
    // 90061, and the remaining 999 are dropped.
    three.set_remaintime(90061999);
    ASSERT_TRUE(bowls().decodeTreasureBowlData(contentOf(three)));
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), bowlIds());
    // Needed because bowlIds has just left the index at 2, the last of the three bowls.
    bowls().currentBowl = 0;
    const TreasureBowlUnit& shown = *bowls().getCurrentBowl();
    EXPECT_EQ("聚宝盆", shown.rebateName);
    EXPECT_EQ(600, shown.totalRecharge);
    EXPECT_EQ(60, shown.totalRebateCount);
    EXPECT_EQ(6, shown.todayCanTakeCount);
    bowls().currentBowl = 1;
    EXPECT_EQ(0, bowls().getCurrentBowl()->totalRecharge) << "an absent field keeps its start";
    EXPECT_EQ(100, bowls().yesterdayRecharge);
    EXPECT_EQ("说明", bowls().description);
    EXPECT_EQ(90061, bowls().remainingSeconds);

    bowls().currentBowl = 2;
    RebateResponse two = rebateReply(kIndex, kSuccess, {"d", "e"});
    // A negative time shows the direction of rounding: -1500 / 1000 cut toward zero is -1, where
    // rounding down would give -2.
    two.set_remaintime(-1500);
    ASSERT_TRUE(bowls().decodeTreasureBowlData(contentOf(two)));
    EXPECT_EQ(-1, bowls().remainingSeconds) << "toward zero";
    EXPECT_EQ(100, bowls().yesterdayRecharge) << "kept when the reply carries none";
    // The comma expression sets the index to -5 before the bowl is fetched. getCurrentBowl raises
    // it to 0, returns "d" and stores the corrected index, as the next check shows.
    EXPECT_EQ("d", (bowls().currentBowl = -5, bowls().getCurrentBowl()->rebateId));
    EXPECT_EQ(0, bowls().currentBowl);
    // With two bowls the last valid index is 1, so 2 is lowered to 1 and written back.
    bowls().currentBowl = 2;
    EXPECT_EQ("e", bowls().getCurrentBowl()->rebateId);
    EXPECT_EQ(1, bowls().currentBowl);
    EXPECT_EQ((std::vector<std::string>{"d", "e"}), bowlIds());
}

TEST_F(TreasureBowlDataTest, RepliesOfEachKindAndTheirFailures)
{
    // The known state that precedes each row: one bowl, 7 recharged yesterday, the text "old" and
    // 5000 ms, which is stored as 5 seconds.
    RebateResponse start = rebateReply(kIndex, kSuccess, {"a"});
    start.set_yesterdayrecharge(7);
    start.set_datail("old");
    start.set_remaintime(5000);
    struct Case {
        const char* label;
        std::optional<std::string> content;
        bool read;
        std::vector<std::string> ids;
        int result;
        const char* reason;
        const char* description;
        long long seconds;
    };
    // The refusal carries a bowl, a text and a time of its own, so the row would notice if any of
    // them were applied: the seconds must stay 5, not become 9.
    RebateResponse refused = rebateReply(kDraw, kFail, {"x"}, "今日已领");
    refused.set_datail("new");
    refused.set_remaintime(9000);
    RebateResponse detail = rebateReply(kDetail, kSuccess, {});
    detail.set_datail("活动说明的内容");
    // A request type outside the schema leaves the echoed request without its required type, so
    // such a reply never reads.
    const std::string otherType("\x0a\x02\x08\x07\x10\x00\x1a\x03why", 11);
    // Each row is independent, since the start reply is decoded again before it. The "b" appended
    // by the draw is therefore gone when the next row begins.
    const Case cases[] = {
        {"a draw carrying a bowl appends it", contentOf(rebateReply(kDraw, kSuccess, {"b"}, "ok")), true, {"a", "b"}, 0,
         "ok", "old", 5},
        {"a description keeps the bowls and takes its text", contentOf(detail), true, {"a"}, 0, "", "活动说明的内容", 5},
        {"a refusal keeps everything but the result and reason", contentOf(refused), true, {"a"}, 1, "今日已领", "old", 5},
        {"an unknown request type", otherType, false, {"a"}, 0, "", "old", 5},
        {"empty content", std::string(), false, {"a"}, 0, "", "old", 5},
        {"unreadable content", std::string("\xff\xff\xff"), false, {"a"}, 0, "", "old", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(bowls().decodeTreasureBowlData(contentOf(start)));
        // The old reason lets the rows that expect an empty one prove that it was cleared, also
        // for unreadable content.
        bowls().reason = "older reason";
        bowls().result = 0;
        // The optional is dereferenced without a check, so each row must supply a content; use an
        // empty string, not nullopt, for the empty case.
        EXPECT_EQ(c.read, bowls().decodeTreasureBowlData(*c.content));
        EXPECT_EQ(c.ids, bowlIds());
        EXPECT_EQ(c.result, bowls().result);
        EXPECT_EQ(c.reason, bowls().reason);
        EXPECT_EQ(c.description, bowls().description);
        EXPECT_EQ(c.seconds, bowls().remainingSeconds);
        // No row's reply carries yesterday's recharge, so the 7 from the start reply must survive
        // them all.
        EXPECT_EQ(7, bowls().yesterdayRecharge);
    }
}

} // namespace treasurebowldatatest
} // namespace
