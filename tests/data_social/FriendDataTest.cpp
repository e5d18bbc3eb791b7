/*
 * Runs friend replies through the hub's decoders and checks the friend list, the paging state and
 * the values handed back to the caller. The decoders share one list but treat it differently:
 * paging appends or restarts it, a lookup narrows it to one player, a list by index replaces it,
 * and blacklist or signature replies leave it alone. Recommendations have a list of their own.
 * SetUp puts the shared record in a known state, and the two tests with case tables call it again
 * for each case.
 */
#include "Data/FriendData.h"
#include "Data/GameDataManager.h"

#include "support/FriendReplies.h"
#include "support/GameData.h"
#include "support/GameReplies.h"

#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using friendtest::friendPage;
using friendtest::friendReply;
using friendtest::names;
using testsupport::contentOf;
using testsupport::hub;

constexpr auto kList = FriendEnum_FriendRequestType_LIST;
constexpr auto kBlackList = FriendEnum_FriendRequestType_BLACKLIST_INDEX;
constexpr auto kLookup = FriendEnum_FriendRequestType_RANK_DETAIL_DATA;
constexpr auto kSuccess = FriendEnum_FriendResultTypeBuf_SUCCESS;
constexpr auto kFail = FriendEnum_FriendResultTypeBuf_FAIL;
constexpr auto kNoMore = FriendEnum_FriendResultTypeBuf_NO_MORE;
constexpr auto kNotExist = FriendEnum_FriendResultTypeBuf_NOT_EXIST;

FriendData& friends()
{
    return *hub().getFriendData();
}

std::vector<std::string> nicks()
{
    std::vector<std::string> all;
    for (int i = 0; i < friends().getFriendInfoListSize(); ++i) all.push_back(friends().getFriendInfoAt(i)->nick);
    return all;
}

class FriendDataTest : public ::testing::Test {
protected:
    // Page 1 restarts the list whatever an earlier test or case left in it, which is why this can
    // run again inside a loop.
    void SetUp() override
    {
        // Two friends on page 1, counts 2 of 50.
        ASSERT_TRUE(hub().decodeFriendProtoData(contentOf(friendPage(kList, 1, {"a", "b"}, kSuccess, 2, 50))));
        // A decode that appends, or finds an empty page, writes 0 or more here, so a -1 afterwards
        // shows that the count was not touched.
        friends().setAddedCount(-1);
    }
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(FriendDataTest, PagesMergeInOrderAndAnotherListOrAFirstPageStartsAgain)
{
    struct Case {
        const char* name;
        FriendResponse reply;
        bool decoded;
        std::vector<std::string> held;
        int type;
        int pageNo;
        bool noMore;
        int added;
        int current;
    };
    // The held page is 1, so page 2 of the same list can follow, while page 3 is refused and
    // changes nothing. Another list type restarts from the page it comes with, so the blacklist
    // starts at 2 holding just x.
    const Case cases[] = {
        {"page 2 appends", friendPage(kList, 2, {"c"}), true, {"a", "b", "c"}, kList, 2, false, 1, 2},
        {"a stale page 3", friendPage(kList, 3, {"c"}), false, {"a", "b"}, kList, 1, false, -1, 2},
        {"FAIL", friendPage(kList, 2, {"c"}, kFail), false, {"a", "b"}, kList, 1, false, -1, 2},
        {"page 1 restarts", friendPage(kList, 1, {"c"}, kSuccess, 7), true, {"c"}, kList, 1, false, 1, 7},
        {"the blacklist at page 2 restarts from page 2", friendPage(kBlackList, 2, {"x"}), true, {"x"}, kBlackList, 2,
         false, 1, 2},
        {"an empty SUCCESS page ends", friendPage(kList, 2, {}), true, {"a", "b"}, kList, 2, true, 0, 2},
        {"a NO_MORE page appends and ends", friendPage(kList, 2, {"c"}, kNoMore), true, {"a", "b", "c"}, kList, 2, true,
         1, 2},
        {"an empty NO_MORE first page empties and ends", friendPage(kList, 1, {}, kNoMore), true, {}, kList, 1, true, 0,
         2},
        {"NOT_EXIST appends nothing", friendPage(kList, 2, {"c"}, kNotExist), true, {"a", "b"}, kList, 2, false, -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        EXPECT_EQ(c.decoded, hub().decodeFriendProtoData(contentOf(c.reply)));
        EXPECT_EQ(c.held, nicks());
        EXPECT_EQ(c.type, friends().getRequestType());
        EXPECT_EQ(c.pageNo, friends().getPageNo());
        EXPECT_EQ(c.noMore, friends().getNoMore());
        // NOT_EXIST is the odd one: it decodes to true and moves the page on to 2, yet c is not
        // appended and the added count keeps its -1.
        EXPECT_EQ(c.added, friends().getAddedCount());
        // Only the reply that restarts page 1 carries a count, 7; the others have none and keep
        // the 2 from SetUp. No case brings a maximum, so it stays 50.
        EXPECT_EQ(c.current, friends().currentFriendCount);
        EXPECT_EQ(50, friends().maxFriendCount);
    }
}

TEST_F(FriendDataTest, EveryFieldOfAPlayerIsCopied)
{
    FriendResponse reply = friendReply(kList, 1);
    // addPlayer returns a pointer into the reply, so the setters below change the message itself
    // and must run before contentOf serializes it.
    FriendInfoBuf* source = friendtest::addPlayer(reply, "full");
    source->set_serialid(123);
    source->set_online(1);
    source->set_spriteid(2);
    source->set_headspriteid(3);
    source->set_highlightspriteid(4);
    source->set_level(35);
    // This and the reputation of 5000000000 exceed the 32-bit range, which ends at 4294967295 even
    // unsigned, so a narrower field on the way would give a different number.
    source->set_lastlogintime(1700000000000LL);
    source->set_signature("hello");
    source->set_userreputation(5000000000LL);
    source->set_taskpross("3-2");
    source->set_realm("realm");
    source->set_combatpower(999);
    source->set_isinblack(1);
    source->set_isfriend(1);
    source->set_careertype(4);
    ASSERT_TRUE(hub().decodeFriendProtoData(contentOf(reply)));
    const FriendInfo& info = *friends().getFriendInfoAt(0);
    EXPECT_EQ("u-full", info.userId);
    EXPECT_EQ(123, info.serialId);
    EXPECT_EQ("full", info.nick);
    EXPECT_EQ(1, info.onLine);
    EXPECT_EQ(2, info.spriteId);
    EXPECT_EQ(3, info.headSpriteId);
    EXPECT_EQ(4, info.highLightSpriteId);
    EXPECT_EQ(35, info.level);
    EXPECT_EQ(1700000000000LL, info.lastLoginTime);
    EXPECT_EQ("hello", info.signature);
    EXPECT_EQ(5000000000LL, info.userReputation);
    EXPECT_EQ("3-2", info.taskPross);
    EXPECT_EQ("realm", info.realm);
    EXPECT_EQ(999, info.combatPower);
    EXPECT_EQ(1, info.isInblack);
    EXPECT_EQ(1, info.isFriend);
    EXPECT_EQ(4, info.careerType);
}

TEST_F(FriendDataTest, RemovingMovesTheLaterRecordsUpAndIgnoresIndexesOutside)
{
    friends().removeFriendInfoAt(-1);
    // With two records the valid indexes are 0 and 1, so -1 and 2 are the nearest ones outside.
    friends().removeFriendInfoAt(2);
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), nicks());
    friends().removeFriendInfoAt(0);
    EXPECT_EQ((std::vector<std::string>{"b"}), nicks());
    friends().removeFriendInfoAt(0);
    EXPECT_EQ(0, friends().getFriendInfoListSize());
    EXPECT_EQ(nullptr, friends().getFriendInfoAt(0));
}

TEST_F(FriendDataTest, ALookupHoldsOnlyItsLastPlayerAndSucceedsOnlyWithOne)
{
    struct Case {
        const char* name;
        FriendResponse reply;
        bool decoded;
        std::vector<std::string> held;
        std::string reason;
    };
    FriendResponse refused = friendPage(kLookup, 1, {"p"}, kFail);
    refused.set_reason("no such player");
    FriendResponse missing = friendPage(kLookup, 1, {"p"}, kNotExist);
    missing.set_reason("gone");
    // True comes back only when a player was stored, and of two players the later one wins, so p,
    // q leaves q. Without a player, or with NOT_EXIST, the list is emptied; FAIL alone keeps a and
    // b. The reason is handed out in both kinds of failure.
    const Case cases[] = {
        {"two players", friendPage(kLookup, 1, {"p", "q"}), true, {"q"}, ""},
        {"none", friendPage(kLookup, 1, {}), false, {}, ""},
        {"NOT_EXIST", friendPage(kLookup, 1, {"p"}, kNotExist), false, {}, ""},
        {"NOT_EXIST hands its reason out", missing, false, {}, "gone"},
        {"FAIL keeps the list", refused, false, {"a", "b"}, "no such player"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        std::string reason;
        EXPECT_EQ(c.decoded, hub().decodeRankUserInfoData(contentOf(c.reply), reason));
        EXPECT_EQ(c.held, nicks());
        EXPECT_EQ(c.reason, reason);
        EXPECT_EQ(2, friends().currentFriendCount) << "a lookup without counts keeps them";
        EXPECT_EQ(50, friends().maxFriendCount);
    }
}

TEST_F(FriendDataTest, AfterALookupNoPageOfFriendsAppendsToIt)
{
    std::string reason;
    ASSERT_TRUE(hub().decodeRankUserInfoData(contentOf(friendPage(kLookup, 1, {"p"})), reason));
    // The list now holds a looked-up player, and page 2 of friends must not land behind it. Page 1
    // is accepted because it starts the list again.
    EXPECT_FALSE(hub().decodeFriendProtoData(contentOf(friendPage(kList, 2, {"c"}))));
    EXPECT_EQ((std::vector<std::string>{"p"}), nicks());
    EXPECT_TRUE(hub().decodeFriendProtoData(contentOf(friendPage(kList, 1, {"c"}))));
    EXPECT_EQ((std::vector<std::string>{"c"}), nicks());
}

TEST_F(FriendDataTest, AListByIndexReplacesTheListAndARefusalEmptiesItWithItsReason)
{
    std::string reason;
    EXPECT_TRUE(hub().decodeFriendInfoAtIndex(contentOf(friendPage(kList, 1, {"p", "q"})), reason));
    EXPECT_EQ((std::vector<std::string>{"p", "q"}), nicks());
    // Here a FAIL empties the list, whereas the paging and lookup decoders keep it on FAIL.
    FriendResponse refused = friendPage(kList, 1, {"r"}, kFail);
    refused.set_reason("refused");
    EXPECT_FALSE(hub().decodeFriendInfoAtIndex(contentOf(refused), reason));
    EXPECT_EQ("refused", reason);
    EXPECT_EQ(0, friends().getFriendInfoListSize());
}

TEST_F(FriendDataTest, RecommendationsAreReplacedByEveryReplyAndFilledOnlyOnSuccess)
{
    FriendResponse offer = friendPage(FriendEnum_FriendRequestType_RECOMMAND_FRIENDS, 1, {"r0", "r1"});
    offer.mutable_friendinfo(1)->set_combatpower(77);
    ASSERT_TRUE(hub().decodeFriendRecommendListProtoData(contentOf(offer)));
    ASSERT_EQ(2, friends().getFriendRecommendInfoListSize());
    // The record belongs to the recommendation list, so this reference must not be used after the
    // next reply, which empties that list.
    const FriendRecommendInfo& second = *friends().getFriendRecommendInfoAt(1);
    EXPECT_EQ("u-r1", second.userId);
    EXPECT_EQ("r1", second.nick);
    EXPECT_EQ(30, second.level);
    EXPECT_EQ(77, second.combatPower);
    EXPECT_EQ(nullptr, friends().getFriendRecommendInfoAt(2));
    // True means here only that the reply was read: with kFail the old recommendations are gone
    // and none replace them.
    EXPECT_TRUE(hub().decodeFriendRecommendListProtoData(
        contentOf(friendPage(FriendEnum_FriendRequestType_RECOMMAND_FRIENDS, 1, {"r2"}, kFail))));
    EXPECT_EQ(0, friends().getFriendRecommendInfoListSize());
    EXPECT_EQ(2, friends().getFriendInfoListSize()) << "the friend list stays";
}

TEST_F(FriendDataTest, AddsHandBackTheAddedIdsOnlyOnSuccess)
{
    const auto add = FriendEnum_FriendRequestType_ADD_FRIEND;
    FriendResponse added = friendPage(add, 1, {"x", "y"});
    std::vector<std::string> ids;
    FriendEnum_FriendResultTypeBuf result = kFail;
    std::string reason;
    added.set_reason("added");
    EXPECT_TRUE(hub().decodeFriendAddData(contentOf(added), ids, result, reason));
    EXPECT_EQ((std::vector<std::string>{"u-x", "u-y"}), ids);
    EXPECT_EQ(kSuccess, result);
    EXPECT_EQ("added", reason);
    // The ids of the first reply have to go before the second call, or the check for an empty
    // vector could not show that a refusal adds none.
    ids.clear();
    FriendResponse refused = friendPage(add, 1, {"x"}, kNotExist);
    refused.set_reason("nobody");
    EXPECT_FALSE(hub().decodeFriendAddData(contentOf(refused), ids, result, reason));
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(kNotExist, result);
    EXPECT_EQ("nobody", reason);
    EXPECT_TRUE(hub().decodeFriendAddResultData(contentOf(friendReply(FriendEnum_FriendRequestType_AGREE_ADD))));
    EXPECT_FALSE(
        hub().decodeFriendAddResultData(contentOf(friendReply(FriendEnum_FriendRequestType_AGREE_ADD, 1, kFail))));
}

TEST_F(FriendDataTest, BlacklistAndSignatureRepliesHandBackTheirResult)
{
    for (const auto result : {kSuccess, kFail, kNoMore}) {
        SCOPED_TRACE(result);
        FriendResponse reply = friendReply(FriendEnum_FriendRequestType_ADDTO_BLACKLIST, 1, result);
        reply.set_reason("why");
        // NOT_EXIST is not among the results tried, so the check below would fail if the decoder
        // left the value alone.
        FriendEnum_FriendResultTypeBuf given = kNotExist;
        std::string reason;
        // Adding to the blacklist returns true for FAIL and NO_MORE too, and the caller learns the
        // outcome from the second argument. The signature decoder reports through its return
        // value, which is false for both.
        EXPECT_TRUE(hub().decodeBlackListAddProtoData(contentOf(reply), given, reason));
        EXPECT_EQ(result, given);
        EXPECT_EQ("why", reason);
        EXPECT_EQ(result == kSuccess, hub().decodeSignatureChangeProtoData(contentOf(
                                          friendReply(FriendEnum_FriendRequestType_UPDATE_SIGNATURE, 1, result))));
    }
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), nicks()) << "neither changes the list";
}

TEST_F(FriendDataTest, EmptyOrUnreadableRepliesChangeNothing)
{
    // This reply has a result and a player but does not say which request it answers. The decoders
    // turn it down like the empty and the unreadable content.
    FriendResponse withoutRequest;
    withoutRequest.set_resulttype(kSuccess);
    friendtest::addPlayer(withoutRequest, "z");
    for (const std::string& content : {std::string(), std::string("\xff\xff"), contentOf(withoutRequest)}) {
        std::vector<std::string> ids;
        FriendEnum_FriendResultTypeBuf result = kNotExist;
        // The presets must survive the calls: the reply without a request says SUCCESS, and still
        // neither result nor reason may change.
        std::string reason = "kept";
        EXPECT_FALSE(hub().decodeFriendProtoData(content));
        EXPECT_FALSE(hub().decodeFriendInfoAtIndex(content, reason));
        EXPECT_FALSE(hub().decodeRankUserInfoData(content, reason));
        EXPECT_FALSE(hub().decodeBlackListAddProtoData(content, result, reason));
        EXPECT_FALSE(hub().decodeFriendAddData(content, ids, result, reason));
        EXPECT_FALSE(hub().decodeFriendAddResultData(content));
        EXPECT_FALSE(hub().decodeSignatureChangeProtoData(content));
        EXPECT_FALSE(hub().decodeFriendRecommendListProtoData(content));
        EXPECT_EQ(kNotExist, result);
        EXPECT_EQ("kept", reason);
        EXPECT_TRUE(ids.empty());
        EXPECT_EQ((std::vector<std::string>{"a", "b"}), nicks());
    }
}

} // namespace
