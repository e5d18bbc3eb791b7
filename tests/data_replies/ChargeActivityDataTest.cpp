/*
 * Builds recharge activity replies as protobuf messages, turns them into content with contentOf,
 * and feeds them to the decoders of the manager that the GameDataManager singleton holds. Each
 * test then reads the manager's lists back through its size and index getters. The manager belongs
 * to the singleton, so what one test decodes stays there until a later decode, clean or release
 * changes it. The index, ranking and gift lists share one refilled flag, which decides whether a
 * release empties a list or keeps it one more time. That makes the order of decodes and releases
 * matter in the last test.
 */
#include "Data/ChargeActivityDataManager.h"
#include "Data/GameDataManager.h"

#include "support/GameReplies.h"

#include "engine/base/AutoreleasePool.h"

#include "RechargeActivity.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {
namespace chargeactivitydatatest {

using testsupport::contentOf;
using Type = RechargeActivityEnum_RechargeActivityRequestType;
constexpr auto kSuccess = RechargeActivityEnum_RechargeActivityRequestResultType_SUCCESS;
constexpr auto kFailure = RechargeActivityEnum_RechargeActivityRequestResultType_FAILURE;

// Hands out the singleton's own manager, not a fresh one, so lists and error message carry over
// between calls and between tests in the same process. The pointer is dereferenced unchecked; the
// first test is where it is asserted to be non-null.
ChargeActivityDataManager& recharge()
{
    return *GameDataManager::shareManager()->getChargeActivityDataManager();
}

// Result and reason are written only when given. With protobuf an unwritten field stays absent, so
// a refusal without a reason can be told apart from one that carries text.
RechargeActivityResponse reply(Type type, std::optional<RechargeActivityEnum_RechargeActivityRequestResultType> result,
                               const char* reason = nullptr)
{
    RechargeActivityResponse message;
    message.mutable_request()->set_request(type);
    if (result) message.set_resulttype(*result);
    if (reason) message.set_reason(reason);
    return message;
}

// Each threshold becomes one tier whose id is derived from it: 100 gives id "tier-100" and
// recharge 100. An empty vector gives a successful index without tiers. Without desc the activity
// part is not touched at all, which the tests use to show that an earlier description survives.
RechargeActivityResponse index(std::vector<int> thresholds, const char* desc = nullptr)
{
    RechargeActivityResponse message = reply(RechargeActivityEnum_RechargeActivityRequestType_INDEX, kSuccess);
    for (int threshold : thresholds) {
        RechargeAward* award = message.add_awards();
        award->set_id("tier-" + std::to_string(threshold));
        award->set_recharge(threshold);
    }
    if (desc) message.mutable_activity()->set_desc(desc);
    return message;
}

// Ranks are numbered from 1 in the order of the nicks, so {"a", "b"} gives a rank 1 and b rank 2.
RechargeActivityResponse ranking(std::vector<const char*> nicks)
{
    RechargeActivityResponse message = reply(RechargeActivityEnum_RechargeActivityRequestType_RANK_LIST, kSuccess);
    int rank = 1;
    for (const char* nick : nicks) {
        RechargeDetails* entry = message.add_ranklist();
        entry->set_rank(rank++);
        entry->set_nick(nick);
    }
    return message;
}

// The type is a parameter because several request types answer with the same gift items: contents,
// a drawn gift and a drawn rank award all end up in the manager's one gift list.
RechargeActivityResponse gifts(Type type, std::vector<const char*> names)
{
    RechargeActivityResponse message = reply(type, kSuccess);
    for (const char* name : names) message.add_giftitem()->set_name(name);
    return message;
}

// Copies the nicks out as strings, so the result can be compared whole, order included, and does
// not depend on the records staying in the list.
std::vector<std::string> rankNicks()
{
    std::vector<std::string> nicks;
    for (int i = 0; i < recharge().getRankIndexListSize(); ++i) nicks.push_back(recharge().getRankIndexAt(i)->nick);
    return nicks;
}

std::vector<std::string> giftNames()
{
    std::vector<std::string> names;
    for (int i = 0; i < recharge().getGiftIndexListSize(); ++i) names.push_back(recharge().getGiftIndexAt(i)->name);
    return names;
}

class ChargeActivityDataTest : public ::testing::Test {
protected:
    // Draining after each test lets go of the autoreleased objects the decoders left in the pool,
    // so they do not pile up across tests.
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(ChargeActivityDataTest, TheHubKeepsOneManagerFromItsStart)
{
    GameDataManager* hub = GameDataManager::shareManager();
    ChargeActivityDataManager* manager = hub->getChargeActivityDataManager();
    ASSERT_NE(nullptr, manager);
    // The drain has to come before the count is read. Once the pool has given up any reference it
    // had, a count of 1 means the hub's reference is the one left, and the unchanged pointer shows
    // that the manager did not depend on the pool.
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(manager, hub->getChargeActivityDataManager());
    EXPECT_EQ(1u, manager->getReferenceCount());
    EXPECT_EQ(0, manager->getReChargeIndexListSize());
    EXPECT_EQ("", manager->getErrorMessage());
}

TEST_F(ChargeActivityDataTest, AnIndexFillsOneRecordWithItsTiersStandingCountdownAndDescription)
{
    RechargeActivityResponse full = index({}, "充值越多奖励越多");
    // The countdown is expected back as the same number, so the decoder must not convert or round
    // it.
    full.set_rechargecountdown(90061000);
    RechargeDetails* own = full.mutable_rechargedetailsforuser();
    own->set_rank(2);
    own->set_id("20417");
    own->set_nick("逍遥子");
    own->set_recharge(300);
    RechargeAward* award = full.add_awards();
    award->set_id("tier-100");
    award->set_spriteid(23001);
    award->set_description("百元礼包");
    award->set_isdraw(true);
    award->set_recharge(100);
    // This item is sent to show that the index decoder passes over it: the tier's goodsList is
    // expected to exist but hold nothing.
    award->add_items()->set_name("not read");
    // A tier with nothing but an id shows the defaults: not drawn, and a threshold of 0.
    full.add_awards()->set_id("bare");
    ASSERT_TRUE(recharge().decodeGetReChargeIndex(contentOf(full)));
    ASSERT_EQ(1, recharge().getReChargeIndexListSize());
    // The reference is used only up to the next index decode, which replaces the record; the
    // checks after that fetch it again.
    const ChargeActivityIndexData& record = *recharge().getReChargeIndexAt(0);
    EXPECT_EQ(90061000, record.countdown);
    EXPECT_EQ(2, record.ownStanding->rank);
    EXPECT_EQ("20417", record.ownStanding->id);
    EXPECT_EQ("逍遥子", record.ownStanding->nick);
    EXPECT_EQ(300, record.ownStanding->rechargeTotal);
    EXPECT_EQ(0, record.ownStanding->consumeTotal);
    ASSERT_EQ(2, record.getTierCount());
    const ChargeActivityGiftData& tier = *record.getTierAt(0);
    EXPECT_EQ("tier-100", tier.id);
    EXPECT_EQ(23001, tier.spriteId);
    EXPECT_EQ("百元礼包", tier.description);
    EXPECT_TRUE(tier.drawn);
    EXPECT_EQ(100, tier.rechargeThreshold);
    EXPECT_EQ(0, tier.consumeThreshold);
    EXPECT_EQ(0u, tier.goodsList->count()) << "a tier's items come with its contents";
    const ChargeActivityGiftData& bare = *record.getTierAt(1);
    EXPECT_FALSE(bare.drawn);
    EXPECT_EQ(0, bare.rechargeThreshold);
    EXPECT_EQ("充值越多奖励越多", recharge().getActivityDesc());

    // No awards, no description, no own standing: one empty record, the description kept.
    ASSERT_TRUE(recharge().decodeGetReChargeIndex(contentOf(index({}))));
    ASSERT_EQ(1, recharge().getReChargeIndexListSize());
    EXPECT_EQ(0, recharge().getReChargeIndexAt(0)->getTierCount());
    // ownStanding can be read even when the reply has none. It then holds zeros, not the rank 2
    // and total 300 of the index before.
    EXPECT_EQ(0, recharge().getReChargeIndexAt(0)->ownStanding->rank);
    EXPECT_EQ(0, recharge().getReChargeIndexAt(0)->ownStanding->rechargeTotal);
    EXPECT_EQ(0, recharge().getReChargeIndexAt(0)->countdown);
    EXPECT_EQ("充值越多奖励越多", recharge().getActivityDesc());
    // One record is held, so 0 is the only valid index; 1 and -1 lie just outside on either side
    // and give null.
    EXPECT_EQ(nullptr, recharge().getReChargeIndexAt(1));
    EXPECT_EQ(nullptr, recharge().getReChargeIndexAt(-1));
}

TEST_F(ChargeActivityDataTest, RefusedAndUnreadableRepliesKeepTheListsAndTellOnlyTheirOwnReason)
{
    using Decoder = std::function<bool(std::string)>;
    // Pairs a decoder with the size getter of the list it fills, so one loop can check all four.
    // The last two cases share the gift list.
    struct Case {
        const char* name;
        Type type;
        Decoder decode;
        std::function<int()> size;
    };
    const Case cases[] = {
        {"index", RechargeActivityEnum_RechargeActivityRequestType_INDEX,
         [](std::string c) { return recharge().decodeGetReChargeIndex(std::move(c)); },
         [] { return recharge().getReChargeIndexListSize(); }},
        {"ranking", RechargeActivityEnum_RechargeActivityRequestType_RANK_LIST,
         [](std::string c) { return recharge().decodeGetRankList(std::move(c)); },
         [] { return recharge().getRankIndexListSize(); }},
        {"contents", RechargeActivityEnum_RechargeActivityRequestType_GIFT_DETAILS,
         [](std::string c) { return recharge().decodeGetGiftDetail(std::move(c)); },
         [] { return recharge().getGiftIndexListSize(); }},
        {"draw", RechargeActivityEnum_RechargeActivityRequestType_DRAW_GIFT,
         [](std::string c) { return recharge().decodeGetGiftAward(std::move(c)); },
         [] { return recharge().getGiftIndexListSize(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One message carries a tier, a ranking entry and a gift item, so whichever part the
        // decoder reads, it finds exactly one. Only the request type has to be changed per case.
        RechargeActivityResponse good = index({100});
        good.mutable_request()->set_request(c.type);
        good.add_ranklist()->set_nick("a");
        good.add_giftitem()->set_name("b");
        ASSERT_TRUE(c.decode(contentOf(good)));
        // For the index this 1 is the single record, not the number of tiers; for the others it is
        // the one entry sent.
        ASSERT_EQ(1, c.size());
        EXPECT_FALSE(c.decode(contentOf(reply(c.type, kFailure, "活动已结束"))));
        EXPECT_EQ("活动已结束", recharge().getErrorMessage());
        EXPECT_EQ(1, c.size());
        EXPECT_FALSE(c.decode(contentOf(reply(c.type, kFailure))));
        EXPECT_EQ("", recharge().getErrorMessage()) << "a refusal without reason";
        // Puts a reason in place first. The message is already empty at this point, so without
        // this step the next check could not show that an empty reply clears it.
        ASSERT_FALSE(c.decode(contentOf(reply(c.type, kFailure, "older"))));
        EXPECT_FALSE(c.decode(""));
        EXPECT_EQ("", recharge().getErrorMessage()) << "an empty reply";
        ASSERT_FALSE(c.decode(contentOf(reply(c.type, kFailure, "older"))));
        EXPECT_FALSE(c.decode("\xff\xff\xff"));
        EXPECT_EQ("", recharge().getErrorMessage()) << "an unreadable reply";
        EXPECT_EQ(1, c.size());
    }
}

TEST_F(ChargeActivityDataTest, TwoIndexesInARowLeaveTheSecond)
{
    ASSERT_TRUE(recharge().decodeGetReChargeIndex(contentOf(index({100, 500}))));
    // The second index replaces the first instead of adding to it: the tiers 100 and 500 go, and
    // one record with the single tier 1000 is left.
    ASSERT_TRUE(recharge().decodeGetReChargeIndex(contentOf(index({1000}))));
    ASSERT_EQ(1, recharge().getReChargeIndexListSize());
    ASSERT_EQ(1, recharge().getReChargeIndexAt(0)->getTierCount());
    EXPECT_EQ(1000, recharge().getReChargeIndexAt(0)->getTierAt(0)->rechargeThreshold);
}

TEST_F(ChargeActivityDataTest, RankingsAndGiftItemsComeInReplyOrderWithTheirFields)
{
    RechargeActivityResponse ranks = ranking({"赤炎", "月灵"});
    ranks.mutable_ranklist(0)->set_id("30302");
    ranks.mutable_ranklist(0)->set_recharge(123456);
    ASSERT_TRUE(recharge().decodeGetRankList(contentOf(ranks)));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector<std::string>{"赤炎", "月灵"}), rankNicks());
    EXPECT_EQ("30302", recharge().getRankIndexAt(0)->id);
    EXPECT_EQ(1, recharge().getRankIndexAt(0)->rank);
    EXPECT_EQ(123456, recharge().getRankIndexAt(0)->rechargeTotal);
    EXPECT_EQ(0, recharge().getRankIndexAt(1)->rechargeTotal);
    EXPECT_EQ(nullptr, recharge().getRankIndexAt(2));
    EXPECT_EQ(nullptr, recharge().getRankIndexAt(-1));

    RechargeActivityResponse items = gifts(RechargeActivityEnum_RechargeActivityRequestType_GIFT_DETAILS, {"玄铁", "元宝"});
    items.mutable_giftitem(0)->set_spriteid(23001);
    items.mutable_giftitem(0)->set_count(10);
    items.mutable_giftitem(0)->set_description("打造材料");
    ASSERT_TRUE(recharge().decodeGetGiftDetail(contentOf(items)));
    EXPECT_EQ((std::vector<std::string>{"玄铁", "元宝"}), giftNames());
    const ChargeActivityGiftItemData& first = *recharge().getGiftIndexAt(0);
    EXPECT_EQ(23001, first.spriteId);
    EXPECT_EQ(10, first.count);
    EXPECT_EQ("打造材料", first.description);
    EXPECT_EQ(0, recharge().getGiftIndexAt(1)->count) << "an item without count";
    EXPECT_EQ(nullptr, recharge().getGiftIndexAt(2));
    // A drawn gift goes into the same list as the contents decoded above and replaces them, so one
    // name is left, not three.
    ASSERT_TRUE(recharge().decodeGetGiftAward(contentOf(gifts(RechargeActivityEnum_RechargeActivityRequestType_DRAW_GIFT, {"铜钱"}))));
    EXPECT_EQ((std::vector<std::string>{"铜钱"}), giftNames());
}

TEST_F(ChargeActivityDataTest, TheSharedRefilledFlagKeepsAListOnceAfterARefill)
{
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this lambda: the
    // failure is recorded, but the test body goes on.
    const auto decodeRanks = [](std::vector<const char*> nicks) {
        ASSERT_TRUE(recharge().decodeGetRankList(contentOf(ranking(std::move(nicks)))));
    };
    // A decode into an empty list, then a release: the list goes.
    decodeRanks({"a"});
    // This outcome needs the ranking to be empty before the decode above. Decoding over a filled
    // list would set the flag, and this release would then keep the list.
    recharge().releaseRankIndexList();
    EXPECT_EQ(0, recharge().getRankIndexListSize());
    // A decode replacing a non-empty list: the first release keeps it, the second empties it.
    decodeRanks({"a"});
    decodeRanks({"b", "c"});
    recharge().releaseRankIndexList();
    EXPECT_EQ((std::vector<std::string>{"b", "c"}), rankNicks());
    recharge().releaseRankIndexList();
    EXPECT_EQ(0, recharge().getRankIndexListSize());
    // The flag is one for the three lists: a gift list refilled keeps the ranking at its release.
    decodeRanks({"d"});
    const RechargeActivityResponse draw = gifts(RechargeActivityEnum_RechargeActivityRequestType_DRAW_RANK_AWARD, {"x"});
    ASSERT_TRUE(recharge().decodeGetGiftAward(contentOf(draw)));
    // Decoding the same reply twice is deliberate: the first fills an empty gift list, the second
    // replaces a filled one and so sets the flag.
    ASSERT_TRUE(recharge().decodeGetGiftAward(contentOf(draw)));
    recharge().releaseRankIndexList();
    EXPECT_EQ((std::vector<std::string>{"d"}), rankNicks());
    // The release before this one used up the flag, so this one empties the ranking and the next
    // one the gift list.
    recharge().releaseRankIndexList();
    recharge().releaseGiftIndexList();
    EXPECT_EQ(0, recharge().getRankIndexListSize());
    EXPECT_EQ(0, recharge().getGiftIndexListSize());
    // Cleaning an empty list clears the flag.
    decodeRanks({"e"});
    decodeRanks({"f"});
    // Replacing e with f has set the flag. The gift list is empty by now, so cleaning it resets
    // the flag, and a single release is enough to empty the ranking.
    recharge().cleanGiftIndexList();
    recharge().releaseRankIndexList();
    EXPECT_EQ(0, recharge().getRankIndexListSize());
    ASSERT_TRUE(recharge().decodeGetReChargeIndex(contentOf(index({100}))));
    recharge().releaseReChargeIndexList();
    EXPECT_EQ(0, recharge().getReChargeIndexListSize());
}

} // namespace chargeactivitydatatest
} // namespace
