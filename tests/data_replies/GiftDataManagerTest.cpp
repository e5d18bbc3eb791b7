/*
 * Checks how the GiftDataManager of the hub reads GiftResponse bytes into the gift list, the gift
 * description and the text for a gift code, and how it passes a guide check on to the registered
 * screen. giftReply() builds the messages and giftIds() reads the list back in stored order. The
 * login and draw counters of a reply end up in the hub itself and not in the manager. The list and
 * the description share one mark that tells a release to keep its data once, so the order of
 * cleans, decodes and releases matters.
 */
#include "Data/GameDataManager.h"
#include "Data/GameGift.h"
#include "Data/GiftDataManager.h"

#include "Scene/PlayerGuide/PlayerGuideDelegate.h"

#include "support/GameData.h"
#include "support/GameReplies.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"

#include "giftService.pb.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
namespace giftdatamanagertest {

using testsupport::contentOf;
using testsupport::hub;

GiftDataManager& gifts()
{
    return *hub().getGiftDataManager();
}

// An empty optional leaves the result out of the reply. The decoders treat that differently: the
// list and description decoders count it as success, while the one for gift codes then gives no
// text.
GiftResponse giftReply(std::optional<GiftEnum_GiftResulttType> result, std::vector<const char*> ids,
                       const char* failReason = nullptr)
{
    GiftResponse reply;
    reply.mutable_request()->set_requesttype(GiftEnum_GiftRequestType_Get);
    if (result) reply.set_result(*result);
    for (const char* id : ids) reply.add_item()->set_id(id);
    if (failReason) reply.set_failreason(failReason);
    return reply;
}

std::vector<std::string> giftIds()
{
    std::vector<std::string> ids;
    // The size is unsigned, so it is cast to compare it with the int position that getGiftAt
    // takes.
    for (int i = 0; i < static_cast<int>(gifts().getGiftListSize()); ++i) ids.push_back(gifts().getGiftAt(i)->id);
    return ids;
}

class GiftDataManagerTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(GiftDataManagerTest, GiftListReplies)
{
    GiftResponse lottery = giftReply(GiftEnum_GiftResulttType_Success, {"g3"});
    lottery.set_continueloginday(4);
    lottery.set_remaindrawcount(2);
    struct Case {
        const char* label;
        GiftResponse reply;
        bool decoded;
        std::vector<std::string> gifts;
        const char* error;
        int loginDays;
        int draws;
    };
    // The rows build on each other, so the expected values are a running state and moving a row
    // changes what the later ones must expect. The "closed" of the second row is still there in
    // the last one, because an accepted list does not clear the reason, and the counters 4 and 2
    // stay when a reply has none.
    const Case cases[] = {
        {"two gifts", giftReply(GiftEnum_GiftResulttType_Success, {"g1", "g2"}), true, {"g1", "g2"}, "", 0, 0},
        {"a failure keeps the list and its reason", giftReply(GiftEnum_GiftResulttType_Fail, {"x"}, "closed"), false,
         {"g1", "g2"}, "closed", 0, 0},
        {"a success without gifts keeps the list and the reason", giftReply(GiftEnum_GiftResulttType_Success, {}, "none"),
         false, {"g1", "g2"}, "closed", 0, 0},
        {"the lottery's counters go to the hub", lottery, true, {"g3"}, "closed", 4, 2},
        {"no result counts as success; absent counters stay", giftReply(std::nullopt, {"g4"}), true, {"g4"}, "closed", 4,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.decoded, gifts().decodeGiftListProtoData(contentOf(c.reply)));
        EXPECT_EQ(c.gifts, giftIds());
        EXPECT_EQ(c.error, gifts().getErrorMessage());
        EXPECT_EQ(c.loginDays, hub().continueLoginDay);
        EXPECT_EQ(c.draws, hub().remainDrawCount);
    }
    EXPECT_EQ(nullptr, gifts().getGiftAt(-1));
    // The list ends with g4 alone, so this asks for position 1, the first one past the end.
    EXPECT_EQ(nullptr, gifts().getGiftAt(static_cast<int>(gifts().getGiftListSize())));
}

TEST_F(GiftDataManagerTest, GiftFieldsAndTheirDefaults)
{
    GiftResponse reply = giftReply(GiftEnum_GiftResulttType_Success, {});
    GiftBuf* full = reply.add_item();
    full->set_id("g1");
    full->set_gifttype(GiftEnum_GiftType_LoginLuckDraw);
    full->set_condition("not read");
    full->set_content("Log in 3 days");
    full->set_status(GiftEnum_GiftStatus_Ongoing);
    full->set_progress("2/3");
    full->set_spriteid(44);
    full->set_name("Chest");
    full->set_count(5);
    // An item without a single field set. It still has to become a record and show the defaults.
    reply.add_item();
    ASSERT_TRUE(gifts().decodeGiftListProtoData(contentOf(reply)));
    // Drained before the records are read, so they must live by the list's own reference. That is
    // the one reference counted below.
    engine::AutoreleasePool::current().drain();

    const GameGift& gift = *gifts().getGiftAt(0);
    EXPECT_EQ("g1", gift.id);
    // The record holds the number of the enum value: 8 for LoginLuckDraw here and 2 for Ongoing
    // below.
    EXPECT_EQ(8, gift.giftType);
    EXPECT_EQ("Log in 3 days", gift.content);
    EXPECT_EQ(2, gift.status);
    EXPECT_EQ("2/3", gift.progress);
    EXPECT_EQ(44, gift.spriteId);
    EXPECT_EQ("Chest", gift.name);
    EXPECT_EQ(5, gift.count);
    EXPECT_EQ(1u, gift.getReferenceCount());
    const GameGift& bare = *gifts().getGiftAt(1);
    EXPECT_EQ(GameGift::kCompleted, bare.status);
    EXPECT_EQ(GameGift::kBeginner, bare.giftType);
    EXPECT_EQ("", bare.id);
    EXPECT_EQ(0, bare.count);
}

TEST_F(GiftDataManagerTest, DescriptionAndTakeReplies)
{
    GiftResponse detailed = giftReply(GiftEnum_GiftResulttType_Success, {});
    GiftDrawDetailBuf* detail = detailed.mutable_giftdrawdetail();
    detail->set_title("Day 3");
    detail->set_resulttile("You got");
    detail->set_nexttips("Come back tomorrow");
    detail->set_progress("3/7");
    GiftGoodsBuf* goods = detail->add_giftgoods();
    goods->set_goodsname("Potion");
    goods->set_spriteid(12);
    goods->set_count(3);
    detail->add_giftgoods()->set_goodsname("Scroll");
    GiftResponse titleOnly = giftReply(GiftEnum_GiftResulttType_Success, {});
    titleOnly.mutable_giftdrawdetail()->set_title("Only a title");

    ASSERT_TRUE(gifts().decodeGiftDescProtoData(contentOf(detailed)));
    // Fetched once and used after the later decodes too. This works because the manager refills
    // the same object, which the pointer comparison near the end confirms.
    GiftDescData* description = gifts().getGiftDescData();
    EXPECT_EQ("Day 3", description->title);
    EXPECT_EQ("You got", description->resultTitle);
    EXPECT_EQ("Come back tomorrow", description->nextTips);
    EXPECT_EQ("3/7", description->progress);
    ASSERT_EQ(2u, description->goods->count());
    const auto* potion = static_cast<GiftGoodItem*>(description->goods->objectAtIndex(0));
    EXPECT_EQ("Potion", potion->goodsName);
    EXPECT_EQ(12, potion->spriteId);
    EXPECT_EQ(3, potion->count);

    // A refused take sets the reason but must leave the description alone, so the title and both
    // goods are checked again after it.
    EXPECT_FALSE(gifts().decodeGiftTakeProtoData(contentOf(giftReply(GiftEnum_GiftResulttType_Fail, {}, "taken"))));
    EXPECT_EQ("taken", gifts().getErrorMessage());
    EXPECT_EQ("Day 3", description->title);
    EXPECT_EQ(2u, description->goods->count());

    // A new description starts empty: what a detail lacks is not left from the previous one.
    EXPECT_TRUE(gifts().decodeGiftTakeProtoData(contentOf(titleOnly)));
    EXPECT_EQ("Only a title", description->title);
    EXPECT_EQ("", description->nextTips);
    EXPECT_EQ(0u, description->goods->count());

    // A reply with neither a result nor a detail still counts as accepted, and it empties the
    // description, including the title set just before.
    EXPECT_TRUE(gifts().decodeGiftDescProtoData(contentOf(giftReply(std::nullopt, {}))));
    EXPECT_EQ(description, gifts().getGiftDescData());
    EXPECT_EQ("", description->title);
    EXPECT_EQ("", description->resultTitle);
    EXPECT_EQ("", description->progress);
}

TEST_F(GiftDataManagerTest, GiftCodeTextComesFromTheReasonWheneverAResultIsThere)
{
    struct Case {
        const char* label;
        std::string content;
        const char* text;
    };
    // Accepted and refused codes both hand back their reason, so the text is all a caller gets to
    // tell them apart. Without a result the reason "ignored" is dropped and the text is empty.
    const Case cases[] = {
        {"accepted", contentOf(giftReply(GiftEnum_GiftResulttType_Success, {}, "Code accepted")), "Code accepted"},
        {"refused", contentOf(giftReply(GiftEnum_GiftResulttType_Fail, {}, "Code used")), "Code used"},
        {"without a result", contentOf(giftReply(std::nullopt, {}, "ignored")), ""},
        {"empty", "", ""},
        {"unreadable", std::string("\xff\xff", 2), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.text, gifts().decodeGiftTakeCDKey(c.content));
    }
}

TEST_F(GiftDataManagerTest, ReleaseKeepsARefilledListOnce)
{
    // Decoded once, into an empty list: the gift screen's release empties it.
    ASSERT_TRUE(gifts().decodeGiftListProtoData(contentOf(giftReply(GiftEnum_GiftResulttType_Success, {"a"}))));
    gifts().releaseGiftData();
    EXPECT_EQ(0u, gifts().getGiftListSize());

    // Refilled while the screen was open: the first release keeps it, the second empties it.
    ASSERT_TRUE(gifts().decodeGiftListProtoData(contentOf(giftReply(GiftEnum_GiftResulttType_Success, {"a"}))));
    ASSERT_TRUE(gifts().decodeGiftListProtoData(contentOf(giftReply(GiftEnum_GiftResulttType_Success, {"b", "c"}))));
    gifts().releaseGiftData();
    EXPECT_EQ((std::vector<std::string>{"b", "c"}), giftIds());
    gifts().releaseGiftData();
    EXPECT_EQ(0u, gifts().getGiftListSize());

    // The cleans mark the refill, and a clean of nothing clears the mark.
    gifts().cleanGiftDescData();
    gifts().releaseGiftDescData();
    // The getter creates a description if there is none, so whatever the two calls above did, the
    // next clean has something to mark.
    GiftDescData* created = gifts().getGiftDescData();
    gifts().cleanGiftDescData();
    gifts().releaseGiftDescData();
    // The same pointer shows that the release only used up the mark. The release after this one
    // then drops the object.
    EXPECT_EQ(created, gifts().getGiftDescData());
    gifts().releaseGiftDescData();

    // The list and the description share the mark: a clean of an empty list clears what the
    // description's clean set, so the next release drops the description.
    GiftDescData* fresh = gifts().getGiftDescData();
    // The test's own reference keeps the object alive after the manager lets go of it, so that its
    // count can still be read.
    fresh->retain();
    // Takes the pool's pending references out of the count. What remains is one for the manager
    // and one for the test, the 2 checked below.
    engine::AutoreleasePool::current().drain();
    gifts().cleanGiftDescData();
    // The gift list was emptied by the release further up, so this clean finds nothing and takes
    // back the mark that the line before has set.
    gifts().cleanGiftData();
    EXPECT_EQ(2u, fresh->getReferenceCount());
    // With the mark gone, the manager really gives up its reference and the count falls from 2 to
    // 1. Had the mark still been set, it would have stayed at 2.
    gifts().releaseGiftDescData();
    EXPECT_EQ(1u, fresh->getReferenceCount());
    fresh->release();
}

// Counts how often the manager asks for a guide check, so the test needs no real gift screen.
class CountingGuideScreen : public PlayerGuideDelegate {
public:
    void checkPlayerGuideInTheFuture() override { ++checks; }
    int checks = 0;
};

TEST_F(GiftDataManagerTest, TheRegisteredGiftScreenIsAskedToCheckTheGuide)
{
    // Called with no screen registered by this test, to show that the manager copes without one.
    gifts().GiftSceneCheckPlayerGuide();
    CountingGuideScreen screen;
    gifts().setGiftScene(&screen);
    gifts().GiftSceneCheckPlayerGuide();
    EXPECT_EQ(1, screen.checks);
    // The screen is a local object, so the manager must forget it before the test ends. The call
    // that follows shows that a screen taken away is no longer asked: the count stays at 1.
    gifts().setGiftScene(nullptr);
    gifts().GiftSceneCheckPlayerGuide();
    EXPECT_EQ(1, screen.checks);
}

} // namespace giftdatamanagertest
} // namespace
