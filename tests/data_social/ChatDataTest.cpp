/*
 * Feeds serialized chat replies to the hub's decoders and checks what the shared chat record then
 * holds. The list decoder binds a whole reply and reverses its items, the save decoder binds the
 * same way but takes nothing from a failed reply, and the envelope decoder appends items in reply
 * order. The record outlives a single test, so its contents have to be released between tests. The
 * last test merges two plain lists without the hub.
 */
#include "Data/ChatData.h"
#include "Data/GameChat.h"
#include "Data/GameDataManager.h"

#include "support/ChatReplies.h"
#include "support/GameData.h"
#include "support/GameReplies.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"

#include "response.pb.h"
#include "responseheader.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using chattest::addItem;
using chattest::addTopItem;
using chattest::chatReply;
using chattest::setHorns;
using testsupport::contentOf;
using testsupport::hub;

constexpr auto kGet = ChatEnum_ChatRequestType_Get;
constexpr auto kSave = ChatEnum_ChatRequestType_Save;
constexpr auto kPublic = ChatEnum_ChatType_Public;
constexpr auto kClique = ChatEnum_ChatType_Clique;
constexpr auto kTop = ChatEnum_ChatType_Top;

ChatData& chat()
{
    return *hub().getChatData();
}

std::vector<std::string> contentsOf(const engine::Array* list)
{
    std::vector<std::string> all;
    for (engine::Ref* record : *list) all.push_back(static_cast<GameChat*>(record)->content);
    return all;
}
std::vector<std::string> recent()
{
    return contentsOf(chat().getRecentChatRecords());
}
std::vector<std::string> tops()
{
    return contentsOf(chat().getTopChatRecords());
}

// A list of records with the contents.
engine::Array* records(const std::vector<std::string>& contents)
{
    engine::Array* list = engine::Array::create();
    for (const std::string& content : contents) {
        auto* record = new GameChat();
        record->content = content;
        list->addObject(record);
        // addObject takes its own reference, so giving up the one from new leaves the list as the
        // only owner.
        record->release();
    }
    return list;
}

// Times fall from 3000 to 1000 in reply order. Binding reverses the items, so A ends up last and
// its 3000 becomes recentTime. The horn numbers differ so that swapped counters would show.
ChatResponse abcReply(ChatEnum_ChatRequestType type = kGet)
{
    ChatResponse reply = chatReply(type, kPublic, 0);
    reply.set_result(ChatEnum_ChatResulttType_Success);
    addItem(reply, "a", "A", 3000);
    addItem(reply, "b", "B", 2000);
    addItem(reply, "c", "C", 1000);
    setHorns(reply, 5, 2);
    return reply;
}

class ChatDataTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Without this the next test would find the old records, because a get appends to what is
        // held.
        chat().releaseChatData();
        engine::AutoreleasePool::current().drain();
    }
};

TEST_F(ChatDataTest, ItemsAreHeldLastFirstWithTheChannelTheHornsAndTheLastRecordsTime)
{
    ChatResponse reply = abcReply();
    // Item 1 is B, and the middle one of three keeps index 1 when the order is reversed, so the
    // checks at index 1 look at the item that lost its channel. It reads as clique and does not
    // take over the reply's public channel.
    reply.mutable_item(1)->clear_chattype();
    ASSERT_TRUE(hub().decodeChatListProtoData(contentOf(reply)));
    EXPECT_EQ((std::vector<std::string>{"C", "B", "A"}), recent());
    EXPECT_EQ(3000, chat().recentTime);
    EXPECT_EQ(kPublic, chat().chatType);
    EXPECT_EQ(ChatEnum_ChatResulttType_Success, chat().result);
    EXPECT_EQ(5, chat().getCountOfXiaolaba());
    EXPECT_EQ(2, chat().getCountOfJinlaba());
    ASSERT_NE(nullptr, chat().getGameChatByIndex(1));
    EXPECT_EQ(kClique, chat().getGameChatByIndex(1)->chatType) << "an item without a channel";
    EXPECT_EQ("u-b", chat().getGameChatByIndex(1)->uid);
    EXPECT_EQ("b", chat().getGameChatByIndex(1)->nickName);
    EXPECT_EQ(nullptr, chat().getGameChatByIndex(3));
    EXPECT_EQ(nullptr, chat().getGameChatByIndex(-1));
    EXPECT_EQ(nullptr, chat().getGameTopChatByIndex(0));
}

TEST_F(ChatDataTest, AGetAppendsUnlessAskedToClearAndASaveReplacesTheMessagesButNotTheTops)
{
    struct Case {
        const char* name;
        ChatEnum_ChatRequestType type;
        bool clearRecent;
        bool clearTop;
        std::vector<std::string> recent;
        std::vector<std::string> tops;
    };
    // Before each case the record holds old and oldTop. A save empties the messages even with
    // clearRecent false, while the tops go only when clearTop is set: a save with both flags false
    // turns old into N but leaves oldTop in front of T.
    const Case cases[] = {
        {"a get", kGet, false, false, {"old", "N"}, {"oldTop", "T"}},
        {"a get after a tab", kGet, true, true, {"N"}, {"T"}},
        {"a save", kSave, false, false, {"N"}, {"oldTop", "T"}},
        {"a save after a tab", kSave, false, true, {"N"}, {"T"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chat().releaseChatData();
        ChatResponse first = chatReply(kGet, kPublic);
        addItem(first, "o", "old", 10);
        addTopItem(first, "o", "oldTop", 11);
        ASSERT_TRUE(hub().decodeChatListProtoData(contentOf(first)));
        // The flags are set after the first reply is bound because a bind uses them up: both read
        // false once the second reply is in.
        chat().clearRecentOnBind = c.clearRecent;
        chat().clearTopOnBind = c.clearTop;
        ChatResponse next = chatReply(c.type, kPublic, 5);
        addItem(next, "n", "N", 20);
        addTopItem(next, "t", "T", 21);
        ASSERT_TRUE(hub().decodeChatListProtoData(contentOf(next)));
        EXPECT_EQ(c.recent, recent());
        EXPECT_EQ(c.tops, tops());
        EXPECT_EQ(20, chat().recentTime);
        EXPECT_FALSE(chat().clearRecentOnBind);
        EXPECT_FALSE(chat().clearTopOnBind);
    }
}

TEST_F(ChatDataTest, ATopItemAtTheRequestsTimeIsDroppedAndOneWithoutATimeIsKept)
{
    ChatResponse reply = chatReply(kGet, kPublic, 700);
    // The reply's time is 700, so the top item at 700 is left out and the one at 800 stays. An
    // item with no time is kept too, and it comes first because it was added last.
    addTopItem(reply, "x", "at the time", 700);
    addTopItem(reply, "y", "later", 800);
    addTopItem(reply, "z", "no time", 0)->clear_time();
    ASSERT_TRUE(hub().decodeChatListProtoData(contentOf(reply)));
    EXPECT_EQ((std::vector<std::string>{"no time", "later"}), tops());
    EXPECT_EQ(0, chat().recentTime) << "no message is held";
}

TEST_F(ChatDataTest, FailKeepsAllButTheReasonWhichTheNextResultEmpties)
{
    ASSERT_TRUE(hub().decodeChatListProtoData(contentOf(abcReply())));
    chat().clearRecentOnBind = true;
    // Channel, horns, item and result differ from what abcReply left, so a value wrongly taken
    // from the failed reply would show up below. clearRecentOnBind stays set, since nothing was
    // bound.
    ChatResponse refused = chatReply(kGet, kTop, 99);
    refused.set_result(ChatEnum_ChatResulttType_Fail);
    refused.set_reseason("T");
    addItem(refused, "d", "D", 4000);
    setHorns(refused, 0, 0);
    EXPECT_FALSE(hub().decodeChatListProtoData(contentOf(refused)));
    EXPECT_EQ("T", chat().reason);
    EXPECT_FALSE(chat().refused);
    EXPECT_EQ((std::vector<std::string>{"C", "B", "A"}), recent());
    EXPECT_EQ(kPublic, chat().chatType);
    EXPECT_EQ(3000, chat().recentTime);
    EXPECT_EQ(5, chat().getCountOfXiaolaba());
    EXPECT_EQ(ChatEnum_ChatResulttType_Success, chat().result);
    EXPECT_TRUE(chat().clearRecentOnBind);

    ChatResponse next = chatReply(kGet, kPublic);
    next.set_result(ChatEnum_ChatResulttType_Success);
    EXPECT_TRUE(hub().decodeChatListProtoData(contentOf(next)));
    EXPECT_EQ("", chat().reason);
}

TEST_F(ChatDataTest, ARefusedMessageKeepsTheListsAndTakesTheHornsAndTheReason)
{
    for (const auto result : {ChatEnum_ChatResulttType_Forbidden, ChatEnum_ChatResulttType_ShortOfTools}) {
        SCOPED_TRACE(result);
        // abcReply is a get and would append, so without the release the second round would hold
        // six records in place of three.
        chat().releaseChatData();
        ASSERT_TRUE(hub().decodeChatListProtoData(contentOf(abcReply())));
        // A save normally empties the messages. With Forbidden or ShortOfTools the lists are not
        // touched, but the result, the reason and the horns are stored, here 0 and 1 in place of 5
        // and 2.
        ChatResponse refused = chatReply(kSave, kPublic, 12);
        refused.set_result(result);
        refused.set_reseason("喇叭不足");
        setHorns(refused, 0, 1);
        EXPECT_FALSE(hub().decodeChatListProtoData(contentOf(refused)));
        EXPECT_TRUE(chat().refused);
        EXPECT_EQ("喇叭不足", chat().reason);
        EXPECT_EQ(result, chat().result);
        EXPECT_EQ(0, chat().getCountOfXiaolaba());
        EXPECT_EQ(1, chat().getCountOfJinlaba());
        EXPECT_EQ((std::vector<std::string>{"C", "B", "A"}), recent()) << "a refused save empties nothing";
        EXPECT_EQ(3000, chat().recentTime);
        EXPECT_FALSE(hub().decodeChatSaveProtoData(contentOf(refused)));
    }
}

TEST_F(ChatDataTest, TheMessageDecodersRefuseWhatDoesNotReadAndBindTheRest)
{
    EXPECT_FALSE(hub().decodeChatListProtoData(""));
    EXPECT_FALSE(hub().decodeChatListProtoData("not a reply"));
    EXPECT_FALSE(hub().decodeChatSaveProtoData(""));
    // The list decoder stores the reason of a failed reply. The save decoder leaves even that
    // alone, so messages and reason both stay empty.
    ChatResponse failed = abcReply(kSave);
    failed.set_result(ChatEnum_ChatResulttType_Fail);
    failed.set_reseason("T");
    EXPECT_FALSE(hub().decodeChatSaveProtoData(contentOf(failed)));
    EXPECT_TRUE(recent().empty()) << "a failed save binds nothing";
    EXPECT_EQ("", chat().reason) << "nor its reason";
    EXPECT_TRUE(hub().decodeChatSaveProtoData(contentOf(abcReply(kSave))));
    EXPECT_EQ((std::vector<std::string>{"C", "B", "A"}), recent());
}

TEST_F(ChatDataTest, AnEnvelopesChatItemsAreAppendedInReplyOrder)
{
    // A null content builds an envelope that has a header but no chat reply inside, which the
    // decoder has to refuse.
    const auto envelope = [](const std::string* content) {
        return testsupport::replyBytes(testsupport::replyHeader(RequestEnum_Command_Chat), content);
    };
    ChatEnum_ChatResulttType result = ChatEnum_ChatResulttType_Fail;
    EXPECT_FALSE(hub().decodeChatProtoData("", result));
    EXPECT_FALSE(hub().decodeChatProtoData("no envelope", result));
    EXPECT_FALSE(hub().decodeChatProtoData(envelope(nullptr), result));
    const std::string unreadable = "\xff\xff";
    EXPECT_FALSE(hub().decodeChatProtoData(envelope(&unreadable), result));
    const std::string nothing = contentOf(chatReply(kGet, kPublic));
    EXPECT_FALSE(hub().decodeChatProtoData(envelope(&nothing), result));

    ASSERT_TRUE(hub().decodeChatListProtoData(contentOf(abcReply())));
    ChatResponse more = chatReply(kGet, kPublic);
    // The envelope decoder returns true for this reply, although the list decoder returns false
    // for ShortOfTools. The caller has to look at the second argument to learn the outcome.
    more.set_result(ChatEnum_ChatResulttType_ShortOfTools);
    addItem(more, "d", "D", 4000, 0);
    addItem(more, "e", "E", 5000);
    const std::string content = contentOf(more);
    EXPECT_TRUE(hub().decodeChatProtoData(envelope(&content), result));
    EXPECT_EQ(ChatEnum_ChatResulttType_ShortOfTools, result);
    EXPECT_EQ((std::vector<std::string>{"C", "B", "A", "D", "E"}), recent());
    // D sits at index 3, behind the three records already held. Its channel reads 0, while the
    // list decoder gives an item without a channel the clique one.
    EXPECT_EQ(0, chat().getGameChatByIndex(3)->chatType) << "no channel copied where the item has none";
}

TEST_F(ChatDataTest, MixingKeepsTheTenNewestWithTheNewerOnesLastFirst)
{
    struct Case {
        const char* name;
        std::vector<std::string> newer;
        std::vector<std::string> older;
        std::vector<std::string> merged;
    };
    // The result has at most ten records. Three newer and nine older make twelve, so o0 and o1
    // fall off the front and n2, n1, n0 follow o8. With twelve newer ones there is no room for an
    // older record, and n0 and n1 are lost as well.
    const Case cases[] = {
        {"12 newer, 5 older",
         {"n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9", "n10", "n11"},
         {"o0", "o1", "o2", "o3", "o4"},
         {"n11", "n10", "n9", "n8", "n7", "n6", "n5", "n4", "n3", "n2"}},
        {"3 newer, 9 older",
         {"n0", "n1", "n2"},
         {"o0", "o1", "o2", "o3", "o4", "o5", "o6", "o7", "o8"},
         {"o2", "o3", "o4", "o5", "o6", "o7", "o8", "n2", "n1", "n0"}},
        {"no newer", {}, {"o0", "o1"}, {"o0", "o1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Array* older = records(c.older);
        // The merge writes into its second argument, so that list is both input and result.
        ChatData::mixtureChatRecords(records(c.newer), older);
        EXPECT_EQ(c.merged, contentsOf(older));
    }
}

} // namespace
