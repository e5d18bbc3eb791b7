/*
 * Covers the detail pop-ups for system notices, friend requests and private conversations:
 * closing, deleting, answering, sending and adding a friend. Most tests reach a pop-up through
 * openRow, which opens the centre and taps its row; others come from a friend card or show the
 * conversation directly. Where a pop-up was opened from decides how it ends: from the centre,
 * closing reloads the tab it came from, while from a friend card it just disappears. Requests are
 * checked by index, with the count taken before a tap naming the first request that tap sends, so
 * the order of counting, queueing and tapping matters.
 */
#include "scene_message/MailFixture.h"

#include "Scene/Friend/FriendDetail.h"
#include "Scene/Friend/FriendDetailItem.h"
#include "Scene/Message/MessagePrivateDetailItem.h"
#include "Scene/Message/MessagePrivateDetailLayer.h"
#include "Scene/Message/MessageRequestDetailLayer.h"
#include "Scene/Message/MessageSystemDetailLayer.h"
#include "Scene/UI/CUIEditBox.h"

#include "FriendService.pb.h"

#include <gtest/gtest.h>

namespace {

using messagetest::conversation;
using messagetest::page;
using messagetest::reply;

// Adds the tapping and closing steps that the three kinds of detail share, with the pop-up's class
// as template argument.
class MessageDetailsTest : public MailFixture {
protected:
    // The centre on the tab over one message of the type, its row touched and the pop-up shown;
    // a private message's conversation is fetched first.
    template <class PopUp>
    PopUp* openRow(MessageEnum_MessageType tab, MessageEnum_MessageType type, MessageResponse first = MessageResponse())
    {
        // An empty response stands for "use one message with id 7". A test that needs another id
        // or status passes its own first page.
        if (first.item_size() == 0) {
            first = reply(MessageEnum_RequestType_Get, tab, 1);
            messagetest::addMessage(first, type, "7");
        }
        m_centre = openCentre(tab, first);
        // Null means the centre did not open, and callers assert on it.
        if (!m_centre) return nullptr;
        // Tapping a private row fetches the conversation, while the other types send a read mark.
        // The matching reply has to be queued before the tap, since the pop-up is awaited right
        // after it.
        if (type == kPrivate) {
            replyWith(kMessage, conversation({"c1"}, "u7", "partner"));
        } else {
            replyWith(kMessage, reply(MessageEnum_RequestType_Read, type));
        }
        tapCell(m_centre->getTableView(), 0);
        PopUp* popUp = awaitPopUp<PopUp>();
        // Lets the opening request finish, so that counts taken by the caller start from a quiet
        // state.
        stepUntil([] { return !loadingShown(); });
        return popUp;
    }
    // Waits until the pop-up has gone from the running scene.
    template <class PopUp>
    bool awaitClosed()
    {
        // False means that the pop-up was still there when stepUntil gave up.
        return stepUntil([] { return newestOnRunningScene<PopUp>() == nullptr; });
    }

    // The centre from the latest openRow, null before the first one or when it failed to open.
    // Each openRow replaces it.
    MessageScene* m_centre = nullptr;
};

// Each type is opened from its own tab and from kAll. The reload must follow the tab and not the
// type: a system notice opened from kAll reloads kAll.
TEST_F(MessageDetailsTest, ClosingReloadsTheOwnTabOrAll)
{
    const struct {
        const char* name;
        MessageEnum_MessageType tab;
        MessageEnum_MessageType type;
    } cases[] = {{"system from System", kSystem, kSystem}, {"system from All", kAll, kSystem},
                 {"request from Req", kReq, kReq},          {"request from All", kAll, kReq},
                 {"private from Private", kPrivate, kPrivate}, {"private from All", kAll, kPrivate}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The three branches have different pointer types, so each is cast to the common
        // MessageDetailLayer that the checks below work with.
        MessageDetailLayer* popUp = c.type == kSystem ? static_cast<MessageDetailLayer*>(openRow<MessageSystemDetailLayer>(c.tab, c.type))
                                    : c.type == kReq  ? static_cast<MessageDetailLayer*>(openRow<MessageRequestDetailLayer>(c.tab, c.type))
                                                      : static_cast<MessageDetailLayer*>(openRow<MessagePrivateDetailLayer>(c.tab, c.type));
        ASSERT_NE(nullptr, popUp);
        EXPECT_EQ(c.tab, popUp->getReturnTab());
        const std::size_t before = requestsOf(kMessage);
        replyWith(kMessage, page(c.tab, 1, {"8"}));
        tapMenuItem(popUp, "m_CloseMenu");
        // From the centre the pop-up outlives the tap and goes on a later step, which is why the
        // reload request can be examined before awaitClosed.
        EXPECT_NE(nullptr, newestOnRunningScene<MessageDetailLayer>()) << "closes on the next frame";
        const MessageRequest reload = messageRequest(before);
        EXPECT_EQ(MessageEnum_RequestType_Get, reload.requesttype());
        EXPECT_EQ(c.tab, reload.messagetype());
        EXPECT_EQ(1, reload.pageno());
        ASSERT_TRUE(awaitClosed<MessageDetailLayer>());
        // The pop-up may be gone before the page has been taken in, so the list is read only once
        // paging is free again. Message "8" in place of "7" then proves that the reply was used.
        ASSERT_TRUE(stepUntil([&] { return !m_centre->getPagingBusy(); }));
        EXPECT_EQ("8", mail().getMessageAt(0)->id);
    }
}

// A delete counts as done only when the reply is both a success and an answer to a delete.
// Otherwise the pop-up, the saved offset and the list stay as they are, and the player can press
// again.
TEST_F(MessageDetailsTest, AGoodDeleteMovesTheSavedOffsetOneRowAndAFailedOrStrayOneChangesNothing)
{
    MessageSystemDetailLayer* notice = openRow<MessageSystemDetailLayer>(kSystem, kSystem);
    ASSERT_NE(nullptr, notice);
    EXPECT_EQ("title 7", labelText(notice, "Title"));
    EXPECT_EQ("content 7", labelText(notice, "Content"));
    EXPECT_EQ("sender 7", labelText(notice, "Sender"));
    // The offset stored when the row was tapped; the later checks are relative to it.
    const int saved = mail().listOffset;
    // The first reply is a delete that failed, the second a successful reply to a read. Either one
    // must leave things unchanged.
    for (const MessageResponse& refused :
         {reply(MessageEnum_RequestType_Delete, kSystem, 0, MessageEnum_ResultType_Fail), reply(MessageEnum_RequestType_Read, kSystem)}) {
        replyWith(kMessage, refused);
        const std::size_t before = requestsOf(kMessage);
        pressAndAwaitReply([&] { tapButton(notice, "m_Delete"); });
        const MessageRequest sent = messageRequest(before);
        EXPECT_EQ(MessageEnum_RequestType_Delete, sent.requesttype());
        EXPECT_EQ(kSystem, sent.messagetype());
        EXPECT_EQ("7", sent.id());
        // Index "before" is the delete itself, so anything from before + 1 on would be a reload
        // that a refusal must not start.
        EXPECT_TRUE(nothingSentSince(kMessage, before + 1));
        EXPECT_EQ(notice, newestOnRunningScene<MessageSystemDetailLayer>());
        EXPECT_EQ(saved, mail().listOffset);
    }
    replyWith(kMessage, reply(MessageEnum_RequestType_Delete, kSystem));
    const std::size_t before = requestsOf(kMessage);
    tapButton(notice, "m_Delete");
    ASSERT_TRUE(awaitClosed<MessageSystemDetailLayer>());
    // One row is 100 high, and the list is one row shorter after the delete. A saved offset of
    // -200 would become -100, which keeps the same rows in view.
    EXPECT_EQ(saved + 100, mail().listOffset);
    // Here index "before" holds the delete and before + 1 the Get that reloads the tab.
    EXPECT_EQ(MessageEnum_RequestType_Get, messageRequest(before + 1).requesttype()) << "the tab reloaded";
}

TEST_F(MessageDetailsTest, DeletingWhenTheRowHasNoMessageSendsNothing)
{
    MessageSystemDetailLayer* notice = openRow<MessageSystemDetailLayer>(kSystem, kSystem);
    ASSERT_NE(nullptr, notice);
    // Empties the list beneath the open pop-up, so the index it was opened with no longer leads to
    // a message. The tap must then neither send a request nor leave the loading layer up.
    mail().cleanMessageList();
    const std::size_t before = requestsOf(kMessage);
    tapButton(notice, "m_Delete");
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(nothingSentSince(kMessage, before));
}

// The message id is text but the friend service takes a number. "42" and "0042" both become 42, so
// the leading zeros are not read as octal, which would give 34. "x1" is no number and
// "99999999999" does not fit in 32 bits; for these two nothing is sent.
TEST_F(MessageDetailsTest, AFriendRequestIsAnsweredWithItsIdAsANumber)
{
    const struct {
        const char* id;
        const char* button;
        FriendEnum_FriendRequestType type;
        bool sent;
    } cases[] = {{"42", "Agree", FriendEnum_FriendRequestType_AGREE_ADD, true},
                 {"0042", "Reject", FriendEnum_FriendRequestType_REJECT_ADD, true},
                 {"x1", "Agree", FriendEnum_FriendRequestType_AGREE_ADD, false},
                 {"99999999999", "Agree", FriendEnum_FriendRequestType_AGREE_ADD, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        MessageResponse first = reply(MessageEnum_RequestType_Get, kReq, 1);
        messagetest::addMessage(first, kReq, c.id);
        MessageRequestDetailLayer* request = openRow<MessageRequestDetailLayer>(kReq, kReq, first);
        ASSERT_NE(nullptr, request);
        EXPECT_FALSE(visible(request, "Agreed"));
        EXPECT_TRUE(visible(request, "Agree"));
        FriendResponse accepted;
        accepted.mutable_request()->set_requesttype(c.type);
        accepted.set_resulttype(FriendEnum_FriendResultTypeBuf_SUCCESS);
        // A good answer causes two requests, one to each service: the friend answer and then the
        // reload of the tab. Both replies are queued before the tap.
        replyWith(kFriend, accepted);
        replyWith(kMessage, page(kReq, 1, {"8"}));
        const std::size_t before = requestsOf(kFriend);
        const std::size_t messagesBefore = requestsOf(kMessage);
        tapButton(request, c.button);
        if (!c.sent) {
            EXPECT_TRUE(nothingSentSince(kFriend, before));
            EXPECT_FALSE(loadingShown());
            // With nothing sent the pop-up stays open, so it is removed by hand before the next
            // case.
            ScenesManager::shareManage()->removeAllSubLayer();
            continue;
        }
        const FriendRequest sent = requestOf<FriendRequest>(kFriend, before);
        EXPECT_EQ(c.type, sent.requesttype());
        EXPECT_EQ(42, sent.mailid());
        ASSERT_TRUE(awaitClosed<MessageRequestDetailLayer>());
        EXPECT_EQ(kReq, requestOf<MessageRequest>(kMessage, messagesBefore).messagetype()) << "the tab reloaded";
    }
}

// A refusal shows the server's reason and leaves the request open for another try. A request
// already handled shows the Agreed mark in place of both buttons.
TEST_F(MessageDetailsTest, ARefusedAnswerShowsTheReasonAndAnAnsweredRequestOffersNoButtons)
{
    MessageRequestDetailLayer* request = openRow<MessageRequestDetailLayer>(kReq, kReq);
    ASSERT_NE(nullptr, request);
    FriendResponse refused;
    refused.mutable_request()->set_requesttype(FriendEnum_FriendRequestType_AGREE_ADD);
    refused.set_resulttype(FriendEnum_FriendResultTypeBuf_FAIL);
    refused.set_reason("好友已满");
    replyWith(kFriend, refused);
    pressAndAwaitReply([&] { tapButton(request, "Agree"); });
    EXPECT_EQ("好友已满", messageText());
    EXPECT_EQ(request, newestOnRunningScene<MessageRequestDetailLayer>());
    ScenesManager::shareManage()->removeAllSubLayer();

    MessageResponse answered = reply(MessageEnum_RequestType_Get, kReq, 1);
    messagetest::addMessage(answered, kReq, "9")->set_status(MessageEnum_MessageStatus_Status_Handled);
    request = openRow<MessageRequestDetailLayer>(kReq, kReq, answered);
    ASSERT_NE(nullptr, request);
    EXPECT_TRUE(visible(request, "Agreed"));
    EXPECT_FALSE(visible(request, "Agree"));
    EXPECT_FALSE(visible(request, "Reject"));
    EXPECT_EQ(engine::Size(300, 0), member<engine::Label>(request, "Content")->getDimensions());
}

TEST_F(MessageDetailsTest, TheFriendCardOpensTheConversationWhichItsCloseAndDeleteRemoveAtOnce)
{
    decode(friendtest::friendPage(kList, 1, {"a", "b"}, kNoMore));
    // Index 1 is the second friend, "b", whose user id "u-b" must turn up in the request and as
    // the conversation's partner.
    friendIndex = 1;
    ScenesManager::shareManage()->showFriendDetail();
    FriendDetail* cards = awaitContent<FriendDetail>();
    ASSERT_NE(nullptr, cards);
    m_engine.stepSeconds(0.5f);
    FriendDetailItem* card = rowAt<FriendDetailItem>(cards->getTableView(), 1);
    ASSERT_NE(nullptr, card);
    MessageResponse thread = conversation({"c1", "c2"}, "u-b", "b");
    // The reply's friend flag is what hides m_Add further down; without it the button would be
    // offered, as it is in the sending test.
    thread.set_isfriend(true);
    replyWith(kMessage, thread);
    tapButton(card, "m_SendMsg");
    MessagePrivateDetailLayer* talk = awaitPopUp<MessagePrivateDetailLayer>();
    ASSERT_NE(nullptr, talk);
    const MessageRequest asked = lastRequest<MessageRequest>(kMessage);
    EXPECT_EQ(MessageEnum_RequestType_Get, asked.requesttype());
    EXPECT_EQ(kPrivate, asked.messagetype());
    EXPECT_EQ("u-b", asked.id());
    EXPECT_TRUE(eIsFromFriend);
    EXPECT_EQ(1, friendIndex);
    EXPECT_EQ("u-b", MessagePrivateDetailLayer::partnerUserId());
    EXPECT_FALSE(visible(talk, "m_Add")) << "a friend";
    EXPECT_TRUE(visible(talk, "m_Delete"));
    // The lower edge of send minus the upper edge of delete is the gap between the buttons. It
    // must be at least 10, so the two neither overlap nor touch.
    EXPECT_GE(worldBoxOf(member<engine::Node>(talk, "m_Send")).getMinY() -
                  worldBoxOf(member<engine::Node>(talk, "m_Delete")).getMaxY(),
              10.0f)
        << "delete stands clear below send";
    EXPECT_EQ(2u, talk->numberOfCellsInTableView(talk->getTableView()));
    // Opened from a friend card, the conversation has no centre behind it, so there is no tab to
    // reload.
    EXPECT_EQ(nullptr, talk->getMessageScene());

    const std::size_t before = requestsOf(kMessage);
    tapMenuItem(talk, "m_CloseMenu");
    // No frame is stepped between the tap and this check. Unlike the close from the centre, this
    // one takes effect within the tap.
    EXPECT_EQ(nullptr, newestOnRunningScene<MessagePrivateDetailLayer>()) << "removed at once";
    EXPECT_TRUE(nothingSentSince(kMessage, before));

    replyWith(kMessage, thread);
    tapButton(card, "m_SendMsg");
    talk = awaitPopUp<MessagePrivateDetailLayer>();
    ASSERT_NE(nullptr, talk);
    stepUntil([] { return !loadingShown(); });
    // A marker value: a delete from the friend card must not shift the centre's saved offset by a
    // row, since no row of the centre was removed.
    mail().listOffset = -50;
    replyWith(kMessage, reply(MessageEnum_RequestType_Delete, kPrivate));
    tapButton(talk, "m_Delete");
    ASSERT_TRUE(awaitClosed<MessagePrivateDetailLayer>());
    // The conversation is kept in the reverse order of the reply: "c1", "c2" is stored as "c2",
    // "c1", so the first entry, whose id is sent, is "c2".
    EXPECT_EQ("c2", lastRequest<MessageRequest>(kMessage).id()) << "the first of the list, the reply's last";
    EXPECT_EQ(-50, mail().listOffset);
    EXPECT_EQ(cards, content<FriendDetail>());
}

// Coming from a friend, the partner is looked up through friendIndex. With one friend in the list,
// index 3 leads to nobody, and neither sending nor adding may go ahead.
TEST_F(MessageDetailsTest, AFriendIndexOutsideTheListSendsNothing)
{
    decode(friendtest::friendPage(kList, 1, {"a"}, kNoMore));
    ASSERT_TRUE(mail().decodeMessageListPrivateProtoData(testsupport::contentOf(conversation({"c1"}, "u-a", "a"))));
    eIsFromFriend = true;
    friendIndex = 3;
    ScenesManager::shareManage()->showMsgPrivateDetail();
    MessagePrivateDetailLayer* talk = awaitPopUp<MessagePrivateDetailLayer>();
    ASSERT_NE(nullptr, talk);
    // The box is filled so that the empty-text check cannot be the reason why nothing is sent.
    talk->getEditBox()->setText("hi");
    const std::size_t messages = requestsOf(kMessage);
    const std::size_t friendRequests = requestsOf(kFriend);
    tapButton(talk, "m_Send");
    tapButton(talk, "m_Add");
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(nothingSentSince(kMessage, messages));
    EXPECT_TRUE(nothingSentSince(kFriend, friendRequests));
}

// Follows one conversation through an empty send, a real send and a friend request. The pop-up
// stays open throughout and takes its rows from the reply to the send.
TEST_F(MessageDetailsTest, SendingWritesThePartnerAndShowsTheConversationTheReplyBrings)
{
    player().userId = "me";
    MessagePrivateDetailLayer* talk = openRow<MessagePrivateDetailLayer>(kPrivate, kPrivate);
    ASSERT_NE(nullptr, talk);
    EXPECT_TRUE(visible(talk, "m_Add"));
    std::size_t before = requestsOf(kMessage);
    tapButton(talk, "m_Send");
    EXPECT_FALSE(loadingShown()) << "an empty box sends nothing";
    EXPECT_TRUE(nothingSentSince(kMessage, before));

    // The reply carries three messages where the conversation opened with one, so a count of 3
    // shows that the list came from the reply and was not just extended by the sent text.
    replyWith(kMessage, conversation({"c1", "c2", "c3"}, "me"));
    talk->getEditBox()->setText("你好");
    pressAndAwaitReply([&] { tapButton(talk, "m_Send"); });
    // The empty send added no request, so the count taken before it is still the index of this
    // one.
    const MessageRequest sent = messageRequest(before);
    EXPECT_EQ(MessageEnum_RequestType_Save, sent.requesttype());
    EXPECT_EQ(kPrivate, sent.messagetype());
    EXPECT_EQ("me", sent.message().senderid());
    // The partner comes from the conversation openRow fetched, whose user id is "u7".
    EXPECT_EQ("u7", sent.message().receiver());
    EXPECT_EQ("你好", sent.message().content());
    EXPECT_EQ(kPrivate, sent.message().type());
    EXPECT_EQ(3u, talk->numberOfCellsInTableView(talk->getTableView()));
    EXPECT_STREQ("", talk->getEditBox()->getText());

    FriendResponse added;
    added.mutable_request()->set_requesttype(FriendEnum_FriendRequestType_ADD_FRIEND);
    added.set_resulttype(FriendEnum_FriendResultTypeBuf_SUCCESS);
    added.set_reason("已发送好友请求");
    replyWith(kFriend, added);
    pressAndAwaitReply([&] { tapButton(talk, "m_Add"); });
    EXPECT_EQ(FriendEnum_FriendRequestType_ADD_FRIEND, lastRequest<FriendRequest>(kFriend).requesttype());
    EXPECT_EQ("u7", lastRequest<FriendRequest>(kFriend).userid());
    EXPECT_EQ("已发送好友请求", messageText());
    // Once the request is accepted by the service the button goes, so it cannot be sent twice from
    // this pop-up.
    EXPECT_FALSE(visible(talk, "m_Add"));
}

// Height is decided by bytes, not by characters: up to 48 bytes make one line of 22, and 49 bytes
// make two lines, 44 high. The measured text uses "WO" for the player, while the row shows "我",
// which takes three bytes in UTF-8 and not two.
TEST_F(MessageDetailsTest, RowsAreOneLineUpTo48BytesMeasuredWithWoAndShowTheTextOfMe)
{
    player().userId = "me";
    ASSERT_TRUE(mail().decodeMessageListPrivateProtoData(testsupport::contentOf(conversation({"c1"}, "me"))));
    // A reference into the stored conversation, so each change below is seen by the next call for
    // index 0.
    GameMessage& own = *mail().getPrivateMessageAt(0);
    own.content.clear();
    // The bytes that come before the content. If they were 20, then 28 times "x" would reach
    // exactly 48. The unsigned subtraction below needs this to be no more than 48.
    const std::size_t bare = MessagePrivateDetailItem::composeText(0, "TA", "WO").size();
    EXPECT_EQ(engine::Size(340, 22), MessagePrivateDetailItem::rowSizeAtIndex(0)) << "an empty text is one line";
    own.content = std::string(48 - bare, 'x');
    EXPECT_EQ(engine::Size(340, 22), MessagePrivateDetailItem::rowSizeAtIndex(0));
    own.content += "x";
    EXPECT_EQ(engine::Size(340, 44), MessagePrivateDetailItem::rowSizeAtIndex(0));
    MessagePrivateDetailItem* row = MessagePrivateDetailItem::create();
    row->updateMessagePrivateDetailItemAtIndex(0);
    const std::string shown = row->getLabel()->getString();
    EXPECT_NE(std::string::npos, shown.find(")我:x")) << shown;
    // With a sender other than the player's id "me", the same row must switch from "我" to "TA"
    // when it is updated.
    own.senderId = "someone";
    row->updateMessagePrivateDetailItemAtIndex(0);
    EXPECT_NE(std::string::npos, std::string(row->getLabel()->getString()).find(")TA:x"));
}

} // namespace
