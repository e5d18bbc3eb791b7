/*
 * Checks how the rush-level gift manager kept by the GameDataManager hub turns reply contents into
 * a gift list, a goods list, two result numbers and a reason. Small builders fill protobuf
 * replies, contentOf makes them into the strings the decoders take, and giftIds and goodsNames
 * read the lists back for comparison. The manager is shared state that the fixture does not reset,
 * so the tests build on what it holds. Within each case table the rows run in order, and each one
 * starts from what the row before it left.
 */
#include "Data/CopyMapNormal.h"
#include "Data/GameDataManager.h"
#include "Data/RushLevelGiftDataManager.h"

#include "support/GameReplies.h"

#include "engine/base/AutoreleasePool.h"

#include "GeneralActivityService.pb.h"
#include "giftService.pb.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
namespace rushlevelgiftdatatest {

using testsupport::contentOf;
using Type = GeneralActivityEnum_GeneralActivityRequestType;
constexpr auto kIndex = GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_INDEX;
constexpr auto kTake = GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_TAKE_GIFT;
constexpr auto kSuccess = GeneralActivityEnum_GeneralActivityResultType_SUCCESS;
constexpr auto kFail = GeneralActivityEnum_GeneralActivityResultType_FAIL;

RushLevelGiftDataManager& rushLevel()
{
    // The hub is asked again on each call and keeps ownership; callers get a reference and must
    // not release it.
    return *GameDataManager::shareManager()->getRushLevelGiftDataManager();
}

// Builds the reply shared by the index and take decoders. A result of nullopt or a null reason
// leaves that field unset, which differs from setting a success or an empty text: the cases use it
// to see what a decoder assumes when the field is absent. Gifts and goods go into two separate
// repeated fields, so one reply can carry both.
GeneralActivityResponse generalReply(Type type, std::optional<GeneralActivityEnum_GeneralActivityResultType> result,
                                     std::vector<const char*> gifts, std::vector<const char*> goods = {},
                                     const char* reason = nullptr)
{
    GeneralActivityResponse reply;
    reply.mutable_request()->set_requesttype(type);
    if (result) reply.set_result(*result);
    if (reason) reply.set_reason(reason);
    for (const char* id : gifts) reply.add_generalactivitybuf()->set_giftid(id);
    for (const char* name : goods) reply.add_giftgoodsbuf()->set_goodsname(name);
    return reply;
}

// The contents of a gift arrive in another message, GiftResponse, with its own result enum and
// failreason in place of reason. The absent-field convention is that of generalReply.
GiftResponse contentsReply(std::optional<GiftEnum_GiftResulttType> result, std::vector<const char*> goods,
                           const char* reason = nullptr)
{
    GiftResponse reply;
    reply.mutable_request()->set_requesttype(GiftEnum_GiftRequestType_DETAIL);
    if (result) reply.set_result(*result);
    if (reason) reply.set_failreason(reason);
    for (const char* name : goods) reply.add_giftgoodsbuf()->set_goodsname(name);
    return reply;
}

std::vector<std::string> giftIds()
{
    std::vector<std::string> ids;
    // The ids are copied into strings, so the returned vector stays valid after a later decode
    // replaces the gifts.
    for (int i = 0; i < rushLevel().getGiftListSize(); ++i) ids.push_back(rushLevel().getGiftAt(i)->giftId);
    return ids;
}

std::vector<std::string> goodsNames()
{
    std::vector<std::string> names;
    for (int i = 0; i < rushLevel().getGoodsListSize(); ++i) names.push_back(rushLevel().getGoodsAt(i)->name);
    return names;
}

class RushLevelGiftDataTest : public ::testing::Test {
protected:
    // Drains the pool after each test, so autoreleased objects do not pile up from one test to the
    // next. The lists in the manager are not touched by this.
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(RushLevelGiftDataTest, TheHubKeepsOneManagerFromItsStart)
{
    GameDataManager* hub = GameDataManager::shareManager();
    RushLevelGiftDataManager* manager = hub->getRushLevelGiftDataManager();
    ASSERT_NE(nullptr, manager);
    // Draining before the second lookup shows that the hub itself holds the manager: an object
    // kept alive by the pool alone would be gone here. The count of 1 below then means that no
    // other reference is left.
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(manager, hub->getRushLevelGiftDataManager());
    EXPECT_EQ(1u, manager->getReferenceCount());
    EXPECT_EQ(0, manager->getGiftListSize());
    EXPECT_EQ(0, manager->getGoodsListSize());
    EXPECT_EQ(0, manager->selectedIndex);
    EXPECT_FALSE(manager->takenDialog);
}

TEST_F(RushLevelGiftDataTest, IndexRepliesFillTheGiftsOnlyOnSuccess)
{
    // Starts without gifts, because the first gift is filled field by field below instead of with
    // an id alone.
    GeneralActivityResponse full = generalReply(kIndex, kSuccess, {});
    GeneralActivityBuf* gift = full.add_generalactivitybuf();
    gift->set_generalactivitycfgid("cfg-1");
    gift->set_giftid("gift-1");
    gift->set_giftname("Level 10");
    gift->set_deadlinedesc("until Sunday");
    gift->set_status(GeneralActivityEnum_GeneralActivityStatusBuf_FINISH);
    gift->set_gifttaken(true);
    gift->set_completed(true);
    gift->set_giftspriteid(23001);
    gift->set_count(3);
    gift->set_condition(10);
    // The second gift carries nothing but its id, so the checks on it show the value each absent
    // field ends up with.
    full.add_generalactivitybuf()->set_giftid("gift-2");
    ASSERT_TRUE(rushLevel().decodeRushLevelGiftIndex(contentOf(full)));
    ASSERT_EQ(2, rushLevel().getGiftListSize());
    const RushLevelGiftUnit& first = *rushLevel().getGiftAt(0);
    EXPECT_EQ("cfg-1", first.activityCfgId);
    EXPECT_EQ("Level 10", first.giftName);
    EXPECT_EQ("until Sunday", first.deadLineDesc);
    // The unit stores the status as a plain number: FINISH arrives as 2, while the bare gift
    // below, which has no status, reads 1.
    EXPECT_EQ(2, first.status);
    EXPECT_TRUE(first.taken);
    EXPECT_TRUE(first.completed);
    EXPECT_EQ(23001, first.giftSpriteId);
    EXPECT_EQ(3, first.count);
    const RushLevelGiftUnit& bare = *rushLevel().getGiftAt(1);
    EXPECT_EQ(1, bare.status) << "an absent status is ONGOING";
    EXPECT_FALSE(bare.taken);
    EXPECT_FALSE(bare.completed);
    EXPECT_EQ(0, bare.giftSpriteId);
    EXPECT_EQ("", bare.activityCfgId);
    // With two gifts the valid indexes are 0 and 1. The first index past the end and a negative
    // one both give null, so a caller can test the pointer instead of the range.
    EXPECT_EQ(nullptr, rushLevel().getGiftAt(2));
    EXPECT_EQ(nullptr, rushLevel().getGiftAt(-1));

    // The last three fields describe the manager's state after the row has run, not what the row's
    // reply contains.
    struct Case {
        const char* label;
        std::string content;
        bool read;
        std::vector<std::string> gifts;
        int result;
        const char* reason;
    };
    // The order matters. The first two rows refuse with result 1 and keep gift-1 and gift-2; the
    // take reply is then turned away, so its success does not bring the 1 back to 0. The row
    // without a result replaces the list with "only" and sets 0, and the two contents that cannot
    // be read leave both as they are while still emptying "fresh". Moving a row means working out
    // the expectations of those after it again.
    const Case cases[] = {
        {"a failure without reason keeps the list", contentOf(generalReply(kIndex, kFail, {"new"})), true,
         {"gift-1", "gift-2"}, 1, ""},
        {"a failure with its reason", contentOf(generalReply(kIndex, kFail, {"new"}, {}, "not yet")), true,
         {"gift-1", "gift-2"}, 1, "not yet"},
        {"another echoed type changes nothing but empties the reason", contentOf(generalReply(kTake, kSuccess, {"x"})),
         false, {"gift-1", "gift-2"}, 1, ""},
        {"an absent result is a success", contentOf(generalReply(kIndex, std::nullopt, {"only"}, {}, "fresh")), true,
         {"only"}, 0, "fresh"},
        {"empty content", "", false, {"only"}, 0, ""},
        {"unreadable content", std::string("\xff\xff\xff", 3), false, {"only"}, 0, ""},
        {"a success without gifts empties the list", contentOf(generalReply(kIndex, kSuccess, {})), true, {}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The returned flag tells whether the content was read as an index reply, not whether the
        // server agreed: a FAIL reply returns true and shows its refusal in listResult.
        EXPECT_EQ(c.read, rushLevel().decodeRushLevelGiftIndex(c.content));
        EXPECT_EQ(c.gifts, giftIds());
        EXPECT_EQ(c.result, rushLevel().listResult);
        EXPECT_EQ(c.reason, rushLevel().reason);
    }
}

TEST_F(RushLevelGiftDataTest, TakeAndContentsRepliesRefillTheGoodsOnlyOnSuccess)
{
    // Puts one known gift in the list, so that the check at the end of each row can tell if a take
    // or contents reply disturbed it.
    ASSERT_TRUE(rushLevel().decodeRushLevelGiftIndex(contentOf(generalReply(kIndex, kSuccess, {"kept"}))));
    // The gift id in this take must not reach the gift list. If it did, the first row below would
    // find "not read" where "kept" is expected.
    GeneralActivityResponse taken = generalReply(kTake, kSuccess, {"not read"}, {});
    GiftGoodsBuf* goods = taken.add_giftgoodsbuf();
    goods->set_goodsname("sword");
    goods->set_count(2);
    goods->set_spriteid(23001);
    ASSERT_TRUE(rushLevel().decodeRushLevelGiftTake(contentOf(taken)));
    ASSERT_EQ(1, rushLevel().getGoodsListSize());
    EXPECT_EQ("sword", rushLevel().getGoodsAt(0)->name);
    EXPECT_EQ(2, rushLevel().getGoodsAt(0)->count);
    EXPECT_EQ(23001, rushLevel().getGoodsAt(0)->spriteId);

    using Decode = bool (RushLevelGiftDataManager::*)(std::string);
    // Both decoders share one signature, so the table can hold them as member pointers and mix
    // takes with contents in a single sequence.
    const Decode take = &RushLevelGiftDataManager::decodeRushLevelGiftTake;
    const Decode contents = &RushLevelGiftDataManager::decodeRushLevelGiftDetail;
    struct Case {
        const char* label;
        Decode decode;
        std::string content;
        bool read;
        std::vector<std::string> goods;
        int listResult;
        int detailResult;
        const char* reason;
    };
    // The rows start from "sword" and build on one another. Takes write listResult and contents
    // write detailResult, which is why the refused contents give 0 and 1, and why the empty take
    // after them still finds detailResult at 1. Unlike the index decoder, the take decoder accepts
    // a reply that echoes another type: "shield" comes in under kIndex.
    const Case cases[] = {
        {"a refused take keeps the goods", take, contentOf(generalReply(kTake, kFail, {}, {"no"}, "taken already")),
         true, {"sword"}, 1, 0, "taken already"},
        {"any echoed type is a take", take, contentOf(generalReply(kIndex, kSuccess, {}, {"shield"})), true,
         {"shield"}, 0, 0, ""},
        {"a take without goods empties them", take, contentOf(generalReply(kTake, std::nullopt, {})), true, {}, 0, 0,
         ""},
        {"contents", contents, contentOf(contentsReply(GiftEnum_GiftResulttType_Success, {"pill", "gold"})), true,
         {"pill", "gold"}, 0, 0, ""},
        {"refused contents keep the goods", contents,
         contentOf(contentsReply(GiftEnum_GiftResulttType_Fail, {"no"}, "no such gift")), true, {"pill", "gold"}, 0, 1,
         "no such gift"},
        {"unreadable contents", contents, std::string("\xff\xff", 2), false, {"pill", "gold"}, 0, 1, ""},
        {"an empty take", take, "", false, {"pill", "gold"}, 0, 1, ""},
        {"contents without a result are a success", contents, contentOf(contentsReply(std::nullopt, {"ring"})), true,
         {"ring"}, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Planted before each row, so an expected empty reason proves that the decoder cleared it,
        // even for content it could not read.
        rushLevel().reason = "older text";
        EXPECT_EQ(c.read, (rushLevel().*c.decode)(c.content));
        EXPECT_EQ(c.goods, goodsNames());
        EXPECT_EQ(c.listResult, rushLevel().listResult);
        EXPECT_EQ(c.detailResult, rushLevel().detailResult);
        EXPECT_EQ(c.reason, rushLevel().reason);
        EXPECT_EQ(std::vector<std::string>{"kept"}, giftIds()) << "only an index changes the gifts";
    }
}

} // namespace rushlevelgiftdatatest
} // namespace
