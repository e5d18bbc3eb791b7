/*
 * Drives the chat screen through its channels: opening it from the hub, switching tabs, sending,
 * tapping a message and leaving. Replies are decoded into the shared chat data and the screen
 * draws its rows, horns and top message from there, so the tests compare requests, chat data and
 * widgets with one another. A tab press doesn't send at once; its request goes out on the next
 * frame, and the channel and view change with it. The row counts in the replies are chosen to
 * differ from those already shown, which lets a test wait for the new list without mistaking the
 * old one for it.
 */
#include "scene_chat/ChatFixture.h"

#include "AppShell/ToolsUtil.h"
#include "Data/MainData.h"
#include "Scene/MainScene/MainLayer.h"
#include "Scene/UI/CUIScrollBar.h"
#include "Scene/UI/CUITableViewCell.h"
#include "support/SoundEffects.h"

#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/Label.h"

#include "HeroService.pb.h"

#include <gtest/gtest.h>

namespace {

using chattest::addItem;
using chattest::chatReply;

// Adds tab, input and button helpers to the fixture. They find the screen's widgets by member name
// and assume a screen that has already been asserted non-null.
class ChatSceneTest : public ChatFixture {
protected:
    // The unread counts belong to the main data and not to the screen, so a test sets them before
    // the screen that shows them is opened.
    static IndexCountList& counts() { return *GameDataManager::shareManager()->getMainData()->indexCounts; }
    // A tab pressed, its request waited for and answered with the reply.
    ChatRequest switchTo(ChatScene* screen, const char* tab, const ChatResponse& reply)
    {
        // The reply has to be waiting before the tab is pressed, as the server answers as soon as
        // the request arrives.
        replyWith(kChat, reply);
        ChatRequest sent;
        // The inner call captures the request that the tap causes, and the outer one waits until
        // its reply has been handled. On return the screen already shows the new channel.
        pressAndAwaitReply(
            [&] { sent = requestSentBy<ChatRequest>(kChat, [&] { tap(member<engine::MenuItemImage>(screen, tab)); }); });
        return sent;
    }
    void type(ChatScene* screen, const char* text) { screen->getEditBox()->setText(text); }
    void press(ChatScene* screen, const char* name) { tap(member<engine::ControlButton>(screen, name)); }
    static std::string typed(ChatScene* screen) { return screen->getEditBox()->getText(); }
    static ChatEnum_ChatType channelOfRow(unsigned int index)
    {
        // Reads the channel from the stored record, not from the drawn row, so it tells what was
        // bound whatever the row displays.
        return static_cast<ChatEnum_ChatType>(chat().getGameChatByIndex(static_cast<int>(index))->chatType);
    }
};

TEST_F(ChatSceneTest, TheHubsChatButtonOpensThePublicChannelWithItsHornsTopMessageAndList)
{
    // A count of 11 is shown as "N", while the 4 of the next test is shown as a digit.
    counts().chatCount = 11;
    auto* hub = content<MainLayer>();
    ASSERT_NE(nullptr, hub);
    // The two horn counts differ so that the label tells which was used: "X7" is the small horns,
    // which belong to the public channel.
    replyWith(kChat, channelReply(kPublic, {"a", "b", "c"}, 7, 2));
    // After the hub's first frame, whose online-gift index takes the remembered command.
    m_engine.stepFrame();
    const ChatRequest sent = requestSentBy<ChatRequest>(kChat, [&] { tap(member<engine::ControlButton>(hub, "m_Chat")); });
    EXPECT_EQ(kGet, sent.requesttype());
    EXPECT_EQ(kPublic, sent.chattype());
    // No messages are held yet, so the first request asks from time zero.
    EXPECT_EQ(0, sent.fromtime());
    ChatScene* screen = awaitContent<ChatScene>();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(kPublic, screen->getCurrentChannel());
    EXPECT_TRUE(member<engine::MenuItemImage>(screen, "m_All")->isSelected());
    EXPECT_FALSE(enabled(screen, "m_All"));
    EXPECT_TRUE(enabled(screen, "m_Top"));
    EXPECT_TRUE(enabled(screen, "m_Part"));
    EXPECT_EQ("X7", labelText(screen, "m_Horn"));
    EXPECT_TRUE(visible(screen, "m_SmallHorn"));
    EXPECT_FALSE(visible(screen, "m_BigHorn"));
    EXPECT_TRUE(visible(screen, "m_WorldTip"));
    EXPECT_TRUE(visible(screen, "m_Separate"));
    EXPECT_EQ("N", labelText(screen, "m_ChatCount"));
    EXPECT_TRUE(visible(screen, "m_ChatCountBG"));
    ASSERT_NE(nullptr, screen->getTopChat());
    EXPECT_TRUE(screen->getTopChat()->isVisible());
    EXPECT_EQ("置顶消息", screen->getTopChat()->getContent()->getString());
    EXPECT_EQ(engine::Point(0.0f, 1.0f), screen->getTopChat()->getAnchorPoint());
    const engine::Point area = member<engine::Label>(screen, "m_Area1")->getPosition();
    // The anchor is the top left corner, so the top message begins 10 to the left of the area
    // label and 82 below its position.
    EXPECT_EQ(engine::Point(area.x - 10, area.y - 82), screen->getTopChat()->getPosition());
    const engine::Size window = engine::Director::instance().getWinSize();
    EXPECT_EQ(engine::Point(0.0f, 75.0f), screen->getTableView()->getPosition());
    EXPECT_EQ(engine::Size(window.width, window.height / 1.9f), screen->getTableView()->getViewSize());
    EXPECT_TRUE(screen->getTableView()->isVisible());
    ASSERT_EQ(3u, rows(screen));
    // The fixture gives the first nick the latest time: a is newest, then b, then c, each 1000
    // earlier. Row 0 is thus c, the oldest, and row 2 is a.
    ChatListItem* bottom = rowItem(screen, 0);
    ASSERT_NE(nullptr, bottom);
    EXPECT_EQ("说c", bottom->getContent()->getString()) << "the reply's last item is the first record";
    EXPECT_EQ("c", bottom->getNickName()->getString());
    EXPECT_EQ(text("Chat_WORLD"), bottom->getChannelTag()->getString());
    EXPECT_EQ(engine::Color3B(126, 255, 0), bottom->getChannelTag()->getColor());
    EXPECT_FALSE(bottom->getTime()->isVisible());
    EXPECT_LT(screen->getTableView()->cellAtIndex(0)->getPosition().y,
              screen->getTableView()->cellAtIndex(2)->getPosition().y)
        << "the first record is the bottom row";
    EXPECT_EQ(99, screen->getZOrder());
}

TEST_F(ChatSceneTest, ATabAsksForItsChannelOnTheNextFrameFromTheHeldTimeAndShowsItsView)
{
    counts().chatCount = 4;
    ChatScene* screen = openPublic();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ("4", labelText(screen, "m_ChatCount"));
    // Taken before the tab press, since the reply to come will replace the messages this time
    // belongs to.
    const std::int64_t held = chat().recentTime;

    const std::size_t before = requestsOf(kChat);
    replyWith(kChat, channelReply(kTop, {"t1"}, 3, 5));
    tap(member<engine::MenuItemImage>(screen, "m_Top"));
    // The press changes only the tabs for now. The channel and the clearing flags still have their
    // old values until the frame is stepped.
    EXPECT_FALSE(chat().clearRecentOnBind) << "nothing is sent before the next frame";
    EXPECT_EQ(kPublic, screen->getCurrentChannel());
    EXPECT_FALSE(enabled(screen, "m_Top"));
    EXPECT_TRUE(enabled(screen, "m_All"));
    m_engine.stepFrame();
    // The flags are raised along with the request, so that the reply replaces the held lists: one
    // row is expected afterwards, not the three old ones plus one.
    EXPECT_TRUE(chat().clearRecentOnBind);
    EXPECT_TRUE(chat().clearTopOnBind);
    EXPECT_EQ(kTop, screen->getCurrentChannel());
    EXPECT_TRUE(loadingShown());
    // Requests are numbered from zero, so the count taken before the press is the index of the
    // first request after it.
    const ChatRequest top = requestOf<ChatRequest>(kChat, before);
    EXPECT_EQ(kTop, top.chattype());
    EXPECT_EQ(held, top.fromtime());
    // The public list had three rows, so one row can only mean that the new reply is shown.
    ASSERT_TRUE(stepUntil([&] { return rows(screen) == 1u && !loadingShown(); }));
    EXPECT_EQ(0, counts().chatCount) << "the top channel clears the unread count";
    EXPECT_FALSE(visible(screen, "m_ChatCountBG"));
    EXPECT_TRUE(member<engine::MenuItemImage>(screen, "m_Top")->isSelected());
    // The reply carries 3 small and 5 golden horns; "X5" shows that the top channel counts the
    // golden ones.
    EXPECT_EQ("X5", labelText(screen, "m_Horn")) << "the golden horns";
    EXPECT_TRUE(visible(screen, "m_BigHorn"));
    EXPECT_TRUE(visible(screen, "m_TopTip"));
    EXPECT_FALSE(visible(screen, "m_SmallHorn"));
    EXPECT_FALSE(screen->getTopChat()->isVisible());
    const engine::Size window = engine::Director::instance().getWinSize();
    EXPECT_EQ(engine::Point(0.0f, 70.0f), screen->getTableView()->getPosition());
    EXPECT_EQ(engine::Size(window.width, window.height / 1.5f), screen->getTableView()->getViewSize());
    EXPECT_EQ(kTop, channelOfRow(0));

    // The guild channel costs no horns, so the horn label goes away altogether.
    const ChatRequest guild = switchTo(screen, "m_Part", channelReply(kClique, {"g1", "g2"}));
    EXPECT_EQ(kClique, guild.chattype());
    EXPECT_EQ(2u, rows(screen));
    EXPECT_TRUE(visible(screen, "m_PartTip"));
    EXPECT_FALSE(visible(screen, "m_Horn"));
    EXPECT_EQ(text("Chat_PART"), rowItem(screen, 0)->getChannelTag()->getString());

    // The public request hides the list until its reply.
    replyWith(kChat, channelReply(kPublic, {"p1"}));
    // Pressed by hand and not through switchTo, because the state between the request and its
    // reply is what matters here.
    tap(member<engine::MenuItemImage>(screen, "m_All"));
    m_engine.stepFrame();
    EXPECT_FALSE(screen->getTableView()->isVisible());
    // The guild list had two rows, so this waits for the public reply, after which the list and
    // the top message come back in the public layout.
    ASSERT_TRUE(stepUntil([&] { return rows(screen) == 1u && !loadingShown(); }));
    EXPECT_TRUE(screen->getTableView()->isVisible());
    EXPECT_EQ(engine::Point(0.0f, 75.0f), screen->getTableView()->getPosition());
    EXPECT_TRUE(screen->getTopChat()->isVisible());
}

TEST_F(ChatSceneTest, TheShownChannelsTabPlaysItsSoundAndSendsNothing)
{
    ChatScene* screen = openPublic();
    ASSERT_NE(nullptr, screen);
    const std::size_t before = requestsOf(kChat);
    // The shown channel's tab is disabled and a tap would not reach its handler, so the handler is
    // called directly.
    const unsigned int sounds = testsupport::effectsPlayedWhile([&] { screen->onAllMenuItemPressed(nullptr); });
    EXPECT_EQ(1u, sounds);
    // The tap covers the disabled tab as well; both ways together must send nothing.
    tap(member<engine::MenuItemImage>(screen, "m_All"));
    EXPECT_TRUE(nothingSentSince(kChat, before));
}

TEST_F(ChatSceneTest, SendingNeedsATextAndTheChannelsHornAndClearsTheInput)
{
    // A case with a message expects to be refused with that text, and one with a null message
    // expects the text to be sent.
    struct Case {
        const char* name;
        ChatEnum_ChatType channel;
        const char* text;
        int small;
        int golden;
        const char* message;
    };
    // Each refused case lacks one thing only. The empty text comes with 3 horns of both kinds, and
    // a missing horn is paired with 3 of the other kind, so a check of the wrong horn would let
    // the message through.
    const Case cases[] = {
        {"an empty text", kPublic, "", 3, 3, "聊天内容不能为空"},
        {"no small horn", kPublic, "hello", 0, 3, "小喇叭不足，无法发送世界消息"},
        {"no golden horn", kTop, "hello", 3, 0, "金喇叭不足，无法发送置顶消息"},
        {"the guild without horns", kClique, "hello", 0, 0, nullptr},
        {"the public channel with a horn", kPublic, "hello", 1, 0, nullptr},
    };
    GameDataManager::shareManager()->getPlayerInfo()->account = "acct-7";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens a new screen over its own horn counts; openChat first goes back to the
        // hub if a chat screen is still up.
        ChatScene* screen = openChat(channelReply(c.channel, {"a"}, c.small, c.golden));
        ASSERT_NE(nullptr, screen);
        type(screen, c.text);
        const std::size_t before = requestsOf(kChat);
        if (c.message) {
            press(screen, "m_SendButton");
            EXPECT_EQ(c.message, messageText());
            EXPECT_TRUE(nothingSentSince(kChat, before));
            // Clears the message box away so that the next case can't read this one's text.
            ScenesManager::shareManage()->removeAllSubLayer();
        } else {
            // Two messages answer the save while one is shown, so two rows mean the list was
            // replaced; adding to it would give three. Row 0 is "x" because the last item comes
            // first.
            replyWith(kChat, channelReply(c.channel, {"me", "x"}, c.small, c.golden, kSave));
            const ChatRequest sent = requestSentBy<ChatRequest>(kChat, [&] { press(screen, "m_SendButton"); });
            EXPECT_EQ(kSave, sent.requesttype());
            EXPECT_EQ(c.channel, sent.chattype());
            EXPECT_EQ("hello", sent.chatbuf().content());
            EXPECT_EQ("acct-7", sent.chatbuf().nickname());
            // The message carries the current time, not the held one. The margin of 5 allows for
            // the clock moving on between the send and this check.
            EXPECT_NEAR(static_cast<double>(ToolsUtil::getCurrentTime()), static_cast<double>(sent.fromtime()), 5.0)
                << "seconds";
            ASSERT_TRUE(stepUntil([&] { return rows(screen) == 2u && !loadingShown(); }));
            EXPECT_EQ("说x", rowItem(screen, 0)->getContent()->getString()) << "a save replaces the list";
        }
        // The input is emptied in the refused cases too, so the player has to type the text again.
        EXPECT_EQ("", typed(screen));
    }
}

TEST_F(ChatSceneTest, AnotherPlayersMessageLooksHimUpOnTheNextFrameAndOnesOwnDoesNothing)
{
    ChatResponse first = channelReply(kPublic, {"a", "b"});
    // Item 0 of two becomes row 1, so the player's own message is the upper row and the message
    // from b is row 0.
    first.mutable_item(0)->set_uid("me");
    ChatScene* screen = openChat(first);
    ASSERT_NE(nullptr, screen);
    ASSERT_EQ(2u, rows(screen));
    const std::size_t before = requestsOf(kFriend);
    tapCell(screen->getTableView(), 1);
    EXPECT_TRUE(nothingSentSince(kFriend, before)) << "the player's own message";

    FriendResponse found = friendtest::friendPage(FriendEnum_FriendRequestType_RANK_DETAIL_DATA, 1, {"b"});
    // The serial id and the combat power are given values of their own so that each label can be
    // told from the other.
    found.mutable_friendinfo(0)->set_serialid(30102);
    found.mutable_friendinfo(0)->set_combatpower(15200);
    replyWith(kFriend, found);
    const FriendRequest lookup = requestSentBy<FriendRequest>(kFriend, [&] { tapCell(screen->getTableView(), 0); });
    EXPECT_EQ(FriendEnum_FriendRequestType_RANK_DETAIL_DATA, lookup.requesttype());
    EXPECT_EQ("u-b", lookup.userid());
    ASSERT_TRUE(stepUntil([] { return actionBox() != nullptr; }));
    EXPECT_EQ(ChatFunctionLayer::TO_CHAT, actionBox()->getReturnTo());
    // Gives the new box a frame before its labels are read.
    m_engine.stepFrame();
    EXPECT_EQ("b", labelText(actionBox(), "m_Nick"));
    EXPECT_EQ("30102", labelText(actionBox(), "m_ID"));
    EXPECT_EQ("15200", labelText(actionBox(), "m_Power"));
}

TEST_F(ChatSceneTest, ALookupWithoutAPlayerToastsTheServersReasonAndOpensNothing)
{
    for (const friendtest::MissingPlayer& c : friendtest::missingPlayerLookups()) {
        SCOPED_TRACE(c.what);
        ChatScene* screen = openPublic({"a"});
        ASSERT_NE(nullptr, screen);
        // Puts a friend into the list that the lookup shares. If a failed lookup still opened the
        // box on the first entry, it would show this friend.
        decode(friendtest::friendPage(kList, 1, {"old friend"}));
        replyWith(kFriend, c.reply);
        pressAndAwaitReply([&] { tapCell(screen->getTableView(), 0); });
        EXPECT_EQ(c.toasts, testsupport::toastsOver(screen));
        EXPECT_EQ(nullptr, actionBox()) << "no one to act on";
        // Only the answer that the player doesn't exist is held to emptying the list; the other
        // cases make no claim about it.
        if (c.reply.resulttype() == FriendEnum_FriendResultTypeBuf_NOT_EXIST) {
            EXPECT_EQ(0, friends().getFriendInfoListSize()) << "nor the friend who stood first";
        }
    }
}

TEST_F(ChatSceneTest, AFailedChannelFallsBackToThePublicOneOnceAndAFailedPublicOneStays)
{
    // Starts on the guild channel, so that both the failed top channel and the public one differ
    // from what is shown.
    ChatScene* screen = openChat(channelReply(kClique, {"g"}));
    ASSERT_NE(nullptr, screen);
    ChatResponse failed = chatReply(kGet, kTop, 0);
    failed.set_result(ChatEnum_ChatResulttType_Fail);
    failed.set_reseason("频道维护中");
    // The failure is there for the fallback as well, so first the top request and then the public
    // one fails.
    replyWith(kChat, failed);
    const std::size_t before = requestsOf(kChat);
    tap(member<engine::MenuItemImage>(screen, "m_Top"));
    // The request at the noted count is the top channel's, and the one after it is the fallback
    // that the screen sends by itself.
    const ChatRequest fallback = requestOf<ChatRequest>(kChat, before + 1);
    EXPECT_EQ(std::vector<std::string>{"频道维护中"}, testsupport::toastsOver(screen));
    EXPECT_EQ(kTop, requestOf<ChatRequest>(kChat, before).chattype());
    EXPECT_EQ(kPublic, fallback.chattype());
    ASSERT_TRUE(stepUntil([&] { return !loadingShown() && !engine::HttpClient::instance().hasRequestsInFlight(); }));
    ASSERT_FALSE(testsupport::toastsOver(screen).empty());
    EXPECT_EQ("频道维护中", testsupport::toastsOver(screen).back());
    // Two requests are allowed, top and public. A third would mean that a failing public channel
    // keeps asking for itself.
    EXPECT_TRUE(nothingSentSince(kChat, before + 2)) << "the failed public request is not asked again";
    EXPECT_EQ(kPublic, screen->getCurrentChannel());
    EXPECT_FALSE(enabled(screen, "m_All"));
    // A failed reply doesn't replace the list, so the guild's one message stays although the
    // public channel is now the current one.
    EXPECT_EQ(1u, rows(screen)) << "the guild's messages stay";
}

TEST_F(ChatSceneTest, ARefusedMessageToastsKeepsTheListAndShowsTheHornsLeft)
{
    // Both refusals are treated alike: the server's reason is toasted and no fallback request is
    // made.
    for (const auto result : {ChatEnum_ChatResulttType_Forbidden, ChatEnum_ChatResulttType_ShortOfTools}) {
        SCOPED_TRACE(result);
        ChatScene* screen = openPublic({"a", "b"}, 2);
        ASSERT_NE(nullptr, screen);
        ChatResponse refused = chatReply(kSave, kPublic, 0);
        refused.set_result(result);
        refused.set_reseason("发言过于频繁");
        // The screen opens with 2 small horns and the refusal reports none, so "X0" below shows
        // that the count is taken from a refused reply too.
        chattest::setHorns(refused, 0, 0);
        replyWith(kChat, refused);
        type(screen, "hello");
        const std::size_t before = requestsOf(kChat);
        pressAndAwaitReply([&] { press(screen, "m_SendButton"); });
        EXPECT_EQ(std::vector<std::string>{"发言过于频繁"}, testsupport::toastsOver(screen));
        EXPECT_EQ(2u, rows(screen));
        EXPECT_EQ("X0", labelText(screen, "m_Horn"));
        // The save itself is the one request allowed.
        EXPECT_TRUE(nothingSentSince(kChat, before + 1));
        ScenesManager::shareManage()->removeAllSubLayer();
    }
}

TEST_F(ChatSceneTest, EveryRowIsEightyFiveHighAndLeavingEmptiesTheLists)
{
    ChatResponse first = channelReply(kPublic, {"a", "b"});
    // Two long texts, one character apart, end up in rows of equal height. The order is reversed
    // again: the 241 characters are row 1 and the 240 are row 0.
    first.mutable_item(0)->set_content(std::string(241, 'x'));
    first.mutable_item(1)->set_content(std::string(240, 'x'));
    ChatScene* screen = openChat(first);
    ASSERT_NE(nullptr, screen);
    for (unsigned int row : {0u, 1u}) {
        EXPECT_EQ(engine::Size(480.0f, ChatScene::kRowHeight),
                  screen->tableCellSizeForIndex(screen->getTableView(), row));
    }
    // Makes sure there is a top message to lose; without it the empty list below would prove
    // nothing.
    ASSERT_EQ(1u, chat().getTopChatRecords()->count());
    ScenesManager::shareManage()->showGameMainScene();
    // The lists are emptied as the screen leaves, so the hub has to be in place before they are
    // counted.
    ASSERT_NE(nullptr, awaitContent<MainLayer>());
    EXPECT_EQ(0u, chat().getRecentChatRecords()->count());
    EXPECT_EQ(0u, chat().getTopChatRecords()->count());
    EXPECT_EQ(kPublic, chat().chatType) << "the channel is kept";
}

TEST_F(ChatSceneTest, EveryBubbleLiesOnTheScreenLeftOfTheTablesScrollBar)
{
    ChatScene* screen = openPublic();
    ASSERT_NE(nullptr, screen);
    CUIScrollBar* bar = screen->getTableView()->getScrollBar();
    ASSERT_NE(nullptr, bar);
    // Both edges are taken in world coordinates, since the bar and the bubbles sit under different
    // parents and their own positions can't be compared.
    const float barLeft = worldBoxOf(bar).getMinX();
    ASSERT_EQ(3u, rows(screen));
    for (unsigned int row = 0; row < rows(screen); ++row) {
        SCOPED_TRACE(row);
        const engine::Rect bubble = worldBoxOf(rowItem(screen, row)->getBubble());
        // A bubble has to end strictly before the bar begins, but may touch the screen's left
        // edge.
        EXPECT_LT(bubble.getMaxX(), barLeft);
        EXPECT_GE(bubble.getMinX(), 0.0f);
    }
}

TEST_F(ChatSceneTest, ReturnAsksForTheHubsLineUpAndShowsTheHub)
{
    ChatScene* screen = openPublic();
    ASSERT_NE(nullptr, screen);
    // A successful line-up without heroes is enough here, since the test looks at the request and
    // at the hub appearing.
    HeroResponse lineUp;
    lineUp.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_IndexListHero);
    lineUp.set_result(HeroEnum_HeroResulttType_SUCCESS);
    replyWith(RequestEnum_Command_Hero, lineUp);
    const HeroRequest sent = requestSentBy<HeroRequest>(
        RequestEnum_Command_Hero, [&] { tap(member<engine::MenuItemImage>(screen, "m_Return")); });
    EXPECT_EQ(HeroEnum_HeroRequestType_IndexListHero, sent.requesttype());
    EXPECT_NE(nullptr, awaitContent<MainLayer>());
}

} // namespace
