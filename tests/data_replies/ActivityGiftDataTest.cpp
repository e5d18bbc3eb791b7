/*
 * Builds server replies as protobuf messages, turns them into bytes with contentOf, feeds them to
 * the two decoders of the shared gift holder and checks what the holder then contains. The holder
 * is reached through the game data singleton, so its state lasts from one decode to the next, and
 * a table row describes the result of that reply on top of the earlier ones. The online and
 * seven-day lists go through one decoder, the worship gift through another that fills a record
 * with goods of its own.
 */
#include "Data/ActivityGiftData.h"
#include "Data/GameDataManager.h"

#include "support/GameReplies.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"

#include "GeneralActivityService.pb.h"
#include "giftService.pb.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
namespace activitygiftdatatest {

using testsupport::contentOf;
using Type = GeneralActivityEnum_GeneralActivityRequestType;

ActivityGiftData& activity()
{
    return *GameDataManager::shareManager()->getActivityGiftData();
}

constexpr auto kSuccess = GeneralActivityEnum_GeneralActivityResultType_SUCCESS;
constexpr auto kFail = GeneralActivityEnum_GeneralActivityResultType_FAIL;

// A result of nullopt leaves the field unset instead of setting it to success, so a row can test a
// reply that names no result. Gifts get only an id and goods only a name; a test that needs other
// fields sets them on the returned message.
GeneralActivityResponse activityReply(Type type, std::optional<GeneralActivityEnum_GeneralActivityResultType> result,
                                      std::vector<const char*> gifts, std::vector<const char*> goods = {})
{
    GeneralActivityResponse reply;
    reply.mutable_request()->set_requesttype(type);
    if (result) reply.set_result(*result);
    for (const char* id : gifts) reply.add_generalactivitybuf()->set_giftid(id);
    for (const char* name : goods) reply.add_giftgoodsbuf()->set_goodsname(name);
    return reply;
}

std::vector<std::string> idsOf(const engine::Array* list)
{
    std::vector<std::string> ids;
    for (engine::Ref* gift : *list) ids.push_back(static_cast<ActivityGiftItem*>(gift)->giftId);
    return ids;
}

std::vector<std::string> goodsNames(const engine::Array* list)
{
    std::vector<std::string> names;
    for (engine::Ref* goods : *list) names.push_back(static_cast<ActivityGiftItemGoods*>(goods)->goodsName);
    return names;
}

class ActivityGiftDataTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(ActivityGiftDataTest, OnlineAndSevenDayReplies)
{
    GeneralActivityResponse withReason = activityReply(GeneralActivityEnum_GeneralActivityRequestType_FRESH_SERVEN_TAKE_GIFT,
                                                       kFail, {"d8"}, {"scroll"});
    withReason.set_reason("already taken");
    withReason.set_continueloginday(3);
    struct Case {
        const char* label;
        GeneralActivityResponse reply;
        std::vector<std::string> online;
        std::vector<std::string> sevenDay;
        std::vector<std::string> goods;
        int result;
        int requestType;
        const char* reason;
        int loginDays;
    };
    // The rows run in order on one holder and build on each other. Row two is a failure, so d1 and
    // d2 stay and d8 is not added, yet its goods replace coin with scroll; row three succeeds, so
    // both lists are emptied before o1 goes in. The login day count of 3 comes from row two and
    // stays, as no later reply carries one. Adding or moving a row changes what the later ones
    // must expect.
    const Case cases[] = {
        {"seven-day board", activityReply(GeneralActivityEnum_GeneralActivityRequestType_FRESH_SERVEN_INDEX, kSuccess,
                                          {"d1", "d2"}, {"coin"}),
         {}, {"d1", "d2"}, {"coin"}, 0, 7, "", 0},
        {"a failed take keeps the lists without its records; goods are replaced", withReason, {}, {"d1", "d2"},
         {"scroll"}, 1, 8, "already taken", 3},
        {"an online index empties the seven-day list too, and the reason",
         activityReply(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX, kSuccess, {"o1"}), {"o1"}, {}, {},
         0, 5, "", 3},
        {"no result counts as success for the clearing",
         activityReply(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_TAKE_GIFT, std::nullopt, {"o2"}, {"gem"}),
         {"o2"}, {}, {"gem"}, 0, 6, "", 3},
        {"another request type adds no records but records its type and goods",
         activityReply(GeneralActivityEnum_GeneralActivityRequestType_INDEX, kFail, {"z"}, {"ore"}), {"o2"}, {},
         {"ore"}, 1, 9, "", 3},
        {"a worship type through this decoder empties the lists on success",
         activityReply(GeneralActivityEnum_GeneralActivityRequestType_BAISHEN_INDEX, kSuccess, {"w"}), {}, {}, {}, 0,
         0, "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // True is expected for the kFail rows as well: the return value says that the content was
        // decoded, while the server's verdict is read from result.
        EXPECT_TRUE(activity().decodeActivityGiftProtoData(contentOf(c.reply)));
        EXPECT_EQ(c.online, idsOf(activity().getOnlineGiftList()));
        EXPECT_EQ(c.sevenDay, idsOf(activity().getSevenDayGiftList()));
        EXPECT_EQ(c.goods, goodsNames(activity().getGoodsList()));
        EXPECT_EQ(c.result, activity().result);
        EXPECT_EQ(c.requestType, activity().requestType);
        EXPECT_EQ(c.reason, activity().reason);
        EXPECT_EQ(c.loginDays, activity().continueLoginDay);
    }
    // The last row emptied the online list, so even index 0 lies past its end; a negative index
    // and an index equal to the size give null too.
    EXPECT_EQ(nullptr, activity().getOnlineGiftAt(0));
    EXPECT_EQ(nullptr, activity().getSevenDayGiftAt(-1));
    EXPECT_EQ(nullptr, activity().getGoodsAt(activity().getGoodsListSize()));

    // Unreadable content changes nothing but the reason, so no earlier refusal is toasted for it.
    ASSERT_TRUE(activity().decodeActivityGiftProtoData(contentOf(withReason)));
    // The last table row left the reason and the goods empty, so the decode just above puts a
    // reason, result 1 and scroll back; without it a kept value would look the same as a cleared
    // one.
    for (const std::string& unreadable : {std::string(), std::string("\xff\xff\xff")}) {
        EXPECT_FALSE(activity().decodeActivityGiftProtoData(unreadable));
        EXPECT_EQ("", activity().reason);
        EXPECT_EQ(1, activity().result);
        EXPECT_EQ(std::vector<std::string>{"scroll"}, goodsNames(activity().getGoodsList()));
    }
}

TEST_F(ActivityGiftDataTest, GiftRecordFieldsAndLevelRushFlags)
{
    GeneralActivityResponse reply =
        activityReply(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX, kSuccess, {}, {});
    GeneralActivityBuf* online = reply.add_generalactivitybuf();
    online->set_generalactivitycfgid("cfg-1");
    online->set_giftid("o1");
    online->set_giftname("Online chest");
    online->set_giftspriteid(50);
    online->set_gifttaken(true);
    // Larger than 32 bits can hold (4294967295 at most), so a deadline narrowed on the way would
    // fail the check below.
    online->set_deadline(5000000000LL);
    online->set_status(GeneralActivityEnum_GeneralActivityStatusBuf_FINISH);
    online->set_completed(true);
    online->set_count(9);
    online->set_condition(10);
    GiftGoodsBuf* goods = reply.add_giftgoodsbuf();
    goods->set_goodsname("Coin");
    goods->set_spriteid(3);
    goods->set_count(100);
    reply.set_islevelrushover(true);
    reply.set_cantakelevelrushgift(true);
    ASSERT_TRUE(activity().decodeActivityGiftProtoData(contentOf(reply)));
    // Draining here ends the pool's hold on the new records, so the reference count of 1 checked
    // below is the list's own, and the record is shown to outlive the pool.
    engine::AutoreleasePool::current().drain();

    // The list alone keeps this record alive, so gift must not be read after the next successful
    // decode, which empties the list. The last check fetches the record anew.
    const ActivityGiftItem& gift = *activity().getOnlineGiftAt(0);
    EXPECT_EQ("cfg-1", gift.generalActivityCfgId);
    EXPECT_EQ("Online chest", gift.giftName);
    EXPECT_EQ(50, gift.giftSpriteId);
    EXPECT_TRUE(gift.giftTaken);
    EXPECT_EQ(5000000000LL, gift.deadLine);
    EXPECT_EQ(2, gift.status);
    EXPECT_TRUE(gift.completed);
    // Visit counts belong to the worship gift only.
    EXPECT_EQ(0, gift.count);
    EXPECT_EQ(0, gift.condition);
    EXPECT_EQ(1u, gift.getReferenceCount());
    const ActivityGiftItemGoods& coin = *activity().getGoodsAt(0);
    EXPECT_EQ(3, coin.spriteId);
    EXPECT_EQ(100, coin.count);
    EXPECT_TRUE(activity().isLevelRushOver);
    EXPECT_TRUE(activity().canTakeLevelRushGift);

    // This reply sets no level rush flag and no deadline. The flag stays true because it sits on
    // the holder and an absent field leaves it alone, while the deadline is 0 because the list
    // gets a new record and not the old one refilled.
    ASSERT_TRUE(activity().decodeActivityGiftProtoData(
        contentOf(activityReply(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX, kSuccess, {"o2"}))));
    EXPECT_TRUE(activity().isLevelRushOver);
    EXPECT_EQ(0, activity().getOnlineGiftAt(0)->deadLine);
}

TEST_F(ActivityGiftDataTest, WorshipReplies)
{
    const auto worshipReply = [](std::optional<GeneralActivityEnum_GeneralActivityResultType> result) {
        GeneralActivityResponse reply;
        reply.mutable_request()->set_requesttype(GeneralActivityEnum_GeneralActivityRequestType_BAISHEN_CLICK);
        if (result) reply.set_result(*result);
        return reply;
    };
    // Two records in one reply feed the single worship gift in turn: the first gives deadline
    // 1000, status 1, count 1 and condition 5, the second only a count, so the gift ends with
    // count 2 and the rest from the first.
    GeneralActivityResponse visited = worshipReply(kSuccess);
    GeneralActivityBuf* first = visited.add_generalactivitybuf();
    first->set_deadline(1000);
    first->set_status(GeneralActivityEnum_GeneralActivityStatusBuf_ONGOING);
    first->set_count(1);
    first->set_condition(5);
    first->set_giftid("not kept");
    GeneralActivityBuf* second = visited.add_generalactivitybuf();
    second->set_count(2);
    visited.add_giftgoodsbuf()->set_goodsname("incense");
    visited.set_tips("Come again");
    visited.set_hascounttoday(true);
    visited.set_reason("ok");

    // A refusal that still carries tips, a count and goods, so the test can tell values ignored on
    // failure from values that were never sent.
    GeneralActivityResponse refused = worshipReply(kFail);
    refused.set_reason("too soon");
    refused.set_hascounttoday(false);
    refused.set_tips("not taken");
    refused.add_generalactivitybuf()->set_count(99);
    refused.add_giftgoodsbuf()->set_goodsname("not taken");

    GeneralActivityResponse bare = worshipReply(std::nullopt);
    bare.add_giftgoodsbuf()->set_goodsname("candle");

    // Seeds two values that the decoder has to leave alone. The 5 is the number of the online
    // index request in the first test, not the type these worship replies carry, so an overwrite
    // would show.
    activity().requestType = 5;
    activity().worshipVisited = 1;
    struct Case {
        const char* label;
        GeneralActivityResponse reply;
        std::int64_t deadLine;
        int status;
        int count;
        int condition;
        std::vector<std::string> goods;
        const char* tips;
        const char* reason;
        bool hasCountToday;
        int result;
    };
    // The third reply has no record and no tips, so the numbers and tips expected there are those
    // of the first row, carried through the failure, while its own goods replace incense.
    const Case cases[] = {
        {"a later record overwrites what it carries", visited, 1000, 1, 2, 5, {"incense"}, "Come again", "ok", true, 0},
        {"a failure keeps the record, takes result, reason and count flag", refused, 1000, 1, 2, 5, {"incense"},
         "Come again", "too soon", false, 1},
        {"no result counts as success and carries no reason", bare, 1000, 1, 2, 5, {"candle"}, "Come again", "", false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_TRUE(activity().decodeWorshipGiftProtoData(contentOf(c.reply)));
        const ActivityGiftItem& worship = *activity().worshipGift;
        EXPECT_EQ(c.deadLine, worship.deadLine);
        EXPECT_EQ(c.status, worship.status);
        EXPECT_EQ(c.count, worship.count);
        EXPECT_EQ(c.condition, worship.condition);
        EXPECT_EQ("", worship.giftId);
        EXPECT_EQ(c.goods, goodsNames(worship.goods));
        EXPECT_EQ(c.tips, activity().tips);
        EXPECT_EQ(c.reason, activity().reason);
        EXPECT_EQ(c.hasCountToday, activity().hasCountToday);
        EXPECT_EQ(c.result, activity().result);
        // The worship decoder leaves the request type and the screens' visit flag alone.
        EXPECT_EQ(5, activity().requestType);
        EXPECT_EQ(1, activity().worshipVisited);
    }
    EXPECT_EQ(0, activity().getOnlineGiftListSize());
}

} // namespace activitygiftdatatest
} // namespace
