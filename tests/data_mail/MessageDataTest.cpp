/*
 * Checks how the mail store decodes server replies for paged lists, private conversations, battles
 * and deletions. A test builds a reply, turns it into raw content with contentOf(), hands it to
 * the decoder of its kind and compares what the store then holds. The store belongs to the
 * GameDataManager singleton, so rows, page number and last result outlive a decode and even a
 * test. False from a decoder means that the reply was not taken, while a failed battle or delete
 * still gives true and leaves its code in lastResult.
 */
#include "Data/GameDataManager.h"
#include "Data/MessageData.h"

#include "support/GameReplies.h"
#include "support/MessageReplies.h"

#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::contentOf;
using namespace messagetest;

constexpr auto kAll = MessageEnum_MessageType_All;
constexpr auto kBattle = MessageEnum_MessageType_Battle;
constexpr auto kSystem = MessageEnum_MessageType_System;
constexpr auto kSuccess = MessageEnum_ResultType_Success;
constexpr auto kFail = MessageEnum_ResultType_Fail;
constexpr auto kNoMore = MessageEnum_ResultType_NoMore;

MessageData& mail()
{
    return *GameDataManager::shareManager()->getMessageData();
}

bool decodePage(const MessageResponse& reply)
{
    return mail().decodeMessageListProtoData(contentOf(reply));
}

std::vector<std::string> rowIds()
{
    std::vector<std::string> ids;
    for (int i = 0; i < mail().getMessageListSize(); ++i) ids.push_back(mail().getMessageAt(i)->id);
    return ids;
}

std::vector<std::string> conversationIds()
{
    std::vector<std::string> ids;
    for (int i = 0; i < mail().getPrivateMessageListSize(); ++i) ids.push_back(mail().getPrivateMessageAt(i)->id);
    return ids;
}

class MessageDataTest : public ::testing::Test {
protected:
    // Runs after the test body, so the body's row pointers are out of use when the pool lets its
    // objects go.
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

// Page 1 starts the list afresh and the page right after the held one is appended; a repeated
// page, a skipped page or a Fail is turned away. With b1 held at page 1, page 3 gives false and
// the store still reads page 1 with one row.
TEST_F(MessageDataTest, PagesAppendRestartAndEndAsTheServerSays)
{
    const struct {
        const char* name;
        std::vector<MessageResponse> replies;
        std::vector<bool> taken;
        std::vector<std::string> rows;
        int pageNo;
        // Set by a NoMore result, which still delivers its entries, and also by a success that
        // brings none.
        bool noMore;
        // Counts the entries of the last page taken, not the list: after b1 and b2 it is 1 while
        // two rows are held.
        int added;
    } cases[] = {
        {"another type after three battle pages",
         {page(kBattle, 1, {"b1"}), page(kBattle, 2, {"b2"}), page(kBattle, 3, {"b3"}), page(kSystem, 1, {"s1", "s2"})},
         {true, true, true, true}, {"s1", "s2"}, 1, false, 2},
        {"page 3 at page 1", {page(kBattle, 1, {"b1"}), page(kBattle, 3, {"b3"})}, {true, false}, {"b1"}, 1, false, 1},
        {"page 2 twice", {page(kBattle, 1, {"b1"}), page(kBattle, 2, {"b2"}), page(kBattle, 2, {"x"})},
         {true, true, false}, {"b1", "b2"}, 2, false, 1},
        {"a refused page", {page(kBattle, 1, {"b1"}), page(kBattle, 2, {"b2"}, kFail)}, {true, false}, {"b1"}, 1, false, 1},
        {"no more with entries", {page(kAll, 1, {"a1", "a2"}, kNoMore)}, {true}, {"a1", "a2"}, 1, true, 2},
        {"an empty success", {page(kAll, 1, {"a1"}), page(kAll, 2, {})}, {true, true}, {"a1"}, 2, true, 0},
        {"page 1 of the same type starts again", {page(kAll, 1, {"a1"}, kNoMore), page(kAll, 1, {"a2"})},
         {true, true}, {"a2"}, 1, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is shared, so without this reset the rows, page number, end flag and type of
        // the former case would carry over into this one.
        mail().cleanMessageList();
        mail().setPageNo(0);
        mail().setNoMore(false);
        mail().setMessageRequestType(static_cast<MessageEnum_MessageType>(0));
        for (std::size_t i = 0; i < c.replies.size(); ++i) EXPECT_EQ(c.taken[i], decodePage(c.replies[i])) << i;
        EXPECT_EQ(c.rows, rowIds());
        EXPECT_EQ(c.pageNo, mail().getPageNo());
        EXPECT_EQ(c.noMore, mail().getNoMore());
        EXPECT_EQ(c.added, mail().getAddedCount());
    }
}

TEST_F(MessageDataTest, APageCopiesEveryFieldAndAnEntryWithoutFieldsKeepsTheInitialValues)
{
    MessageResponse reply = page(kBattle, 1, {"7"});
    MessageBuf& full = *reply.mutable_item(0);
    full.set_receiver("me");
    full.set_status(MessageEnum_MessageStatus_Status_Handled);
    full.set_result(MessageEnum_MessageResult_Accepted);
    full.set_isread(MessageEnum_MessageIsRead_HAD_READ);
    full.set_battlemessagetype(MessageEnum_BattleMessageTypeBuf_arena);
    full.set_battleresult(true);
    // An entry with no field set must still become a row, with empty text, zero numbers and false.
    reply.add_item();
    reply.set_isfriend(true);
    ASSERT_TRUE(decodePage(reply));
    const GameMessage& message = *mail().getMessageAt(0);
    EXPECT_EQ("7", message.id);
    EXPECT_EQ("sender 7", message.sender);
    EXPECT_EQ("u7", message.senderId);
    EXPECT_EQ("me", message.receiver);
    EXPECT_EQ("title 7", message.title);
    EXPECT_EQ("content 7", message.content);
    EXPECT_EQ(kBattle, message.type);
    // The record keeps the wire enums as plain numbers, here 1 for handled, 3 for accepted and 2
    // for arena.
    EXPECT_EQ(1, message.status);
    EXPECT_EQ(3, message.result);
    EXPECT_EQ(1700000000000LL, message.time);
    EXPECT_EQ(1, message.isRead);
    EXPECT_EQ(2, message.battleMessageType);
    EXPECT_TRUE(message.battleResult);
    const GameMessage& bare = *mail().getMessageAt(1);
    EXPECT_EQ("", bare.id);
    EXPECT_EQ(0, bare.type);
    EXPECT_EQ(0, bare.isRead) << "unread";
    EXPECT_FALSE(bare.battleResult);
    EXPECT_TRUE(mail().getIsFriend());
    EXPECT_EQ(nullptr, mail().getMessageAt(-1));
    EXPECT_EQ(nullptr, mail().getMessageAt(2));
}

TEST_F(MessageDataTest, AConversationIsReversedAndKeepsThePartnerFieldsTheReplyLacks)
{
    ASSERT_TRUE(mail().decodeMessageListPrivateProtoData(contentOf(conversation({"A", "B", "C"}, "u9", "nine"))));
    EXPECT_EQ((std::vector<std::string>{"C", "B", "A"}), conversationIds());
    EXPECT_EQ("nine", mail().friendNick);
    // Names no nick for the partner, so the nick, signature, sprite and VIP level of the first
    // reply have to survive while the rows are replaced.
    MessageResponse bare = conversation({"D"}, "u9");
    bare.set_result(kFail);
    ASSERT_TRUE(mail().decodeMessageListPrivateProtoData(contentOf(bare))) << "the result is not read";
    EXPECT_EQ((std::vector<std::string>{"D"}), conversationIds());
    EXPECT_EQ("nine", mail().friendNick);
    EXPECT_EQ("sig of nine", mail().friendSignature);
    EXPECT_EQ(26001, mail().friendHeadSpriteId);
    EXPECT_EQ(2, mail().friendVipLevel);
    // An empty conversation empties the list and still gives true, unlike an empty message page,
    // which keeps the rows and marks the end.
    ASSERT_TRUE(mail().decodeMessageListPrivateProtoData(contentOf(conversation({}, "u9"))));
    EXPECT_EQ(0, mail().getPrivateMessageListSize());
}

TEST_F(MessageDataTest, AFailedBattleKeepsThePreviousBattleAndASuccessReplacesIt)
{
    ASSERT_TRUE(mail().decodeMessageBattleProtoData(contentOf(battle(kSuccess, BattleEnum_BattleResultType_LOSS, 2))));
    ASSERT_EQ(1u, mail().battles.size());
    EXPECT_EQ(2, mail().starLevel);
    EXPECT_EQ("rival", mail().rivalNick);
    EXPECT_EQ(38, mail().rivalLevel);
    EXPECT_EQ(4, mail().rivalVipLevel);
    EXPECT_EQ("me", mail().userId);
    EXPECT_EQ(40, mail().userLevel);
    // True says that the reply was read. The failure shows as 2 in lastResult, and neither the WIN
    // nor its 3 stars replace the stored LOSS with 2.
    EXPECT_TRUE(mail().decodeMessageBattleProtoData(contentOf(battle(kFail, BattleEnum_BattleResultType_WIN, 3))));
    EXPECT_EQ(2, mail().lastResult);
    ASSERT_EQ(1u, mail().battles.size());
    EXPECT_EQ(BattleEnum_BattleResultType_LOSS, mail().battles[0].result().resulttype());
    EXPECT_EQ(2, mail().starLevel);
}

TEST_F(MessageDataTest, ADeleteTakesItsResultButNotAReplyToAnotherRequest)
{
    EXPECT_TRUE(mail().decodeMessageDeleteProtoData(
        contentOf(reply(MessageEnum_RequestType_Delete, kSystem, 0, MessageEnum_ResultType_Fail))));
    EXPECT_EQ(2, mail().lastResult);
    // Built like the delete reply after it, which turns lastResult into 1; a value still at 2
    // shows that the request type is checked before the result is stored.
    EXPECT_FALSE(mail().decodeMessageDeleteProtoData(contentOf(reply(MessageEnum_RequestType_Read, kSystem))));
    EXPECT_EQ(2, mail().lastResult);
    EXPECT_TRUE(mail().decodeMessageDeleteProtoData(contentOf(reply(MessageEnum_RequestType_Delete, kSystem))));
    EXPECT_EQ(1, mail().lastResult);
}

TEST_F(MessageDataTest, EmptyAndUnreadableRepliesChangeNothing)
{
    ASSERT_TRUE(decodePage(page(kAll, 1, {"a1"})));
    // The other tests see 1 and 2 as result codes, so 7 would be lost if a decoder stored a result
    // for content it cannot read.
    mail().lastResult = 7;
    for (const std::string& content : {std::string(), std::string("\x01\x02\x03", 3)}) {
        EXPECT_FALSE(mail().decodeMessageListProtoData(content));
        EXPECT_FALSE(mail().decodeMessageListPrivateProtoData(content));
        EXPECT_FALSE(mail().decodeMessageDeleteProtoData(content));
        EXPECT_FALSE(mail().decodeMessageBattleProtoData(content));
    }
    EXPECT_EQ((std::vector<std::string>{"a1"}), rowIds());
    EXPECT_EQ(7, mail().lastResult);
    EXPECT_EQ(1, mail().currentTab) << "All at first";
}

} // namespace
