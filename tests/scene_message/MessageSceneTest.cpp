/*
 * Exercises the mail centre's list: opening it from the more menu, switching tabs, fetching
 * further pages by pulling, opening rows, keeping the scroll position and leaving. Control starts
 * with a tap or a pull, goes out as a request, and comes back as a queued reply that changes the
 * list in mail(), which the table then shows. The current tab, the end-of-tab mark and the saved
 * offset live in mail() and not in the scene, so they carry over when a new centre is created.
 * Requests are addressed by their index from a count taken beforehand.
 */
#include "scene_message/MailFixture.h"

#include "Scene/MainScene/MainMoreLayer.h"
#include "Scene/Message/MessageBattleDetailLayer.h"
#include "Scene/Message/MessageListItem.h"
#include "Scene/Message/MessagePrivateDetailLayer.h"
#include "Scene/Message/MessageRequestDetailLayer.h"
#include "Scene/Message/MessageSystemDetailLayer.h"
#include "Scene/MainScene/MainMoreLayer.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"

#include "FriendService.pb.h"
#include "HeroService.pb.h"

#include <gtest/gtest.h>

namespace {

using messagetest::addMessage;
using messagetest::page;
using messagetest::reply;

// Adds helpers for long pages and for pulling the list, which the paging and offset tests need.
class MessageSceneTest : public MailFixture {
protected:
    // Ids "<prefix>0".. of the count.
    static std::vector<std::string> ids(const std::string& prefix, int count)
    {
        // For example, "a" and 6 give "a0" to "a5"; a count of 0 gives an empty page.
        std::vector<std::string> all;
        for (int i = 0; i < count; ++i) all.push_back(prefix + std::to_string(i));
        return all;
    }
    static void pull(MessageScene* centre, float y)
    {
        // Sets the offset directly, which the centre treats like a drag. Above 10 it asks for the
        // next page, provided no page is under way and the tab has not ended; a negative y just
        // scrolls.
        centre->getTableView()->setContentOffset(engine::Point(0.0f, y), false);
    }
};

// The menu starts the centre afresh, whatever tab or offset was left over from an earlier visit.
TEST_F(MessageSceneTest, TheMoreMenuOpensTheCentreOnAllWithPageOne)
{
    ScenesManager::shareManage()->showMainMoreLayer();
    MainMoreLayer* menu = awaitContent<MainMoreLayer>();
    ASSERT_NE(nullptr, menu);
    // Leftovers from an earlier visit, planted so that the checks for kAll and false prove the
    // reset.
    mail().currentTab = kBattle;
    mail().restoreListOffset = true;
    replyWith(kMessage, page(kAll, 1, {"a", "b"}));
    tap(member<engine::ControlButton>(menu, "m_Msg"));
    EXPECT_TRUE(loadingShown());
    MessageScene* centre = awaitContent<MessageScene>();
    ASSERT_NE(nullptr, centre);
    const MessageRequest sent = lastRequest<MessageRequest>(kMessage);
    EXPECT_EQ(MessageEnum_RequestType_Get, sent.requesttype());
    EXPECT_EQ(kAll, sent.messagetype());
    EXPECT_EQ(1, sent.pageno());
    // The request for a list carries no id; a Get with an id is how a single conversation is
    // fetched.
    EXPECT_FALSE(sent.has_id());
    EXPECT_EQ(kAll, mail().currentTab);
    EXPECT_FALSE(mail().restoreListOffset);
    EXPECT_EQ(2u, centre->numberOfCellsInTableView(centre->getTableView()));
    EXPECT_TRUE(member<engine::MenuItemImage>(centre, "m_All")->isSelected());
    EXPECT_FALSE(member<engine::MenuItemImage>(centre, "m_Battle")->isSelected());
    EXPECT_EQ(engine::Size(436, 100), centre->tableCellSizeForIndex(centre->getTableView(), 0));
    MessageListItem* row = rowAt<MessageListItem>(centre->getTableView(), 0);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("sender a", labelText(row, "m_Name"));
    EXPECT_EQ("title a", labelText(row, "m_Title"));
    EXPECT_FALSE(centre->getPagingBusy());
}

// The content changes only after a good first page, so a refusal leaves the player on the same
// menu object.
TEST_F(MessageSceneTest, ARefusedFirstPageLeavesTheMoreMenu)
{
    ScenesManager::shareManage()->showMainMoreLayer();
    MainMoreLayer* menu = awaitContent<MainMoreLayer>();
    ASSERT_NE(nullptr, menu);
    replyWith(kMessage, page(kAll, 1, {"a"}, MessageEnum_ResultType_Fail));
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(menu, "m_Msg")); });
    EXPECT_EQ(menu, content<MainMoreLayer>());
}

TEST_F(MessageSceneTest, APullOfMoreThanTenPointsAsksForTheNextPageOnceAndItsRowsComeInBelow)
{
    MessageScene* centre = openCentre(kAll, page(kAll, 1, ids("a", 6)));
    ASSERT_NE(nullptr, centre);
    std::size_t before = requestsOf(kMessage);
    // Exactly 10 is still inside the limit, so no request may go out; 11 below is the first pull
    // that counts.
    pull(centre, 10.0f);
    EXPECT_TRUE(nothingSentSince(kMessage, before));
    replyWith(kMessage, page(kAll, 2, ids("n", 3)));
    pull(centre, 11.0f);
    // The page asked for by the previous pull is still under way, so this one must be ignored.
    // Otherwise page 2 could be fetched twice and its rows added twice.
    pull(centre, 12.0f);
    const MessageRequest sent = messageRequest(before);
    EXPECT_EQ(2, sent.pageno());
    EXPECT_EQ(kAll, sent.messagetype());
    ASSERT_TRUE(stepUntil([&] { return !centre->getPagingBusy(); }));
    EXPECT_EQ(before + 1, requestsOf(kMessage)) << "one request while it was under way";
    EXPECT_EQ(9u, centre->numberOfCellsInTableView(centre->getTableView()));
    // Three new rows of 100 each are added below, so the offset becomes -300 and the old rows stay
    // where the player was looking. The 12 points of the pull are not carried over, which would
    // have given -288.
    EXPECT_FLOAT_EQ(-300.0f, centre->getTableView()->getContentOffset().y);
}

// A lost page must free the paging again and must not use up its number: the next pull asks for
// page 2 once more, not page 3.
TEST_F(MessageSceneTest, APullWhosePageIsLostShowsTheBoxAndTheNextPullAsksAgain)
{
    MessageScene* centre = openCentre(kAll, page(kAll, 1, ids("a", 6)));
    ASSERT_NE(nullptr, centre);
    const std::size_t before = requestsOf(kMessage);
    replyWithBytes(kMessage, serverError(kMessage));
    pull(centre, 20.0f);
    EXPECT_EQ(2, messageRequest(before).pageno());
    ASSERT_TRUE(stepUntil([] { return messageBox() != nullptr; }));
    // If this stayed set, every later pull would be ignored, as in the test above.
    EXPECT_FALSE(centre->getPagingBusy());
    EXPECT_EQ(6u, centre->numberOfCellsInTableView(centre->getTableView()));

    // Takes the message box away before the list is pulled again.
    ScenesManager::shareManage()->removeAllSubLayer();
    replyWith(kMessage, page(kAll, 2, ids("n", 3)));
    pull(centre, 21.0f);
    EXPECT_EQ(2, messageRequest(before + 1).pageno());
    EXPECT_TRUE(stepUntil([&] { return centre->numberOfCellsInTableView(centre->getTableView()) == 9u; }));
}

// The end can be reached in two ways: a reply marked NoMore, which still brings its rows, or an
// empty page. Either stops further requests for that tab, and choosing another tab lifts the stop.
TEST_F(MessageSceneTest, TheEndOfATabStopsPagingUntilAnotherTabIsChosen)
{
    MessageScene* centre = openCentre(kAll, page(kAll, 1, ids("a", 6), MessageEnum_ResultType_NoMore));
    ASSERT_NE(nullptr, centre);
    std::size_t before = requestsOf(kMessage);
    pull(centre, 20.0f);
    EXPECT_TRUE(nothingSentSince(kMessage, before));
    replyWith(kMessage, page(kSystem, 1, ids("s", 6)));
    pressAndAwaitReply([&] { tapItem(centre, "m_System"); });
    EXPECT_EQ(kSystem, messageRequest(before).messagetype());
    EXPECT_EQ(kSystem, mail().currentTab);
    EXPECT_TRUE(member<engine::MenuItemImage>(centre, "m_System")->isSelected());
    EXPECT_FALSE(member<engine::MenuItemImage>(centre, "m_All")->isSelected());
    replyWith(kMessage, page(kSystem, 2, {}));
    pressAndAwaitReply([&] { pull(centre, 20.0f); });
    // Index "before" was the first page of kSystem, so before + 1 is its second page, and nothing
    // may follow at before + 2.
    EXPECT_EQ(2, messageRequest(before + 1).pageno());
    EXPECT_TRUE(mail().getNoMore());
    pull(centre, 20.0f);
    EXPECT_TRUE(nothingSentSince(kMessage, before + 2));
}

// The read mark belongs to notices and is sent once. For a private message the Get for the
// conversation is the whole exchange.
TEST_F(MessageSceneTest, OpeningAnUnreadNoticeSendsOneReadMarkAndAPrivateMessageOnlyItsGet)
{
    MessageResponse first = page(kAll, 1, {"s1"});
    addMessage(first, kPrivate, "p1")->set_sender("云中鹤");
    MessageScene* centre = openCentre(kAll, first);
    ASSERT_NE(nullptr, centre);
    const std::size_t before = requestsOf(kMessage);
    replyWith(kMessage, reply(MessageEnum_RequestType_Read, kSystem));
    tapCell(centre->getTableView(), 0);
    ASSERT_NE(nullptr, awaitPopUp<MessageSystemDetailLayer>());
    const MessageRequest read = messageRequest(before);
    EXPECT_EQ(MessageEnum_RequestType_Read, read.requesttype());
    EXPECT_EQ(kSystem, read.messagetype());
    EXPECT_EQ("s1", read.id());
    // The stored message is marked read as well, and this is what keeps the second tap on the same
    // row from sending another mark.
    EXPECT_EQ(1, mail().getMessageAt(0)->isRead);
    stepUntil([] { return !loadingShown(); });
    // Closes the notice without its close button, so no reload replaces the list or adds to the
    // request count.
    ScenesManager::shareManage()->removeAllSubLayer();
    tapCell(centre->getTableView(), 0);
    ASSERT_NE(nullptr, awaitPopUp<MessageSystemDetailLayer>());
    EXPECT_TRUE(nothingSentSince(kMessage, before + 1)) << "read already";
    ScenesManager::shareManage()->removeAllSubLayer();

    replyWith(kMessage, messagetest::conversation({"c1", "c2"}, "up1", "云中鹤"));
    tapCell(centre->getTableView(), 1);
    MessagePrivateDetailLayer* conversation = awaitPopUp<MessagePrivateDetailLayer>();
    ASSERT_NE(nullptr, conversation);
    const MessageRequest get = messageRequest(before + 1);
    EXPECT_EQ(MessageEnum_RequestType_Get, get.requesttype());
    EXPECT_EQ(kPrivate, get.messagetype());
    EXPECT_EQ("p1", get.id());
    EXPECT_TRUE(nothingSentSince(kMessage, before + 2)) << "no read mark for a private message";
    // These values tell the conversation whom it is with and that it came from the centre, not
    // from a friend card.
    EXPECT_FALSE(eIsFromFriend);
    EXPECT_EQ("up1", eMessageUserID);
    EXPECT_EQ("云中鹤", eMessageName);
    EXPECT_EQ(centre, conversation->getMessageScene());
    // The return tab is the one the row was tapped on, kAll, although the message is private.
    EXPECT_EQ(kAll, conversation->getReturnTab());
    EXPECT_EQ("云中鹤", labelText(conversation, "m_UserName"));
}

// The bytes arrive as the answer to a message request but name another command. They must be
// dropped before the list is touched, so the old message "a" remains and neither "x" nor "y" gets
// in.
TEST_F(MessageSceneTest, AReplyForAnotherServiceIsNotReadAsThePage)
{
    MessageScene* centre = openCentre(kAll, page(kAll, 1, {"a"}));
    ASSERT_NE(nullptr, centre);
    replyWithBytes(kMessage, otherCommandBytes(page(kSystem, 1, {"x", "y"})));
    pressAndAwaitReply([&] { tapItem(centre, "m_System"); });
    EXPECT_EQ(1, mail().getMessageListSize());
    EXPECT_EQ("a", mail().getMessageAt(0)->id);
}

// Both messages have the handled status, yet the mark appears just on the request, so the row must
// look at the type as well as the status.
TEST_F(MessageSceneTest, TheRowsShowTheEnvelopeAndTheHandledMarkOfAnAnsweredRequestOnly)
{
    MessageResponse first = page(kAll, 1, {"s1"});
    first.mutable_item(0)->set_status(MessageEnum_MessageStatus_Status_Handled);
    // The notice is set to read while the request is left as addMessage made it, so the two rows
    // must show different envelope pictures.
    first.mutable_item(0)->set_isread(MessageEnum_MessageIsRead_HAD_READ);
    addMessage(first, kReq, "r1")->set_status(MessageEnum_MessageStatus_Status_Handled);
    MessageScene* centre = openCentre(kAll, first);
    ASSERT_NE(nullptr, centre);
    MessageListItem* notice = rowAt<MessageListItem>(centre->getTableView(), 0);
    MessageListItem* request = rowAt<MessageListItem>(centre->getTableView(), 1);
    ASSERT_NE(nullptr, notice);
    ASSERT_NE(nullptr, request);
    EXPECT_FALSE(visible(notice, "m_Handled"));
    EXPECT_TRUE(visible(request, "m_Handled"));
    EXPECT_NE(member<engine::Sprite>(notice, "m_OpenSprite")->displayFrame()->getTexture(),
              member<engine::Sprite>(request, "m_OpenSprite")->displayFrame()->getTexture());
}

// Tapping a row saves the scroll position, and the next centre uses it once. Flag and value are
// then cleared, so a later entry does not jump to an old position.
TEST_F(MessageSceneTest, TheSavedOffsetIsRestoredOnceOnTheNextEntry)
{
    MessageScene* centre = openCentre(kSystem, page(kSystem, 1, ids("s", 10)));
    ASSERT_NE(nullptr, centre);
    pull(centre, -200.0f);
    tapCell(centre->getTableView(), 3);
    EXPECT_TRUE(mail().restoreListOffset);
    EXPECT_EQ(-200, mail().listOffset);
    ScenesManager::shareManage()->showMessageScene();
    MessageScene* again = awaitContent<MessageScene>();
    ASSERT_NE(nullptr, again);
    // Makes sure a new scene was built. Had the old one been kept, its offset would still be -200
    // without any restoring.
    ASSERT_NE(centre, again);
    EXPECT_FLOAT_EQ(-200.0f, again->getTableView()->getContentOffset().y);
    EXPECT_FALSE(mail().restoreListOffset);
    EXPECT_EQ(0, mail().listOffset);
}

// Closing first refreshes the player's role, and the more menu opens once that reply has arrived.
TEST_F(MessageSceneTest, CloseAsksForTheRoleAndOpensTheMoreMenu)
{
    MessageScene* centre = openCentre(kAll, page(kAll, 1, {"a"}));
    ASSERT_NE(nullptr, centre);
    // Set before the tap, because the request takes the player's id from here.
    player().userId = "20417";
    HeroResponse role;
    role.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_GetRoleInfo);
    role.set_result(static_cast<HeroEnum_HeroResulttType>(0));
    replyWith(RequestEnum_Command_Hero, role);
    tapMenuItem(centre, "m_CloseMenu");
    ASSERT_NE(nullptr, awaitContent<MainMoreLayer>());
    const HeroRequest sent = lastRequest<HeroRequest>(RequestEnum_Command_Hero);
    EXPECT_EQ(HeroEnum_HeroRequestType_GetRoleInfo, sent.requesttype());
    EXPECT_EQ("20417", sent.heroid());
}

// A detail opened from a row refers back to its centre through getMessageScene, so it may not stay
// on screen after other content has taken the centre's place. One frame is enough for it to go.
TEST_F(MessageSceneTest, AContentChangeClosesTheDetailsThatHeldTheCentre)
{
    MessageScene* centre = openCentre(kAll, page(kAll, 1, {"s1"}));
    ASSERT_NE(nullptr, centre);
    replyWith(kMessage, reply(MessageEnum_RequestType_Read, kSystem));
    tapCell(centre->getTableView(), 0);
    ASSERT_NE(nullptr, awaitPopUp<MessageSystemDetailLayer>());
    stepUntil([] { return !loadingShown(); });
    ScenesManager::shareManage()->showFriendRecommend();
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<MessageSystemDetailLayer>());
}

} // namespace
