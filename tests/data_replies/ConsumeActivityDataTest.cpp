/*
 * Feeds consume activity replies to the manager held by the GameDataManager singleton and checks
 * the records it builds. Replies are assembled as protobuf messages, turned into content by
 * contentOf and decoded; the results are read back through the list getters. A reply that carries
 * no result type counts as a success here, and the index helper relies on that. The index, ranking
 * and gift lists live in the singleton and share one refilled flag, so decodes and releases of one
 * list affect the release of another.
 */
#include "Data/ConsumeActivityDataManager.h"
#include "Data/GameDataManager.h"

#include "support/GameReplies.h"

#include "engine/base/AutoreleasePool.h"

#include "ConsumeActivityService.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {
namespace consumeactivitydatatest {

using testsupport::contentOf;
using Type = ConsumeActivityEnum_ConsumeActivityRequestType;
constexpr auto kSuccess = ConsumeActivityEnum_ConsumeActivityRequestResultType_SUCCESS;
constexpr auto kFailure = ConsumeActivityEnum_ConsumeActivityRequestResultType_FAILURE;

// Works on the manager the singleton owns, so everything decoded here is still there for the next
// call and the next test in the process.
ConsumeActivityDataManager& consume()
{
    return *GameDataManager::shareManager()->getConsumeActivityDataManager();
}

// Passing std::nullopt leaves the result type out of the message altogether, which is different
// from sending a success or a failure.
ConsumeActivityResponse reply(Type type, std::optional<ConsumeActivityEnum_ConsumeActivityRequestResultType> result,
                              const char* reason = nullptr)
{
    ConsumeActivityResponse message;
    message.mutable_request()->set_request(type);
    if (result) message.set_resulttype(*result);
    if (reason) message.set_reason(reason);
    return message;
}

// The result type is left out on purpose, so each successful index decode in these tests also
// shows that a missing result is accepted. A threshold of 100 gives a tier with id "tier-100" and
// consume 100.
ConsumeActivityResponse index(std::vector<int> thresholds)
{
    ConsumeActivityResponse message = reply(ConsumeActivityEnum_ConsumeActivityRequestType_INDEX, std::nullopt);
    for (int threshold : thresholds) {
        ConsumeAward* award = message.add_awards();
        award->set_id("tier-" + std::to_string(threshold));
        award->set_consume(threshold);
    }
    return message;
}

// Returns copies of the nicks in list order, so a whole ranking can be compared in one step.
std::vector<std::string> rankNicks()
{
    std::vector<std::string> nicks;
    for (int i = 0; i < consume().getRankIndexListSize(); ++i) nicks.push_back(consume().getRankIndexAt(i)->nick);
    return nicks;
}

class ConsumeActivityDataTest : public ::testing::Test {
protected:
    // Autoreleased objects from the decoders are let go after each test, not kept until the
    // process ends.
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(ConsumeActivityDataTest, TheHubKeepsOneManagerFromItsStart)
{
    GameDataManager* hub = GameDataManager::shareManager();
    ConsumeActivityDataManager* manager = hub->getConsumeActivityDataManager();
    ASSERT_NE(nullptr, manager);
    // Without this drain a reference still held by the pool could be part of the count checked
    // below.
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(manager, hub->getConsumeActivityDataManager());
    EXPECT_EQ(1u, manager->getReferenceCount());
    EXPECT_EQ(0, manager->getConsumeIndexListSize());
    EXPECT_EQ(nullptr, manager->getConsumeIndexAt(0)) << "no fresh record nobody keeps";
    EXPECT_EQ(0, manager->getSelectItem());
}

TEST_F(ConsumeActivityDataTest, AnIndexWithoutResultFillsTiersGoodsAndTheConsumeFields)
{
    ConsumeActivityResponse full = index({});
    full.set_consumecountdown(86400000);
    ConsumeDetails* own = full.mutable_consumedetailsforuser();
    own->set_rank(7);
    own->set_id("20417");
    own->set_nick("逍遥子");
    own->set_consume(350);
    ConsumeAward* award = full.add_awards();
    award->set_id("tier-500");
    award->set_spriteid(23001);
    award->set_description("五百礼包");
    award->set_isdraw(true);
    award->set_consume(500);
    ConsumeAwardItem* goods = award->add_items();
    goods->set_name("玄铁");
    goods->set_spriteid(23002);
    goods->set_count(10);
    goods->set_description("材料");
    // The second item has only a name; it makes the goods count 2, so the check shows that the
    // items are all read and not just the first.
    award->add_items()->set_name("元宝");
    full.add_awards()->set_id("bare");
    full.mutable_activity()->set_desc("not read");
    ASSERT_TRUE(consume().decodeGetConsumeIndex(contentOf(full)));
    ASSERT_EQ(1, consume().getConsumeIndexListSize());
    // Points into the list's current record, so it is read only before the next index decode,
    // which puts another record in its place.
    const ConsumeActivityIndexData& record = *consume().getConsumeIndexAt(0);
    EXPECT_EQ(86400000, record.countdown);
    EXPECT_EQ(7, record.ownStanding->rank);
    EXPECT_EQ("逍遥子", record.ownStanding->nick);
    EXPECT_EQ(350, record.ownStanding->consumeTotal);
    // The standing and tier records have fields for both recharge and consume totals. This decoder
    // fills the consume side and leaves the recharge side at 0.
    EXPECT_EQ(0, record.ownStanding->rechargeTotal);
    ASSERT_EQ(2, record.getTierCount());
    const ChargeActivityGiftData& tier = *record.getTierAt(0);
    EXPECT_EQ("tier-500", tier.id);
    EXPECT_EQ("五百礼包", tier.description);
    EXPECT_EQ(23001, tier.spriteId);
    EXPECT_TRUE(tier.drawn);
    EXPECT_EQ(500, tier.consumeThreshold);
    EXPECT_EQ(0, tier.rechargeThreshold);
    ASSERT_EQ(2u, tier.goodsList->count());
    // The list hands out its elements as a general object type, hence the cast. The count is
    // asserted just before, so index 0 exists.
    const auto& first = *static_cast<ChargeActivityGiftItemData*>(tier.goodsList->objectAtIndex(0));
    EXPECT_EQ("玄铁", first.name);
    EXPECT_EQ(23002, first.spriteId);
    EXPECT_EQ(10, first.count);
    EXPECT_EQ("材料", first.description);
    const ChargeActivityGiftData& bare = *record.getTierAt(1);
    EXPECT_FALSE(bare.drawn);
    EXPECT_EQ(0u, bare.goodsList->count());

    // A second index without tiers or own standing must leave nothing of the first: the rank 7 and
    // the total 350 give way to zeros, and ownStanding can still be read.
    ASSERT_TRUE(consume().decodeGetConsumeIndex(contentOf(index({}))));
    ASSERT_EQ(1, consume().getConsumeIndexListSize()) << "two indexes in a row leave one";
    EXPECT_EQ(0, consume().getConsumeIndexAt(0)->getTierCount());
    EXPECT_EQ(0, consume().getConsumeIndexAt(0)->ownStanding->rank);
    EXPECT_EQ(0, consume().getConsumeIndexAt(0)->ownStanding->consumeTotal);
    EXPECT_EQ(nullptr, consume().getConsumeIndexAt(1));
    EXPECT_EQ(nullptr, consume().getConsumeIndexAt(-1));
}

TEST_F(ConsumeActivityDataTest, RefusedAndUnreadableRepliesKeepTheListsAndTellOnlyTheirOwnReason)
{
    // Joins each decoder to the list whose size must survive a refusal.
    struct Case {
        const char* name;
        Type type;
        std::function<bool(std::string)> decode;
        std::function<int()> size;
    };
    // The order matters for the last case. The tier award decoder fills no list, so the one index
    // record it is checked against is the one left by the first case.
    const Case cases[] = {
        {"index", ConsumeActivityEnum_ConsumeActivityRequestType_INDEX,
         [](std::string c) { return consume().decodeGetConsumeIndex(std::move(c)); },
         [] { return consume().getConsumeIndexListSize(); }},
        {"ranking", ConsumeActivityEnum_ConsumeActivityRequestType_RANK_LIST,
         [](std::string c) { return consume().decodeGetRankList(std::move(c)); },
         [] { return consume().getRankIndexListSize(); }},
        {"rank award", ConsumeActivityEnum_ConsumeActivityRequestType_DRAW_RANK_AWARD,
         [](std::string c) { return consume().decodeGetRankGiftAward(std::move(c)); },
         [] { return consume().getGiftIndexListSize(); }},
        {"tier award", ConsumeActivityEnum_ConsumeActivityRequestType_DRAW_AWARD,
         [](std::string c) { return consume().decodeGetGiftAward(std::move(c)); },
         [] { return consume().getConsumeIndexListSize(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Holds one tier, one ranking entry and one gift item, so the same message suits every
        // decoder. No result type is set, so each decoder also has to accept its absence.
        ConsumeActivityResponse good = index({100});
        good.mutable_request()->set_request(c.type);
        good.add_ranklist()->set_nick("a");
        good.add_giftitem()->set_name("b");
        ASSERT_TRUE(c.decode(contentOf(good)));
        ASSERT_EQ(1, c.size());
        EXPECT_FALSE(c.decode(contentOf(reply(c.type, kFailure, "元宝消费不足"))));
        EXPECT_EQ("元宝消费不足", consume().getErrorMessage());
        EXPECT_EQ(1, c.size());
        EXPECT_FALSE(c.decode(contentOf(reply(c.type, kFailure))));
        EXPECT_EQ("", consume().getErrorMessage());
        // The refusal just before has left the message empty, so a reason is set again; otherwise
        // the check after the empty reply would pass without anything being cleared.
        ASSERT_FALSE(c.decode(contentOf(reply(c.type, kFailure, "older"))));
        EXPECT_FALSE(c.decode(""));
        EXPECT_EQ("", consume().getErrorMessage());
        ASSERT_FALSE(c.decode(contentOf(reply(c.type, kFailure, "older"))));
        EXPECT_FALSE(c.decode("\xff\xff\xff"));
        EXPECT_EQ("", consume().getErrorMessage());
        EXPECT_EQ(1, c.size());
        // This stays at the end of the loop because a success may replace the list, and the size
        // has to be compared before that. For the index it leaves one record without tiers, which
        // the last case still counts as 1.
        EXPECT_TRUE(c.decode(contentOf(reply(c.type, kSuccess)))) << "an explicit success";
    }
}

TEST_F(ConsumeActivityDataTest, TheRankingAndTheRankAwardComeInReplyOrder)
{
    ConsumeActivityResponse ranks = reply(ConsumeActivityEnum_ConsumeActivityRequestType_RANK_LIST, kSuccess);
    // The entries get nothing but a nick here; rank, total and id are added to the first one
    // below. The order therefore comes from the reply and not from sorting by rank.
    for (const char* nick : {"赤炎", "月灵", "铁山"}) ranks.add_ranklist()->set_nick(nick);
    ranks.mutable_ranklist(0)->set_rank(1);
    ranks.mutable_ranklist(0)->set_consume(123456);
    ranks.mutable_ranklist(0)->set_id("30302");
    ASSERT_TRUE(consume().decodeGetRankList(contentOf(ranks)));
    EXPECT_EQ((std::vector<std::string>{"赤炎", "月灵", "铁山"}), rankNicks());
    EXPECT_EQ(123456, consume().getRankIndexAt(0)->consumeTotal);
    EXPECT_EQ("30302", consume().getRankIndexAt(0)->id);
    EXPECT_EQ(1, consume().getRankIndexAt(0)->rank);
    EXPECT_EQ(nullptr, consume().getRankIndexAt(3));

    ConsumeActivityResponse award = reply(ConsumeActivityEnum_ConsumeActivityRequestType_DRAW_RANK_AWARD, kSuccess);
    for (const char* name : {"神兵", "元宝", "铜钱"}) award.add_giftitem()->set_name(name);
    award.mutable_giftitem(2)->set_count(50000);
    ASSERT_TRUE(consume().decodeGetRankGiftAward(contentOf(award)));
    ASSERT_EQ(3, consume().getGiftIndexListSize());
    EXPECT_EQ("神兵", consume().getGiftIndexAt(0)->name);
    EXPECT_EQ(50000, consume().getGiftIndexAt(2)->count);
    EXPECT_EQ(nullptr, consume().getGiftIndexAt(-1));
    // The tier award's reply leaves every list as it was.
    ASSERT_TRUE(consume().decodeGetGiftAward(contentOf(index({100}))));
    EXPECT_EQ(3, consume().getGiftIndexListSize());
    EXPECT_EQ(3, consume().getRankIndexListSize());
}

TEST_F(ConsumeActivityDataTest, TheSharedRefilledFlagKeepsTheFreshIndexForTheNextScreen)
{
    // An old screen's release after the next screen's decode keeps the fresh record once.
    ASSERT_TRUE(consume().decodeGetConsumeIndex(contentOf(index({100}))));
    // Decoding over a list that is not empty sets the refilled flag; the decode before it alone
    // would not show this.
    ASSERT_TRUE(consume().decodeGetConsumeIndex(contentOf(index({200, 300}))));
    // The first release finds the flag set, so it clears the flag and keeps the record with the
    // tiers 200 and 300. The second one finds it clear and empties the list.
    consume().releaseConsumeIndexList();
    ASSERT_EQ(1, consume().getConsumeIndexListSize());
    EXPECT_EQ(2, consume().getConsumeIndexAt(0)->getTierCount());
    consume().releaseConsumeIndexList();
    EXPECT_EQ(0, consume().getConsumeIndexListSize());
    // Closed before the next decode: the release empties the list.
    ASSERT_TRUE(consume().decodeGetConsumeIndex(contentOf(index({100}))));
    consume().releaseConsumeIndexList();
    EXPECT_EQ(0, consume().getConsumeIndexListSize());
    // One flag for the lists: a ranking refilled keeps the index at its release.
    ASSERT_TRUE(consume().decodeGetConsumeIndex(contentOf(index({100}))));
    // Empties the ranking, so that the first of the two decodes below fills an empty list and the
    // second replaces a filled one, which is what sets the flag.
    consume().cleanRankIndexList();
    ConsumeActivityResponse ranks = reply(ConsumeActivityEnum_ConsumeActivityRequestType_RANK_LIST, kSuccess);
    ranks.add_ranklist()->set_nick("a");
    ASSERT_TRUE(consume().decodeGetRankList(contentOf(ranks)));
    ASSERT_TRUE(consume().decodeGetRankList(contentOf(ranks)));
    // The index was decoded only once, into an empty list, and would go at this release. It stays
    // because the ranking's second decode set the shared flag.
    consume().releaseConsumeIndexList();
    EXPECT_EQ(1, consume().getConsumeIndexListSize());
    // The flag has been used up by the index, so the ranking goes at its first release although it
    // was the list that had been refilled.
    consume().releaseRankIndexList();
    consume().releaseConsumeIndexList();
    EXPECT_EQ(0, consume().getRankIndexListSize());
    EXPECT_EQ(0, consume().getConsumeIndexListSize());
    consume().releaseGiftIndexList();
    EXPECT_EQ(0, consume().getGiftIndexListSize());
}

} // namespace consumeactivitydatatest
} // namespace
