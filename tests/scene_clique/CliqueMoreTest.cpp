/*
 * Exercises the guild's more menu: its count badges, and the ranking, chat and quit entries, which
 * send a request and change the screen when the reply is good. The menu is put up from a decoded
 * MORE reply, and its entries are found by their on-screen title. The ranking also moves the
 * guild's return type, which reads More while the hall is open and Index again after going back.
 * Replies are planted before the press that needs them, and a refused one must leave the current
 * screen in place.
 */
#include "scene_clique/CliqueHomeFixture.h"

#include "Scene/Chat/ChatScene.h"
#include "Scene/Clique/CliqueHallScene.h"
#include "Scene/Clique/CliqueMore.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "support/SoundEffects.h"

#include "engine/ui/Sprite.h"

#include "chatService.pb.h"

#include <gtest/gtest.h>

namespace {

class CliqueMoreTest : public CliqueHomeFixture {
protected:
    // Paired with kBadges by index, and in the order of the counts array: {0, 4, 0, 0, 0} puts the
    // 4 in m_MammonCount. A new count needs a place in both arrays and in openMore.
    static constexpr std::array<const char*, 5> kCounts = {"m_ExploitCount", "m_MammonCount", "m_SoulCount",
                                                           "m_WarCount", "m_ChatCount"};
    static constexpr std::array<const char*, 5> kBadges = {"m_ExploitSprite", "m_MammonSprite", "m_SoulSprite",
                                                           "m_WarSprite", "m_ChatSprite"};

    // The more menu over the counts of a MORE reply.
    CliqueMore* openMore(std::array<int, 5> counts = {3, 0, 2, 1, 5})
    {
        showFrame();
        // Decoded before the menu is shown, so that the menu comes up over these counts.
        EXPECT_TRUE(guild().decodeCliqueUpgradeProtoData(testsupport::contentOf(moreReply(counts))));
        CliqueSceneManager::shareManager()->showCliqueMore();
        return awaitContent<CliqueMore>();
    }
    // The entry button whose title is given.
    static engine::ControlButton* entry(CliqueMore* more, const std::string& title)
    {
        // Looks at direct children only and passes over those that are not buttons. The title must
        // match the button's normal-state text exactly; null means no entry has it.
        for (engine::Node* child : more->getChildren()) {
            auto* button = dynamic_cast<engine::ControlButton*>(child);
            if (button && button->getTitleForState(engine::kControlStateNormal) == title) return button;
        }
        return nullptr;
    }
    static CliqueResponse exitReply(CliqueEnum_CliqueResulttType result, const std::string& reason = "")
    {
        return reply(CliqueEnum_CliqueRequestType_EXIT_CLIQUE, result, reason);
    }
    // The confirm box the quit entry opened.
    YesNoBox* askToQuit(CliqueMore* more)
    {
        tap(entry(more, "退出帮派"));
        // The box is looked for one frame after the tap, so null means it was not up by then.
        m_engine.stepFrame();
        return newestOnRunningScene<YesNoBox>();
    }
    static engine::Node* confirmOf(YesNoBox* box) { return member<engine::ControlButton>(box, "m_Confirm"); }
    static engine::Node* cancelOf(YesNoBox* box) { return member<engine::ControlButton>(box, "m_Cancel"); }
};

TEST_F(CliqueMoreTest, ACountAboveZeroShowsItsNumberAndBadgeAndNoneHidesBoth)
{
    // -1 has to behave like 0: the rule is above zero, not merely different from zero.
    for (int count : {-1, 0, 1, 7}) {
        SCOPED_TRACE(count);
        CliqueMore* more = openMore({count, count, count, count, count});
        ASSERT_NE(nullptr, more);
        for (std::size_t i = 0; i < kCounts.size(); ++i) {
            engine::Label* label = member<engine::Label>(more, kCounts[i]);
            ASSERT_NE(nullptr, label) << kCounts[i];
            EXPECT_EQ(count > 0, label->isVisible()) << kCounts[i];
            EXPECT_EQ(count > 0, member<engine::Sprite>(more, kBadges[i])->isVisible()) << kBadges[i];
            if (count > 0) {
                EXPECT_EQ(std::to_string(count), label->getString()) << kCounts[i];
            }
        }
    }
}

TEST_F(CliqueMoreTest, TheMenuSitsOverItsBarMarkedOnMore)
{
    CliqueMore* more = openMore();
    ASSERT_NE(nullptr, more);
    EXPECT_EQ(99, more->getZOrder());
    CliqueNavigationLayer* bar = barOf(more);
    ASSERT_NE(nullptr, bar);
    EXPECT_FALSE(button(bar, "m_More")->isEnabled());
    EXPECT_TRUE(button(bar, "m_Introduct")->isEnabled());
    // No reply is planted here; the press is checked only for its single sound.
    EXPECT_EQ(1u, testsupport::effectsPlayedWhile([&] { tap(entry(more, "帮派捐献")); }));
}

TEST_F(CliqueMoreTest, TheRankingOpensTheHallWhoseBackReturnsHere)
{
    CliqueMore* more = openMore();
    ASSERT_NE(nullptr, more);
    CliqueResponse ranking = hallPage(2, "r", CliqueEnum_CliqueResulttType_SUCCESS, CliqueEnum_CliqueRequestType_HALL_RANK);
    replyWith(kClique, ranking);
    bool overlay = false;
    const CliqueRequest sent = sentBy([&] {
        tap(entry(more, "帮派排行"));
        // Sampled inside the capture, straight after the press and before the hall is awaited.
        overlay = loadingShown();
    });
    EXPECT_EQ(CliqueEnum_CliqueRequestType_HALL_RANK, sent.requesttype());
    EXPECT_TRUE(overlay);
    CliqueHallScene* hall = awaitContent<CliqueHallScene>();
    ASSERT_NE(nullptr, hall);
    // The hall was entered from this menu, and the mark has to say so while the hall is open.
    EXPECT_EQ(Clique_Return_Scene_More, guild().getReturnTypeNotReSet());

    // Back asks for the counts again and shows them.
    replyWith(kClique, moreReply({0, 4, 0, 0, 0}));
    EXPECT_EQ(CliqueEnum_CliqueRequestType_MORE, sentBy([&] { tap(returnItemOf(hall)); }).requesttype());
    CliqueMore* again = awaitContent<CliqueMore>();
    ASSERT_NE(nullptr, again);
    EXPECT_EQ("4", labelText(again, "m_MammonCount"));
    // The mark does not outlast the trip: once back, it reads Index again.
    EXPECT_EQ(Clique_Return_Scene_Index, guild().getReturnTypeNotReSet());
}

TEST_F(CliqueMoreTest, ChatOpensTheChatScreenOnTheGuildChannelAndAFailedChatStays)
{
    for (const bool good : {false, true}) {
        SCOPED_TRACE(good);
        CliqueMore* more = openMore();
        ASSERT_NE(nullptr, more);
        ChatResponse guildChat;
        guildChat.mutable_request()->set_requesttype(ChatEnum_ChatRequestType_Get);
        guildChat.mutable_request()->set_chattype(ChatEnum_ChatType_Clique);
        // The result is the only difference between the two rounds' replies; both rounds send the
        // same request.
        guildChat.set_result(good ? ChatEnum_ChatResulttType_Success : ChatEnum_ChatResulttType_Fail);
        replyWith(RequestEnum_Command_Chat, guildChat);
        bool overlay = false;
        const ChatRequest sent = requestSentBy<ChatRequest>(RequestEnum_Command_Chat, [&] {
            tap(entry(more, "帮派聊天"));
            overlay = loadingShown();
        });
        EXPECT_TRUE(overlay);
        EXPECT_EQ(ChatEnum_ChatType_Clique, sent.chattype());
        EXPECT_EQ(0, sent.fromtime());
        if (good) {
            ChatScene* chat = awaitContent<ChatScene>();
            ASSERT_NE(nullptr, chat);
            EXPECT_EQ(ChatEnum_ChatType_Clique, chat->getCurrentChannel());
        } else {
            // The menu is on screen before the reply as well, so both waits must finish first or
            // the checks below would prove nothing. Unlike a refused ranking, a failed chat shows
            // no toast.
            ASSERT_TRUE(stepUntil([] { return !loadingShown(); }));
            ASSERT_TRUE(stepUntilRepliesHandled());
            EXPECT_EQ(more, mainSceneContent<CliqueMore>());
            EXPECT_TRUE(toasts(more).empty());
        }
    }
}

TEST_F(CliqueMoreTest, ARefusedRankingToastsAndLeavesTheReturnType)
{
    CliqueMore* more = openMore();
    ASSERT_NE(nullptr, more);
    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_HALL_RANK, CliqueEnum_CliqueResulttType_FAIL, "排行暂不可用"));
    pressAndAwaitReply([&] { tap(entry(more, "帮派排行")); });
    EXPECT_EQ(more, mainSceneContent<CliqueMore>());
    EXPECT_EQ(std::vector<std::string>{"排行暂不可用"}, sceneToasts());
    // A More mark set at the press and not taken back on refusal would show up here.
    EXPECT_EQ(Clique_Return_Scene_Index, guild().getReturnTypeNotReSet());
}

TEST_F(CliqueMoreTest, ARefusedMoreFromTheRankingToastsAndKeepsTheHall)
{
    CliqueMore* more = openMore();
    ASSERT_NE(nullptr, more);
    replyWith(kClique, hallPage(1, "r", CliqueEnum_CliqueResulttType_SUCCESS, CliqueEnum_CliqueRequestType_HALL_RANK));
    tap(entry(more, "帮派排行"));
    CliqueHallScene* hall = awaitContent<CliqueHallScene>();
    ASSERT_NE(nullptr, hall);
    // The refusal carries counts too, so opening the menu has to depend on the result and not on
    // the counts being present.
    replyWith(kClique, moreReply({1, 1, 1, 1, 1}, CliqueEnum_CliqueResulttType_FAIL, "帮派功能维护中"));
    pressAndAwaitReply([&] { tap(returnItemOf(hall)); });
    EXPECT_EQ(hall, mainSceneContent<CliqueHallScene>());
    EXPECT_EQ(std::vector<std::string>{"帮派功能维护中"}, sceneToasts());
}

TEST_F(CliqueMoreTest, LeavingConfirmedSendsTheExitThenTheIndexAndOpensTheHall)
{
    CliqueMore* more = openMore();
    ASSERT_NE(nullptr, more);
    YesNoBox* box = askToQuit(more);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(YesNoBox::kCliqueExit, box->getRequestCmd());
    EXPECT_EQ(text("clique_Exit_Clique"), labelText(box, "m_Question"));

    // One confirm leads to two requests with different answers, so the replies are matched by
    // request type.
    answerByType({{CliqueEnum_CliqueRequestType_EXIT_CLIQUE, exitReply(CliqueEnum_CliqueResulttType_SUCCESS)},
                  {CliqueEnum_CliqueRequestType_INDEX, hallPage(3, "h")}});
    // Requests are numbered from zero, so the count before the press is the exit's index. With 4
    // already sent, the exit is number 4, the index request number 5, and the final count 6.
    const std::size_t before = requestsOf(kClique);
    tap(confirmOf(box));
    EXPECT_EQ(CliqueEnum_CliqueRequestType_EXIT_CLIQUE, requestOf<CliqueRequest>(kClique, before).requesttype());
    // The index follows once the exit's reply has been handled.
    EXPECT_EQ(CliqueEnum_CliqueRequestType_INDEX, requestOf<CliqueRequest>(kClique, before + 1).requesttype());
    CliqueHallScene* hall = awaitContent<CliqueHallScene>();
    ASSERT_NE(nullptr, hall);
    EXPECT_EQ(3, guild().getHallItemListSize());
    EXPECT_EQ(before + 2, requestsOf(kClique));
}

TEST_F(CliqueMoreTest, ARefusedExitStaysAndADeclinedOneSendsNothing)
{
    CliqueMore* more = openMore();
    ASSERT_NE(nullptr, more);
    replyWith(kClique, exitReply(CliqueEnum_CliqueResulttType_FAIL, "帮主不能退出帮派"));
    YesNoBox* box = askToQuit(more);
    ASSERT_NE(nullptr, box);
    const std::size_t before = requestsOf(kClique);
    pressAndAwaitReply([&] { tap(confirmOf(box)); });
    EXPECT_EQ(std::vector<std::string>{"帮主不能退出帮派"}, sceneToasts());
    // Counts from after the exit itself: the refused request is expected, but no index request may
    // follow it.
    EXPECT_TRUE(nothingSentSince(kClique, before + 1));
    EXPECT_EQ(more, mainSceneContent<CliqueMore>());

    YesNoBox* again = askToQuit(more);
    ASSERT_NE(nullptr, again);
    tap(cancelOf(again));
    // The same baseline still holds for the declined box, since neither opening it nor cancelling
    // it may send anything.
    EXPECT_TRUE(nothingSentSince(kClique, before + 1));
    EXPECT_EQ(more, mainSceneContent<CliqueMore>());
}

} // namespace
