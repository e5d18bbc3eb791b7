/*
 * Plays two long runs through the arena against a local server: one pages the ranking and buys a
 * challenge and the cool time, the other fights to the result and returns. The constructor points
 * HttpConnector at the server before a test opens the card. Each step taps a control, waits for
 * the screen, box or label it should bring, and then takes a picture whose count of lit points
 * shows that something was drawn. The server's log is added to many failure messages, since a wait
 * that runs out is usually explained there.
 */
#include "scene_arena/ArenaFixture.h"

#include "Scenario.h"
#include "StandInServer.h"

#include "Net/HttpConnector.h"
#include "Scene/Arena/ArenaResult.h"
#include "Scene/Battle/BattleScene.h"
#include "Scene/UI/CUITableView.h"

#include "support/OffscreenDrawing.h"

#include "engine/render/FramePixels.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

// The veteran's road through the arena, against the stand-in server answering from the veteran
// scenario: the entry card is opened as the duel bar's arena icon opens it.
class ArenaVeteranRoadTest : public ArenaFixture {
protected:
    // The server is given m_log here, so the log has to exist before it.
    ArenaVeteranRoadTest() : m_standIn(standin::Scenario::load(STANDIN_SCENARIOS "/veteran.txtpb"), m_log)
    {
        HttpConnector::setBuiltInEndpoint(m_standIn.endpoint());
    }
    // The server is stopped before the members and the base fixture are torn down, while m_log is
    // still alive.
    ~ArenaVeteranRoadTest() override { m_standIn.stop(); }

    // The frame drawn now, written under the build folder; the share of lit sample points.
    int shoot(const std::string& name)
    {
        m_engine.stepFrames(2);
        const engine::FramePixels frame = m_drawing.readFrame();
        std::filesystem::create_directories(SCREENSHOT_DIR);
        EXPECT_TRUE(frame.writePng(std::string(SCREENSHOT_DIR) + "/" + name + ".png"));
        int lit = 0;
        // Every eighth pixel is sampled both ways, giving 90 rows of 60 points, 5400 in all. The
        // callers' bound of 300 is thus under 6 percent of the frame: it rules out a blank picture
        // but says nothing about the layout.
        for (int y = 0; y < 720; y += 8) {
            for (int x = 0; x < 480; x += 8) {
                const auto pixel = frame.pixel(x, y);
                // The sum is compared first, then turned into 1 or 0. A pixel of 10, 10, 10 sums
                // to 30 and stays unlit; 11, 10, 10 counts.
                lit += pixel.r + pixel.g + pixel.b > 30 ? 1 : 0;
            }
        }
        return lit;
    }
    // Waits until the stand-in has answered every request so far and the overlay is gone.
    bool awaitAnswers()
    {
        return m_engine.stepTimelessFramesUntil(
            [] { return !engine::HttpClient::instance().hasRequestsInFlight() && !loadingShown(); });
    }
    YesNoBox* awaitBox()
    {
        // Returns null when no box appears in time, so callers assert on the result before using
        // it.
        if (!stepUntil([] { return newestOnRunningScene<YesNoBox>() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        return newestOnRunningScene<YesNoBox>();
    }

    testsupport::OffscreenDrawing m_drawing;
    // Must stay declared above m_standIn: members are built in this order and destroyed in
    // reverse, so the log outlives the server that was given it.
    std::ostringstream m_log;
    standin::StandInServer m_standIn;
};

TEST_F(ArenaVeteranRoadTest, TheVeteranEntersTheArenaPagesTheRankingAndBuysAChallengeAndTheCoolTime)
{
    if (!m_drawing.isReady()) GTEST_SKIP() << "no off-screen context";
    ArenaMainScene* card = openCard();
    ASSERT_NE(nullptr, card);
    EXPECT_GT(shoot("card"), 300);

    tap(member<engine::ControlButton>(card, "m_Enter"));
    ArenaLayer* arenaScreen = awaitContent<ArenaLayer>();
    ASSERT_NE(nullptr, arenaScreen) << m_log.str();
    ASSERT_EQ(3u, arenaScreen->getOpponentRects().size());
    EXPECT_EQ("剩余挑战: 5", labelText(arenaScreen, "m_Times"));
    EXPECT_GT(shoot("arena"), 300);

    // This opponent is busy, so the challenge is refused with a toast and the same arena layer
    // stays in use for the steps below.
    testsupport::TouchInjector::tap(opponentPoint(arenaScreen, 0));
    ASSERT_TRUE(stepUntil([&] { return !toasts(arenaScreen).empty(); })) << m_log.str();
    EXPECT_EQ("对手正在战斗中，请稍后再来。", toasts(arenaScreen).back());
    // The toast alone does not end the exchange; the next tap waits until no request is in flight
    // and the loading overlay has gone.
    ASSERT_TRUE(awaitAnswers());

    tap(member<engine::ControlButton>(arenaScreen, "m_ArmoryButton"));
    ArenaSubLayer* ranking = awaitContent<ArenaSubLayer>();
    ASSERT_NE(nullptr, ranking) << m_log.str();
    EXPECT_EQ(10, arena().getRankUserListSize());
    EXPECT_GT(shoot("ranking"), 300);
    // Moving the content to an offset of 11 is what asks for the next page. The list then grows
    // from 10 entries to 13, and noMoreRank is set.
    ranking->getRankTable()->setContentOffset(engine::Point(0.0f, 11.0f), false);
    ASSERT_TRUE(stepUntil([] { return arena().getRankUserListSize() == 13; })) << m_log.str();
    EXPECT_TRUE(arena().noMoreRank);
    EXPECT_GT(shoot("ranking_last_page"), 300);

    tap(member<engine::MenuItemImage>(ranking, "m_ReturnMenuItem"));
    ArenaLayer* again = awaitContent<ArenaLayer>();
    ASSERT_NE(nullptr, again) << m_log.str();

    tap(member<engine::MenuItemImage>(again, "m_BuyFightCount"));
    YesNoBox* buy = awaitBox();
    ASSERT_NE(nullptr, buy);
    EXPECT_GT(shoot("buy_question"), 300);
    tap(member<engine::ControlButton>(buy, "m_Confirm"));
    ASSERT_TRUE(stepUntil([&] { return labelText(again, "m_Times") == "剩余挑战: 6"; })) << m_log.str();
    EXPECT_GT(shoot("bought"), 300);

    tap(member<engine::MenuItemImage>(again, "m_RefreshItem"));
    YesNoBox* clear = awaitBox();
    ASSERT_NE(nullptr, clear) << m_log.str();
    EXPECT_EQ("清除冷却时间需要花费10元宝", labelText(clear, "m_Question"));
    tap(member<engine::ControlButton>(clear, "m_Confirm"));
    // Waiting for the overlay as well as the icon keeps the loading screen out of the picture
    // taken below.
    ASSERT_TRUE(stepUntil([&] { return !shown(again, "m_RefreshItem") && !loadingShown(); })) << m_log.str();
    EXPECT_EQ("冷却时间已清除", toasts(again).back());
    EXPECT_GT(shoot("cool_time_cleared"), 300);
}

TEST_F(ArenaVeteranRoadTest, TheVeteranFightsAnOpponentOutToTheResultAndSureBringsTheArenaBack)
{
    if (!m_drawing.isReady()) GTEST_SKIP() << "no off-screen context";
    ArenaMainScene* card = openCard();
    ASSERT_NE(nullptr, card);
    tap(member<engine::ControlButton>(card, "m_Enter"));
    ArenaLayer* arenaScreen = awaitContent<ArenaLayer>();
    ASSERT_NE(nullptr, arenaScreen) << m_log.str();
    ASSERT_EQ(3u, arenaScreen->getOpponentRects().size());

    // 玄冥, the lowest of the three, takes the challenge at the column's foot.
    arenaScreen->getStoneScrollView()->setContentOffset(engine::Point(0.0f, 0.0f), false);
    testsupport::TouchInjector::tap(opponentPoint(arenaScreen, 2));
    // A fight replaces the running scene itself, so the director is asked here instead of
    // awaitContent().
    ASSERT_TRUE(stepUntil([] { return dynamic_cast<BattleScene*>(engine::Director::instance().getRunningScene()); }))
        << m_log.str();
    EXPECT_GT(shoot("fight"), 300);
    ArenaResult* result = nullptr;
    // The lambda stores what it finds, so the pointer that ended the wait is the one read and
    // tapped below.
    ASSERT_TRUE(stepUntil([&] { return (result = newestOnRunningScene<ArenaResult>()) != nullptr; })) << m_log.str();
    m_engine.stepSeconds(3.0);
    EXPECT_EQ("玄冥", labelText(result, "m_NamePlayer2"));
    EXPECT_EQ("Lv.40", labelText(result, "m_LevelPlayer1"));
    EXPECT_GT(shoot("fight_result"), 300);

    tap(member<engine::ControlButton>(result, "m_SureButton"));
    ArenaLayer* back = awaitContent<ArenaLayer>();
    ASSERT_NE(nullptr, back) << m_log.str();
    EXPECT_EQ(3u, back->getOpponentRects().size());
    EXPECT_GT(shoot("arena_after_fight"), 300);
}

} // namespace
