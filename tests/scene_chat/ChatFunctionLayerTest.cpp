/*
 * Checks the action box that opens on one player, reached either from the chat or from the guild's
 * member list. A test first decodes a server reply into the shared game data, then asks the
 * navigator for the box, so the box finds its player in that data and not in an argument. Button
 * taps then go to the loopback server, whose answer has to be queued with replyWith before the
 * tap. What follows is read from three places: the request sent, the box's buttons and shown
 * player, and the guild member's own record.
 */
#include "scene_chat/ChatFixture.h"

#include "Data/CliqueDataManager.h"
#include "Data/CliqueUserData.h"
#include "Data/FriendData.h"
#include "Data/MessageData.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/HeroInfo/HeroInfoScene.h"
#include "Scene/HeroInfo/HeroInfoSceneManager.h"
#include "Scene/Message/MessagePrivateDetailLayer.h"

#include "engine/base/Array.h"
#include "engine/ui/Label.h"

#include "CliqueService.pb.h"
#include "HeroService.pb.h"
#include "messageService.pb.h"

#include "support/GameReplies.h"
#include "support/MessageReplies.h"

#include <gtest/gtest.h>

namespace {

using friendtest::friendPage;
using friendtest::friendReply;

// The same request type that the chat screen sends when a message is tapped, so the decoded reply
// has the shape the box meets in play.
constexpr auto kLookup = FriendEnum_FriendRequestType_RANK_DETAIL_DATA;

// Offers two ways to the box, which differ in the data filled beforehand and in the return target.
// The openers give null when a decode fails or no box appears, so a test asserts the pointer
// before using it.
class ChatFunctionLayerTest : public ChatFixture {
protected:
    // The box over the looked-up player, as its opener shows it; his fields are set by `edit`.
    template <class Edit>
    ChatFunctionLayer* openBox(Edit edit, ChatFunctionLayer::RETURN_TO returnTo = ChatFunctionLayer::TO_CHAT)
    {
        // The nick "b" gives the player id "u-b", which the tests expect in the requests. The
        // serial id is set apart from it because the box's m_ID label shows that number and not
        // the user id.
        FriendResponse found = friendPage(kLookup, 1, {"b"});
        found.mutable_friendinfo(0)->set_serialid(30102);
        edit(*found.mutable_friendinfo(0));
        std::string reason;
        if (!GameDataManager::shareManager()->decodeRankUserInfoData(testsupport::contentOf(found), reason)) return nullptr;
        // The decode has to come first: the box gets no player here, only where to return to, and
        // works on what the friend data holds.
        ScenesManager::shareManage()->showChatSelectLayer(returnTo);
        return awaitBox();
    }
    ChatFunctionLayer* openBox()
    {
        // With nothing edited the player is neither a friend nor blacklisted, so this box has all
        // its buttons on.
        return openBox([](FriendInfoBuf&) {});
    }
    // The box once its buttons are lifted above it.
    ChatFunctionLayer* awaitBox()
    {
        // Null is passed on before any frame is stepped, so the caller's assertion reports a box
        // that never opened.
        ChatFunctionLayer* box = actionBox();
        if (!box) return nullptr;
        m_engine.stepFrames(2);
        return box;
    }
    // The box opened from the guild tab on the member at `index` of a member page.
    ChatFunctionLayer* openOnGuildMember(int index)
    {
        // The page lists "me" at index 0 and "u-b" at index 1. Index 1 therefore opens the box on
        // the same user id as openBox does, and index 0 serves as the member who must stay
        // unchanged.
        CliqueResponse page;
        page.mutable_request()->set_requesttype(CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK);
        page.set_result(CliqueEnum_CliqueResulttType_SUCCESS);
        for (const char* id : {"me", "u-b"}) {
            CliqueUserBuf* member = page.add_cliqueuser();
            member->set_userid(id);
            member->set_nick(id);
        }
        if (!guild().decodeCliqueMemberList(testsupport::contentOf(page))) return nullptr;
        // setFriendInfo takes no argument; the chosen member reaches it through this shared index,
        // which must be set before the call and must lie within the decoded page.
        friendIndex = index;
        if (!guild().setFriendInfo()) return nullptr;
        ScenesManager::shareManage()->showChatSelectLayer(ChatFunctionLayer::TO_CLIQUE_MEMBER);
        return awaitBox();
    }
    static CliqueDataManager& guild() { return *GameDataManager::shareManager()->getCliqueDataManager(); }
    static CliqueMember* guildMember(int index)
    {
        // The cast is unchecked, so this holds only while memberList contains CliqueMember objects
        // and has been filled, as openOnGuildMember does.
        return static_cast<CliqueMember*>(guild().memberList->objectAtIndex(static_cast<std::size_t>(index)));
    }
    static engine::ControlButton* button(ChatFunctionLayer* box, const char* name)
    {
        return member<engine::ControlButton>(box, name);
    }
    // Taps ignore and the confirm box's button (confirm or cancel).
    void answerIgnore(ChatFunctionLayer* box, const char* answer)
    {
        // Ignore sends nothing by itself but puts a question over the scene; the request depends
        // on which of its buttons is tapped.
        tap(button(box, "m_Ignore"));
        YesNoBox* question = newestOnRunningScene<YesNoBox>();
        // A fatal assertion leaves only this helper, not the test that called it, which then goes
        // on to its own checks.
        ASSERT_NE(nullptr, question);
        EXPECT_EQ(text("Chat_AddTo_BlackList"), member<engine::Label>(question, "m_Question")->getString());
        m_engine.stepFrame();
        tap(member<engine::ControlButton>(question, answer));
    }
};

TEST_F(ChatFunctionLayerTest, AFriendsBoxHidesAddAndClosesUpAndABlacklistedPlayersHasIgnoreOff)
{
    ChatFunctionLayer* stranger = openBox();
    ASSERT_NE(nullptr, stranger);
    // The places are copied out now because opening the next box closes this one, and its buttons
    // can't be asked afterwards.
    const engine::Point add = button(stranger, "m_AddFriend")->getPosition();
    const engine::Point heroes = button(stranger, "m_UserInfo")->getPosition();
    const engine::Point ignore = button(stranger, "m_Ignore")->getPosition();
    for (const char* name : {"m_AddFriend", "m_UserInfo", "m_Ignore", "m_SendMsg", "m_Sure"}) {
        EXPECT_TRUE(button(stranger, name)->isEnabled()) << name;
    }
    EXPECT_EQ("b", labelText(stranger, "m_Nick"));
    EXPECT_EQ("30102", labelText(stranger, "m_ID"));

    ChatFunctionLayer* friendBox = openBox([](FriendInfoBuf& player) { player.set_isfriend(1); });
    ASSERT_NE(nullptr, friendBox);
    // By now the first pointer serves for comparison only and must not be followed.
    EXPECT_NE(stranger, friendBox) << "the navigator closed the first box";
    EXPECT_FALSE(button(friendBox, "m_AddFriend")->isVisible());
    EXPECT_FALSE(button(friendBox, "m_AddFriend")->isEnabled());
    // With add hidden the others each move one place along: heroes takes add's place, ignore takes
    // heroes' place and send takes ignore's.
    EXPECT_EQ(ignore, button(friendBox, "m_SendMsg")->getPosition());
    EXPECT_EQ(heroes, button(friendBox, "m_Ignore")->getPosition());
    EXPECT_EQ(add, button(friendBox, "m_UserInfo")->getPosition());
    EXPECT_TRUE(button(friendBox, "m_Ignore")->isEnabled());

    ChatFunctionLayer* blacklisted = openBox([](FriendInfoBuf& player) { player.set_isinblack(1); });
    ASSERT_NE(nullptr, blacklisted);
    EXPECT_FALSE(button(blacklisted, "m_Ignore")->isEnabled());
    // The two flags act separately: a blacklisted player who is no friend can still be added.
    EXPECT_TRUE(button(blacklisted, "m_AddFriend")->isVisible());
}

TEST_F(ChatFunctionLayerTest, OverAnEmptyListEveryActionIsOffAndNothingIsSent)
{
    // Emptying the list before the box opens leaves it without a player to act on.
    GameDataManager::shareManager()->getFriendData()->cleanFriendInfoList();
    ScenesManager::shareManage()->showChatSelectLayer(ChatFunctionLayer::TO_CHAT);
    ChatFunctionLayer* box = awaitBox();
    ASSERT_NE(nullptr, box);
    for (const char* name : {"m_AddFriend", "m_UserInfo", "m_Ignore", "m_SendMsg"}) {
        EXPECT_FALSE(button(box, name)->isEnabled()) << name;
    }
    const std::size_t heroes = requestsOf(RequestEnum_Command_Hero);
    const std::size_t messages = requestsOf(RequestEnum_Command_Message);
    // The buttons are off, so the handlers are called directly to show that they hold back by
    // themselves. sendIgnoreRequest is called in place of the ignore button, which skips the
    // confirm question.
    box->onAddFriendPressed(nullptr, 0);
    box->onUserInfoPressed(nullptr, 0);
    box->onSendMsgPressed(nullptr, 0);
    box->sendIgnoreRequest();
    EXPECT_EQ(ChatFunctionLayer::kNothing, box->getAwaited());
    // Friend requests are checked from the very first one, whereas hero and message requests are
    // compared with the counts taken just before the calls.
    EXPECT_TRUE(nothingSentSince(kFriend, 0));
    EXPECT_EQ(heroes, requestsOf(RequestEnum_Command_Hero));
    EXPECT_EQ(messages, requestsOf(RequestEnum_Command_Message));
    // Closing needs no player, so this button still works.
    tap(button(box, "m_Sure"));
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, actionBox());
}

TEST_F(ChatFunctionLayerTest, AnAcceptedFriendToastsTurnsAddOffAndMarksTheGuildMemberOnlyFromTheGuildTab)
{
    // The same acceptance is played through both openers; only the second round may change the
    // guild member's record.
    for (const bool fromGuild : {false, true}) {
        SCOPED_TRACE(fromGuild);
        ChatFunctionLayer* box = fromGuild ? openOnGuildMember(1) : openBox();
        ASSERT_NE(nullptr, box);
        if (!fromGuild) {
            // A guild list that the box must not touch.
            ASSERT_NE(nullptr, openOnGuildMember(1));
            // Filling the guild list opened a guild box. The chat box is opened again so that it
            // is the one on screen and its pointer is current.
            box = openBox();
            ASSERT_NE(nullptr, box);
        }
        FriendResponse accepted = friendReply(FriendEnum_FriendRequestType_ADD_FRIEND);
        accepted.set_reason("好友请求已发送");
        replyWith(kFriend, accepted);
        const FriendRequest sent = requestSentBy<FriendRequest>(kFriend, [&] { tap(button(box, "m_AddFriend")); });
        // Adding a friend runs without the loading cover, unlike a channel request on the chat
        // screen.
        EXPECT_FALSE(loadingShown());
        ASSERT_TRUE(stepUntilRepliesHandled());
        m_engine.stepFrame();
        EXPECT_EQ(FriendEnum_FriendRequestType_ADD_FRIEND, sent.requesttype());
        EXPECT_EQ("u-b", sent.userid());
        EXPECT_EQ(std::vector<std::string>{"好友请求已发送"}, testsupport::toastsOver(box));
        EXPECT_FALSE(button(box, "m_AddFriend")->isEnabled());
        EXPECT_EQ(1, box->getShownPlayer()->isFriend);
        // In the chat round the member with the very same user id is present and must stay
        // unmarked, so a match by id alone is not enough to mark him.
        EXPECT_EQ(fromGuild, guildMember(1)->isFriend);
        EXPECT_FALSE(guildMember(0)->isFriend);
        // Takes the box away so that the next round starts without it.
        ScenesManager::shareManage()->removeAllSubLayer();
    }
}

TEST_F(ChatFunctionLayerTest, ARefusedFriendShowsTheReasonAndKeepsAddOn)
{
    ChatFunctionLayer* box = openBox();
    ASSERT_NE(nullptr, box);
    FriendResponse refused = friendReply(FriendEnum_FriendRequestType_ADD_FRIEND, 1, FriendEnum_FriendResultTypeBuf_FAIL);
    refused.set_reason("对方好友已满");
    replyWith(kFriend, refused);
    requestSentBy<FriendRequest>(kFriend, [&] { tap(button(box, "m_AddFriend")); });
    ASSERT_TRUE(stepUntilRepliesHandled());
    m_engine.stepFrame();
    // A refusal comes up in the message box, while the acceptance above is a toast.
    EXPECT_EQ("对方好友已满", messageText());
    EXPECT_TRUE(button(box, "m_AddFriend")->isEnabled());
    EXPECT_EQ(0, box->getShownPlayer()->isFriend);
}

TEST_F(ChatFunctionLayerTest, IgnoreConfirmedBlacklistsThePlayerAndCancelledSendsNothing)
{
    ChatFunctionLayer* box = openOnGuildMember(1);
    ASSERT_NE(nullptr, box);
    // Counted before the question is cancelled, so a request sent by either the ignore tap or the
    // cancel would show.
    const std::size_t before = requestsOf(kFriend);
    answerIgnore(box, "m_Cancel");
    EXPECT_TRUE(nothingSentSince(kFriend, before));

    // Queued only after the cancel has been checked, so it answers the confirmed request.
    replyWith(kFriend, friendReply(FriendEnum_FriendRequestType_ADDTO_BLACKLIST));
    FriendRequest sent;
    pressAndAwaitReply([&] { sent = requestSentBy<FriendRequest>(kFriend, [&] { answerIgnore(box, "m_Confirm"); }); });
    EXPECT_EQ(FriendEnum_FriendRequestType_ADDTO_BLACKLIST, sent.requesttype());
    EXPECT_EQ("u-b", sent.userid());
    EXPECT_FALSE(button(box, "m_Ignore")->isEnabled());
    EXPECT_EQ(1, box->getShownPlayer()->isInblack);
    // The box came from the guild tab, so the member's record is marked along with the shown
    // player.
    EXPECT_TRUE(guildMember(1)->isInBlack);
}

TEST_F(ChatFunctionLayerTest, ARefusedBlacklistShowsTheReasonAndKeepsIgnoreOn)
{
    ChatFunctionLayer* box = openOnGuildMember(1);
    ASSERT_NE(nullptr, box);
    FriendResponse refused =
        friendReply(FriendEnum_FriendRequestType_ADDTO_BLACKLIST, 1, FriendEnum_FriendResultTypeBuf_FAIL);
    refused.set_reason("黑名单已满");
    replyWith(kFriend, refused);
    // The refusal must leave three things as they were: the button, the shown player's flag and
    // the guild member's flag.
    pressAndAwaitReply([&] { answerIgnore(box, "m_Confirm"); });
    EXPECT_EQ("黑名单已满", messageText());
    EXPECT_TRUE(button(box, "m_Ignore")->isEnabled());
    EXPECT_EQ(0, box->getShownPlayer()->isInblack);
    EXPECT_FALSE(guildMember(1)->isInBlack);
}

TEST_F(ChatFunctionLayerTest, TheHeroButtonOpensThePlayersHeroesInTheViewer)
{
    ChatFunctionLayer* box = openBox();
    ASSERT_NE(nullptr, box);
    HeroResponse heroes;
    heroes.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_ListHero);
    // The reply names the player whose heroes it lists, matching the otheruserid that the button's
    // request carries.
    heroes.mutable_request()->set_otheruserid("u-b");
    heroes.set_result(HeroEnum_HeroResulttType_SUCCESS);
    BattleForceBuf* hero = heroes.add_battleforcebuf();
    hero->set_id("h0");
    hero->set_name("hero");
    hero->set_status(0);
    replyWith(RequestEnum_Command_Hero, heroes);
    const HeroRequest sent =
        requestSentBy<HeroRequest>(RequestEnum_Command_Hero, [&] { tap(button(box, "m_UserInfo")); });
    EXPECT_EQ(HeroEnum_HeroRequestType_ListHero, sent.requesttype());
    EXPECT_EQ("u-b", sent.otheruserid());
    // Waits for the viewer to be running and not merely registered, because actionBox looks
    // through the running scene.
    ASSERT_TRUE(stepUntil([] {
        HeroInfoScene* viewer = HeroInfoSceneManager::shareManager()->getHeroInfoScene();
        return viewer && viewer->isRunning();
    }));
    EXPECT_EQ(nullptr, actionBox()) << "the viewer closed the box";
}

TEST_F(ChatFunctionLayerTest, TheMessageButtonOpensTheConversationWithThePlayerOverTheBoxAndNoOtherReplyDoes)
{
    ChatFunctionLayer* box = openBox();
    ASSERT_NE(nullptr, box);
    // Set to the opposite of what is expected, so the false read below proves that the button
    // press wrote it.
    eIsFromFriend = true;
    // A reply of another service while the conversation is awaited opens nothing.
    replyWithBytes(RequestEnum_Command_Message,
                   testsupport::okReply(RequestEnum_Command_Hero,
                                        testsupport::contentOf(messagetest::conversation({"c1"}, "u-b", "b"))));
    const MessageRequest first =
        requestSentBy<MessageRequest>(RequestEnum_Command_Message, [&] { tap(button(box, "m_SendMsg")); });
    EXPECT_FALSE(loadingShown());
    ASSERT_TRUE(stepUntilRepliesHandled());
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<MessagePrivateDetailLayer>());
    // The stray reply counts as handled, yet the box goes on waiting for its conversation.
    EXPECT_EQ(ChatFunctionLayer::kConversation, box->getAwaited());
    EXPECT_EQ(MessageEnum_RequestType_Get, first.requesttype());
    EXPECT_EQ(MessageEnum_MessageType_Private, first.messagetype());
    EXPECT_EQ("u-b", first.id());
    EXPECT_FALSE(eIsFromFriend);
    EXPECT_EQ("u-b", eMessageUserID);

    replyWith(RequestEnum_Command_Message, messagetest::conversation({"c1"}, "u-b", "b"));
    // A second press is accepted although the first is still awaited, and this time the matching
    // reply opens the conversation.
    tap(button(box, "m_SendMsg"));
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<MessagePrivateDetailLayer>() != nullptr; }));
    EXPECT_EQ("u-b", MessagePrivateDetailLayer::partnerUserId());
    EXPECT_EQ(box, actionBox()) << "the box stays beneath the conversation";
}

} // namespace
