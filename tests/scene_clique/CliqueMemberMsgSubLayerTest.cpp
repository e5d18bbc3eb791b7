/*
 * Opens the dialog on a member's row and checks what it offers and what each button does: fire,
 * heroes, friend request and message. openDialog brings up the member tab and taps the row, and
 * askToFire goes on to the question box, whose confirm button sends the request. Results are read
 * both in the dialog and in the tab beneath, which share the guild's member list. The last test
 * has two guild requests out at once and checks that each answer reaches its owner.
 */
#include "scene_clique/CliqueMembersFixture.h"

#include "Data/FriendData.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/MessageData.h"
#include "Scene/Clique/CliqueMemberItem.h"
#include "Scene/Clique/CliqueMemberMsgSubLayer.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/HeroInfo/HeroInfoScene.h"
#include "Scene/HeroInfo/HeroInfoSceneManager.h"
#include "Scene/Message/MessagePrivateDetailLayer.h"
#include "support/MessageReplies.h"
#include "support/RecordingMessageBox.h"

#include "FriendService.pb.h"
#include "messageService.pb.h"

#include <gtest/gtest.h>

namespace {

class CliqueMemberMsgSubLayerTest : public CliqueMembersFixture {
protected:
    // The member tab over ten members, the dialog open for row `index`.
    CliqueMemberMsgSubLayer* openDialog(int index, const Guild& g = Guild(), CliqueResponse page = memberPage(10))
    {
        m_Members = openMembers(page, g);
        // With no tab there is no row to tap; callers see the null and stop.
        if (!m_Members) return nullptr;
        tap(rowIn<CliqueMemberItem>(m_Members->getTableView(), static_cast<unsigned int>(index)));
        CliqueMemberMsgSubLayer* dialog = nullptr;
        // The condition also stores the dialog it finds, so the pointer is set when the wait ends,
        // or still null when the dialog never came. One more frame then runs before anything is
        // pressed.
        stepUntil([&] { return (dialog = newestOnRunningScene<CliqueMemberMsgSubLayer>()) != nullptr; });
        m_engine.stepFrame();
        return dialog;
    }
    // Presses the fire button and waits for the question in the same way. No request is expected
    // until the box is confirmed.
    YesNoBox* askToFire(CliqueMemberMsgSubLayer* dialog)
    {
        tap(button(dialog, "m_Fire"));
        YesNoBox* box = nullptr;
        stepUntil([&] { return (box = newestOnRunningScene<YesNoBox>()) != nullptr; });
        m_engine.stepFrame();
        return box;
    }
    static bool dialogOpen() { return newestOnRunningScene<CliqueMemberMsgSubLayer>() != nullptr; }

    // The tab beneath the dialog, set by openDialog, for checks on the rows and the count line.
    CliqueMemberScene* m_Members = nullptr;
};

TEST_F(CliqueMemberMsgSubLayerTest, TheDialogShowsTheMemberAndOffersWhatThePlayerMay)
{
    // Guild takes the leader's id first and the vice leader's second. In the middle case m3, the
    // member shown, is the leader and the player is the vice leader.
    const struct {
        const char* name;
        Guild guild;
        bool isFriend;
        bool fire;
    } cases[] = {
        {"leader", Guild{}, false, true},
        {"vice leader on the leader's row", Guild{"m3", kPlayer}, true, true},
        {"member", Guild{"u-lead", "u-vice"}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CliqueResponse page = memberPage(10);
        // The flag is set on the record the dialog opens for, so the friend button has to follow
        // the member and not the player's rank.
        page.mutable_cliqueuser(3)->set_isfriend(c.isFriend);
        CliqueMemberMsgSubLayer* dialog = openDialog(3, c.guild, page);
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ("nick m3", labelText(dialog, "m_Nick"));
        // The number shown as the ID is a value of its own, 9003, and not the user id m3 which the
        // requests carry.
        EXPECT_EQ("9003", labelText(dialog, "m_ID"));
        EXPECT_EQ("1003", labelText(dialog, "m_Power"));
        // Appointing is off in all three cases, whatever the player's rank.
        EXPECT_FALSE(button(dialog, "m_Appoint")->isEnabled());
        // Firing follows the player's rank alone: a vice leader gets the button even on the
        // leader's row.
        EXPECT_EQ(c.fire, button(dialog, "m_Fire")->isEnabled());
        EXPECT_EQ(!c.isFriend, button(dialog, "m_AddFriend")->isEnabled());
        EXPECT_TRUE(button(dialog, "m_UserInfo")->isEnabled());
        // Each case closes its dialog, so the next one cannot find the old dialog and take it for
        // its own.
        tap(button(dialog, "m_Sure"));
        ASSERT_TRUE(stepUntil([] { return !dialogOpen(); }));
    }
}

TEST_F(CliqueMemberMsgSubLayerTest, AConfirmedFireRemovesTheRowAndClosesTheDialog)
{
    CliqueMemberMsgSubLayer* dialog = openDialog(3);
    ASSERT_NE(nullptr, dialog);
    YesNoBox* box = askToFire(dialog);
    ASSERT_NE(nullptr, box);
    // The question box is shared between purposes, and this command tells which request its
    // confirm button stands for.
    EXPECT_EQ(YesNoBox::kCliqueFireMember, box->getRequestCmd());
    EXPECT_EQ(text("clique_fire_question"), labelText(box, "m_Question"));
    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_FIRE));
    bool overlay = false;
    const CliqueRequest sent = sentBy([&] {
        tap(button(box, "m_Confirm"));
        overlay = loadingShown();
    });
    EXPECT_TRUE(overlay);
    EXPECT_EQ(CliqueEnum_CliqueRequestType_FIRE, sent.requesttype());
    EXPECT_EQ("m3", sent.id());
    // The dialog and the overlay must both be gone before the rows are counted.
    ASSERT_TRUE(stepUntil([] { return !dialogOpen() && !loadingShown(); }));
    EXPECT_EQ(9u, rows(m_Members));
    EXPECT_EQ("m4", memberIdAt(3));
    // The count line gives the guild's total and not the rows loaded: it starts at 12 with ten
    // rows listed, and one fire makes it 11 with nine rows.
    EXPECT_EQ(text("ren_shu") + ":11/30", labelText(m_Members, "m_MemberCount"));
}

TEST_F(CliqueMemberMsgSubLayerTest, ADeclinedFireSendsNothingAndARefusedOneToastsOverTheDialog)
{
    CliqueMemberMsgSubLayer* dialog = openDialog(2);
    ASSERT_NE(nullptr, dialog);
    YesNoBox* box = askToFire(dialog);
    ASSERT_NE(nullptr, box);
    const std::size_t before = requestsOf(kClique);
    tap(button(box, "m_Cancel"));
    // Waits until the declined box is gone, so the second question below is sure to be a new box.
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<YesNoBox>() == nullptr; }));
    EXPECT_TRUE(nothingSentSince(kClique, before));
    EXPECT_TRUE(dialogOpen());

    // The same dialog is used again, which also shows that declining left its fire button working.
    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_FIRE, CliqueEnum_CliqueResulttType_FAIL, "不能逐出帮主"));
    box = askToFire(dialog);
    ASSERT_NE(nullptr, box);
    pressAndAwaitReply([&] { tap(button(box, "m_Confirm")); });
    ASSERT_TRUE(stepUntil([&] { return !toasts(dialog).empty(); }));
    EXPECT_EQ(std::vector<std::string>{"不能逐出帮主"}, toasts(dialog));
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(10u, rows(m_Members));
}

TEST_F(CliqueMemberMsgSubLayerTest, HeroesOpenTheMembersHeroesInTheViewer)
{
    CliqueMemberMsgSubLayer* dialog = openDialog(3);
    ASSERT_NE(nullptr, dialog);
    HeroResponse heroes;
    heroes.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_ListHero);
    heroes.mutable_request()->set_otheruserid("m3");
    heroes.set_result(HeroEnum_HeroResulttType_SUCCESS);
    BattleForceBuf* hero = heroes.add_battleforcebuf();
    hero->set_id("h0");
    hero->set_name("hero");
    hero->set_status(0);
    replyWith(RequestEnum_Command_Hero, heroes);
    // Starts as true, so the expected false can only come from the reading taken after the press.
    bool overlay = true;
    const HeroRequest sent = requestSentBy<HeroRequest>(RequestEnum_Command_Hero, [&] {
        tap(button(dialog, "m_UserInfo"));
        overlay = loadingShown();
    });
    EXPECT_FALSE(overlay);
    EXPECT_EQ("m3", sent.otheruserid());
    // The member's id is stored with the hero data as well as sent in the request.
    EXPECT_EQ("m3", GameDataManager::shareManager()->getHeroPartnerDataManager()->getOtherUserId());
    ASSERT_TRUE(stepUntil([] {
        HeroInfoScene* viewer = HeroInfoSceneManager::shareManager()->getHeroInfoScene();
        // The manager may have no viewer yet, so the pointer is tested before it is asked whether
        // it runs.
        return viewer && viewer->isRunning();
    }));
    EXPECT_FALSE(dialogOpen());
}

TEST_F(CliqueMemberMsgSubLayerTest, AnAcceptedFriendRequestToastsAndTheButtonStaysOff)
{
    CliqueMemberMsgSubLayer* dialog = openDialog(2);
    ASSERT_NE(nullptr, dialog);
    FriendResponse added;
    added.mutable_request()->set_requesttype(FriendEnum_FriendRequestType_ADD_FRIEND);
    added.set_resulttype(FriendEnum_FriendResultTypeBuf_SUCCESS);
    added.set_reason("好友申请已发送");
    replyWith(RequestEnum_Command_FriendSerivice, added);
    const FriendRequest sent = requestSentBy<FriendRequest>(RequestEnum_Command_FriendSerivice,
                                                            [&] { tap(button(dialog, "m_AddFriend")); });
    EXPECT_EQ(FriendEnum_FriendRequestType_ADD_FRIEND, sent.requesttype());
    ASSERT_TRUE(stepUntil([&] { return !toasts(dialog).empty(); }));
    EXPECT_EQ(std::vector<std::string>{"好友申请已发送"}, toasts(dialog));
    EXPECT_FALSE(button(dialog, "m_AddFriend")->isEnabled());
    // The friend flag is changed in the shared list record, not just on the button. Reopening the
    // dialog below builds it from that record, and the button must still be off.
    EXPECT_TRUE(static_cast<CliqueMember*>(guild().memberList->objectAtIndex(2))->isFriend);

    tap(button(dialog, "m_Sure"));
    ASSERT_TRUE(stepUntil([] { return !dialogOpen(); }));
    tap(rowIn<CliqueMemberItem>(m_Members->getTableView(), 2));
    ASSERT_TRUE(stepUntil([&] { return (dialog = newestOnRunningScene<CliqueMemberMsgSubLayer>()) != nullptr; }));
    EXPECT_FALSE(button(dialog, "m_AddFriend")->isEnabled());
}

TEST_F(CliqueMemberMsgSubLayerTest, AFriendReplyReadAsAnotherServiceIsIgnored)
{
    CliqueMemberMsgSubLayer* dialog = openDialog(2);
    ASSERT_NE(nullptr, dialog);
    // The bytes are a successful fire answer for the guild service, delivered under the friend
    // command. Reading them as a friend reply must not switch the button off, and they must not
    // remove a row either.
    replyWithBytes(RequestEnum_Command_FriendSerivice, bytesOf(reply(CliqueEnum_CliqueRequestType_FIRE)));
    tap(button(dialog, "m_AddFriend"));
    ASSERT_TRUE(stepUntilRepliesHandled());
    m_engine.stepFrame();
    EXPECT_TRUE(button(dialog, "m_AddFriend")->isEnabled());
    EXPECT_EQ(10u, rows(m_Members));
}

TEST_F(CliqueMemberMsgSubLayerTest, TheMessageButtonOpensTheConversationWithTheMemberOverTheDialog)
{
    CliqueMemberMsgSubLayer* dialog = openDialog(2);
    ASSERT_NE(nullptr, dialog);
    // Set to the opposite of the expected value first, so that false afterwards proves the press
    // cleared it.
    eIsFromFriend = true;
    replyWith(RequestEnum_Command_Message, messagetest::conversation({"c1"}, "m2", "nick m2"));
    bool overlay = true;
    const MessageRequest sent = requestSentBy<MessageRequest>(RequestEnum_Command_Message, [&] {
        tap(button(dialog, "m_SendMsg"));
        overlay = loadingShown();
    });
    EXPECT_FALSE(overlay);
    EXPECT_EQ(CliqueMemberMsgSubLayer::kConversation, dialog->getPendingRequest());
    EXPECT_EQ(MessageEnum_RequestType_Get, sent.requesttype());
    EXPECT_EQ(MessageEnum_MessageType_Private, sent.messagetype());
    EXPECT_EQ("m2", sent.id());
    EXPECT_FALSE(eIsFromFriend);
    // The partner's id is left in a global, and the conversation screen must report the same
    // partner.
    EXPECT_EQ("m2", eMessageUserID);
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<MessagePrivateDetailLayer>() != nullptr; }));
    EXPECT_EQ("m2", MessagePrivateDetailLayer::partnerUserId());
    EXPECT_TRUE(dialogOpen()) << "the dialog stays beneath the conversation";
}

TEST_F(CliqueMemberMsgSubLayerTest, APageAskedBeforeTheFireIsStillTheLists)
{
    CliqueMemberMsgSubLayer* dialog = openDialog(1);
    ASSERT_NE(nullptr, dialog);
    // The page goes out, then the fire replaces the reply slot before the page comes back.
    answerByType({{CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK, memberPage(2, "n")},
                  {CliqueEnum_CliqueRequestType_FIRE,
                   reply(CliqueEnum_CliqueRequestType_FIRE, CliqueEnum_CliqueResulttType_FAIL, "不能逐出")}});
    pull(m_Members);
    // The page has to be still out when the fire is sent, or the two requests would not overlap.
    ASSERT_TRUE(m_Members->isLoading());
    YesNoBox* box = askToFire(dialog);
    ASSERT_NE(nullptr, box);
    tap(button(box, "m_Confirm"));
    // Waits for both outcomes, as either answer may be handled first.
    ASSERT_TRUE(stepUntil([&] { return !m_Members->isLoading() && !toasts(dialog).empty(); }));
    // Ten rows and the two from the page make 12; the refused fire removes none.
    EXPECT_EQ(12u, rows(m_Members));
    EXPECT_EQ(std::vector<std::string>{"不能逐出"}, toasts(dialog));
}

} // namespace
