/*
 * Checks the treasure bowl screen: the figures of the bowl shown, the countdown, swipes between
 * bowls, and the requests for a take, a description and the recharge list. The screen and the
 * tests share one `TreasureBowlData`, which holds the bowls, the index of the one shown and the
 * seconds left; `showBowls` resets it before it opens the screen. An accepted take schedules an
 * index request for the next frame, so many waits here step frames without moving the clock, which
 * lets a test stop between the reply and that refresh.
 */
#include "ActivityFixture.h"

#include "support/ChargeReplies.h"

#include "support/SoundEffects.h"

#include "Data/MallData.h"
#include "Data/TreasureBowlData.h"
#include "Scene/Common/MessageTipsScene.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/GameMall/ChargeLayer.h"
#include "Scene/TreasureBowl/TreasureBowlScene.h"
#include "Scene/UI/CUITableView.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include "ChargeService.pb.h"
#include "RebateService.pb.h"

#include <gtest/gtest.h>

namespace {
namespace treasurebowlscenetest {

using testsupport::TouchInjector;
constexpr int kRebate = RequestEnum_Command_RebateService;
constexpr int kCharge = RequestEnum_Command_ChargeService;
constexpr auto kIndex = RebateEnum_RebateRequestType_REBATE_INDEX;
constexpr auto kDetail = RebateEnum_RebateRequestType_REBATE_DETAIL;
constexpr auto kDraw = RebateEnum_RebateRequestType_REBATE_DRAW;
constexpr auto kSuccess = RebateEnum_RebateResultType_SUCCESS;
constexpr auto kFail = RebateEnum_RebateResultType_FAIL;
const char* const kEnded = "已结束";

class TreasureBowlSceneTest : public ActivityFixture {
protected:
    TreasureBowlSceneTest() { header().activityMenus.clear(); }

    static TreasureBowlData& bowls() { return *GameDataManager::shareManager()->getTreasureBowlData(); }
    // Bowl i is "bowl-i" with a total recharge of 100 x (i + 1), 10 x (i + 1) rebates and i + 1
    // to take today; the previous day's recharge is 50.
    static RebateResponse rebateReply(RebateEnum_RebateRequestType type, RebateEnum_RebateResultType result, int count,
                                      long long remainMilliseconds = 0, const char* reason = nullptr)
    {
        RebateResponse reply;
        reply.mutable_request()->set_requesttype(type);
        reply.set_resulttype(result);
        if (reason) reply.set_reason(reason);
        for (int i = 0; i < count; ++i) {
            RebateActivityBuf* bowl = reply.add_rebateactivity();
            bowl->set_rebateid("bowl-" + std::to_string(i));
            bowl->set_totalrecharge(100 * (i + 1));
            bowl->set_totalrebatecount(10 * (i + 1));
            bowl->set_todaycantakecount(i + 1);
        }
        // Without a bowl the reply has no previous day's recharge either, which is how the empty
        // screen comes to show "0" for it.
        if (count > 0) reply.set_yesterdayrecharge(50);
        if (remainMilliseconds != 0) reply.set_remaintime(remainMilliseconds);
        return reply;
    }
    // The screen over the bowls of an index of `count` bowls, opened on the first as the bar
    // opens it.
    TreasureBowlScene* showBowls(int count, long long remainSeconds = 3600)
    {
        showGameFrame();
        // The data outlives the screen, so the bowls and the index left by an earlier case are
        // cleared first. From -1 the screen moves to bowl 0 if there is one and stays at -1 if
        // there is none.
        bowls().clearData();
        bowls().currentBowl = -1;
        EXPECT_TRUE(bowls().decodeTreasureBowlData(testsupport::contentOf(rebateReply(kIndex, kSuccess, count))));
        // Set after decoding, so that the reply, which carries no remaining time, cannot replace
        // it, and before the screen opens and begins to count.
        bowls().remainingSeconds = remainSeconds;
        ScenesManager::shareManage()->showTreasureBowlScene();
        return waitForContent<TreasureBowlScene>();
    }
    static std::vector<std::string> figures(TreasureBowlScene* screen)
    {
        // The order is previous day's recharge, total recharge, rebates in total, rebates to take
        // today; bowl 0 of `rebateReply` gives 50, 100, 10, 1.
        return {labelText(screen, "m_YesterdayRecharge"), labelText(screen, "m_TotalRecharge"),
                labelText(screen, "m_TotalGather"), labelText(screen, "m_TodayCanTake")};
    }
    static bool yesterdayShown(TreasureBowlScene* screen)
    {
        // True only with all three parts visible, so a false result means that at least one of
        // them is hidden.
        return member<engine::Node>(screen, "m_YesterdayRecharge")->isVisible() &&
               member<engine::Node>(screen, "m_YesterdayRechargeDesc")->isVisible() &&
               member<engine::Node>(screen, "m_YesterdayRechargeIcon")->isVisible();
    }
    static engine::ControlButton* button(TreasureBowlScene* screen, const char* name)
    {
        return member<engine::ControlButton>(screen, name);
    }
    static engine::Node* detailItem(TreasureBowlScene* screen)
    {
        return member<engine::Node>(screen, "m_RebateDetailMenuItem");
    }
    // Waits, without moving the clock, until the reply came and the overlay went.
    void awaitReply(std::size_t before)
    {
        // `before` has to be read ahead of the tap; otherwise the request might already be in it
        // and the wait would not end. The overlay alone would not do as a sign, since it may not
        // be up yet.
        ASSERT_TRUE(m_engine.stepTimelessFramesUntil([&] { return server().requestCount() > before && !loadingShown(); }));
        // The request count rises when the server gets the request, so the client is also given
        // time to finish with the answer.
        ASSERT_TRUE(m_engine.stepTimelessFramesUntil([] { return !engine::HttpClient::instance().hasRequestsInFlight(); }));
        m_engine.stepFrame();
    }
};

TEST_F(TreasureBowlSceneTest, TheFirstBowlShowsItsFiguresTheDaysRechargeAndTheBarAbove)
{
    TreasureBowlScene* screen = showBowls(3);
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(0, bowls().currentBowl);
    EXPECT_EQ((std::vector<std::string>{"50", "100", "10", "1"}), figures(screen));
    EXPECT_TRUE(yesterdayShown(screen));
    EXPECT_EQ(engine::Point(0, 580), screen->getTopMenu()->getPosition());
    EXPECT_EQ(99, screen->getZOrder());
    EXPECT_EQ(TreasureBowlScene::kButtonPriority, button(screen, "m_TakeRebate")->getTouchPriority());
    EXPECT_EQ(TreasureBowlScene::kButtonPriority, button(screen, "m_GoRecharge")->getTouchPriority());
    EXPECT_EQ(TreasureBowlScene::kButtonPriority, member<engine::Menu>(screen, "m_RebateDetailMenu")->getTouchPriority());
    EXPECT_EQ(0, screen->getTouchPriority());
}

TEST_F(TreasureBowlSceneTest, TheCountdownShowsDaysHoursMinutesAndSecondsAndStopsWhenTheTimeIsUp)
{
    struct Case {
        long long seconds;
        int ticks;
        const char* shown;
        long long left;
    };
    // 90061 is one day, one hour, one minute and one second, so a tick leaves 01分00秒. Under a day
    // the day part is left out, and 40 days stay 40 days. From 1 second the first tick reaches 0,
    // and the two after it must not go below.
    const Case cases[] = {
        {90061, 1, "01天01小时01分00秒", 90060},
        {59, 1, "00小时00分58秒", 58},
        {40 * 86400 + 3661, 1, "40天01小时01分00秒", 40 * 86400 + 3660},
        {2, 2, kEnded, 0},
        {1, 3, kEnded, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        TreasureBowlScene* screen = showBowls(1, c.seconds);
        ASSERT_NE(nullptr, screen);
        m_engine.stepSeconds(1.0 * c.ticks);
        EXPECT_EQ(c.shown, labelText(screen, "m_ActivityTime"));
        EXPECT_EQ(c.left, bowls().remainingSeconds) << "a stopped countdown takes no more";
    }
}

TEST_F(TreasureBowlSceneTest, SwipesBelowTheBarMoveBetweenBowlsAndStopAtBothEnds)
{
    TreasureBowlScene* screen = showBowls(3);
    ASSERT_NE(nullptr, screen);
    struct Case {
        const char* label;
        engine::Point from;
        engine::Point to;
        int bowl;
        const char* total;
        bool yesterday;
    };
    // The rows build on each other, each starting at the bowl the one before left. A swipe to the
    // right goes on to the next bowl and one to the left goes back; 60 points are enough and 49
    // are not. The previous day's recharge is shown with bowl 0 alone.
    const Case cases[] = {
        {"left past the first end", {300, 300}, {200, 300}, 0, "100", true},
        {"right", {100, 300}, {160, 300}, 1, "200", false},
        {"right again", {100, 300}, {200, 300}, 2, "300", false},
        {"right past the last end", {100, 300}, {300, 300}, 2, "300", false},
        {"49 points", {300, 300}, {251, 300}, 2, "300", false},
        {"above the bar's bottom", {300, 570}, {100, 570}, 2, "300", false},
        {"left", {300, 300}, {200, 300}, 1, "200", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TouchInjector::pressMoveRelease(c.from, c.to);
        m_engine.stepFrame();
        EXPECT_EQ(c.bowl, bowls().currentBowl);
        EXPECT_EQ(c.total, labelText(screen, "m_TotalRecharge"));
        EXPECT_EQ(c.yesterday, yesterdayShown(screen));
    }
    // `showBowls` had set an hour, but that does not outlast the swipes: the bowls in the reply
    // have no remaining time of their own, so the next tick shows the end text.
    m_engine.stepSeconds(1.0);
    EXPECT_EQ(kEnded, labelText(screen, "m_ActivityTime")) << "an ended bowl's time";
    EXPECT_EQ(0u, server().requestCount());
}

TEST_F(TreasureBowlSceneTest, WithoutABowlTheFiguresAreZeroAndRequestsCarryNoId)
{
    TreasureBowlScene* screen = showBowls(0);
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(-1, bowls().currentBowl);
    EXPECT_EQ((std::vector<std::string>{"0", "0", "0", "0"}), figures(screen));
    m_engine.stepSeconds(1.0);
    EXPECT_EQ(kEnded, labelText(screen, "m_ActivityTime"));
    replyWith(kRebate, rebateReply(kDraw, kFail, 0, 0, "没有可领的返利"));
    // Read before the tap, as `awaitReply` needs it.
    const std::size_t before = server().requestCount();
    const RebateRequest take = requestSentBy<RebateRequest>(kRebate, [&] { tap(button(screen, "m_TakeRebate")); });
    EXPECT_EQ(kDraw, take.requesttype());
    EXPECT_EQ("", take.rebateid());
    // The take's answer is waited out first, so that the request seen next is the one for the
    // description.
    awaitReply(before);
    const RebateRequest detail = requestSentBy<RebateRequest>(kRebate, [&] { tap(detailItem(screen)); });
    EXPECT_EQ(kDetail, detail.requesttype());
    EXPECT_EQ("", detail.rebateid());
}

TEST_F(TreasureBowlSceneTest, AnAcceptedTakeToastsAndAsksTheBowlsOnceOnTheNextFrame)
{
    TreasureBowlScene* screen = showBowls(3);
    ASSERT_NE(nullptr, screen);
    // Moves to bowl 1, so that the id sent below and the index kept by the refresh differ from
    // those of a freshly opened screen.
    TouchInjector::pressMoveRelease({100, 300}, {200, 300});
    m_engine.stepFrame();
    ASSERT_EQ(1, bowls().currentBowl);
    replyWith(kRebate, rebateReply(kDraw, kSuccess, 0));
    const unsigned int sounds = testsupport::effectsPlayedWhile([&] {
        const RebateRequest take = requestSentBy<RebateRequest>(kRebate, [&] { tap(button(screen, "m_TakeRebate")); });
        EXPECT_EQ(kDraw, take.requesttype());
        EXPECT_EQ("bowl-1", take.rebateid());
    });
    EXPECT_EQ(1u, sounds);
    // Put in place once the server has the take and before the frame that sends the refresh, so
    // the first answer is the draw reply and the second this index.
    RebateResponse refreshed = rebateReply(kIndex, kSuccess, 2);
    // Bowl 1 would otherwise have 2 to take, so a "0" on the label proves that the refreshed bowls
    // were drawn.
    refreshed.mutable_rebateactivity(1)->set_todaycantakecount(0);
    replyWith(kRebate, refreshed);
    ASSERT_TRUE(m_engine.stepTimelessFramesUntil([&] { return requestsOf(kRebate) == 2; }));
    // Request 0 is the take and request 1 the refresh, which asks for all the bowls and so names
    // none.
    EXPECT_EQ(kIndex, requestOf<RebateRequest>(kRebate, 1).requesttype());
    EXPECT_EQ("", requestOf<RebateRequest>(kRebate, 1).rebateid());
    EXPECT_EQ(std::vector<std::string>{"领取成功"}, toasts(screen));
    ASSERT_TRUE(m_engine.stepTimelessFramesUntil([&] { return labelText(screen, "m_TodayCanTake") == "0"; }));
    EXPECT_EQ(1, bowls().currentBowl) << "the refresh keeps the bowl shown";
    EXPECT_EQ(TreasureBowlScene::kIndexRefresh, screen->getPendingRequest());
    // A refresh that stayed scheduled would send again on each of these frames.
    m_engine.stepFrames(3);
    EXPECT_EQ(2u, requestsOf(kRebate)) << "one refresh only";
}

TEST_F(TreasureBowlSceneTest, LeavingOnTheFrameOfATakeCancelsTheRefresh)
{
    TreasureBowlScene* screen = showBowls(2);
    ASSERT_NE(nullptr, screen);
    // Replacing the main layer would otherwise release the screen, and the checks below still ask
    // it about its schedules. The release at the end gives this reference back.
    screen->retain();
    replyWith(kRebate, rebateReply(kDraw, kSuccess, 0));
    tap(button(screen, "m_TakeRebate"));
    // Stops on the frame where the take's toast appears. The refresh is then scheduled but not yet
    // sent, so the screen is removed in between.
    ASSERT_TRUE(m_engine.stepTimelessFramesUntil([&] { return !toasts(screen).empty(); }));
    ScenesManager::shareManage()->replaceMainSceneLayer(engine::Layer::create());
    m_engine.stepFrames(3);
    // The one request is the take itself.
    EXPECT_EQ(1u, requestsOf(kRebate));
    EXPECT_FALSE(screen->isScheduled(engine::scheduleSelector(&TreasureBowlScene::sendIndexRequest)));
    EXPECT_FALSE(screen->isScheduled(engine::scheduleSelector(&TreasureBowlScene::updateActivityCountdown)));
    screen->release();
}

TEST_F(TreasureBowlSceneTest, RefusalsToastTheirReasonAndChangeNothing)
{
    struct Case {
        const char* label;
        const char* button;
        std::string bytes;
        std::vector<std::string> toasts;
        bool messageBox;
    };
    // An empty button name stands for the description item, which is a menu item and not a button.
    // The last three rows expect no toast, and the server error brings the message box instead.
    const Case cases[] = {
        {"a refused take", "m_TakeRebate",
         testsupport::okReply(kRebate, testsupport::contentOf(rebateReply(kDraw, kFail, 1, 0, "今日已领取"))), {"今日已领取"},
         false},
        {"a refused description", "", testsupport::okReply(kRebate, testsupport::contentOf(rebateReply(kDetail, kFail, 0, 0, "暂无说明"))),
         {"暂无说明"}, false},
        {"an unreadable take after an older reason", "m_TakeRebate", unreadable(kRebate), {}, false},
        {"another service", "m_TakeRebate", otherCommand(rebateReply(kDraw, kSuccess, 0)), {}, false},
        {"a server error", "m_TakeRebate", serverError(kRebate), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TreasureBowlScene* screen = showBowls(2);
        ASSERT_NE(nullptr, screen);
        // Left in the shared data on purpose: a reply that cannot be read brings no reason of its
        // own, and the screen must not toast this one in its place.
        bowls().reason = "older reason";
        replyWithBytes(kRebate, c.bytes);
        const std::size_t before = server().requestCount();
        if (*c.button) {
            tap(button(screen, c.button));
        } else {
            tap(detailItem(screen));
        }
        awaitReply(before);
        EXPECT_EQ(c.toasts, toasts(screen));
        EXPECT_EQ(c.messageBox, newestOnRunningScene<WindowsTips>() != nullptr);
        EXPECT_EQ(nullptr, newestOnRunningScene<MessageTipsScene>());
        EXPECT_EQ((std::vector<std::string>{"50", "100", "10", "1"}), figures(screen));
        // An accepted take would send its refresh on the next frame, so two more frames have to
        // pass before the count of one request means anything.
        m_engine.stepFrames(2);
        EXPECT_EQ(before + 1, server().requestCount()) << "no refresh";
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepSeconds(3.0);
    }
}

TEST_F(TreasureBowlSceneTest, ARefusedRefreshToastsAndKeepsTheBowlsShown)
{
    TreasureBowlScene* screen = showBowls(2);
    ASSERT_NE(nullptr, screen);
    replyWith(kRebate, rebateReply(kIndex, kFail, 0, 0, "活动已结束"));
    const std::size_t before = server().requestCount();
    // Called directly with the time step a scheduler would pass, so the refresh is tested without
    // a take before it.
    screen->sendIndexRequest(0.0f);
    awaitReply(before);
    EXPECT_EQ(std::vector<std::string>{"活动已结束"}, toasts(screen));
    EXPECT_EQ((std::vector<std::string>{"50", "100", "10", "1"}), figures(screen));
}

TEST_F(TreasureBowlSceneTest, TheDescriptionOpensInItsBox)
{
    TreasureBowlScene* screen = showBowls(2);
    ASSERT_NE(nullptr, screen);
    RebateResponse detail = rebateReply(kDetail, kSuccess, 0);
    detail.set_datail("每日充值返利，可连续领取七日");
    replyWith(kRebate, detail);
    const RebateRequest sent = requestSentBy<RebateRequest>(kRebate, [&] { tap(detailItem(screen)); });
    EXPECT_EQ(kDetail, sent.requesttype());
    EXPECT_EQ("bowl-0", sent.rebateid());
    ASSERT_TRUE(m_engine.stepTimelessFramesUntil([] { return newestOnRunningScene<MessageTipsScene>() != nullptr; }));
    MessageTipsScene* box = newestOnRunningScene<MessageTipsScene>();
    EXPECT_EQ("活动说明", labelText(box, "m_TitleName"));
    EXPECT_EQ("每日充值返利，可连续领取七日", box->getTextLabel()->getString());
    // The description's reply carries no bowls, and it must not be taken for an index that empties
    // the list.
    EXPECT_EQ(2, bowls().getBowlCount());
}

TEST_F(TreasureBowlSceneTest, TheRechargeButtonOpensTheRechargeListOnlyWhenGiven)
{
    for (bool given : {true, false}) {
        SCOPED_TRACE(given ? "given" : "refused");
        TreasureBowlScene* screen = showBowls(1);
        ASSERT_NE(nullptr, screen);
        replyWith(kCharge, testsupport::chargeListReply(1, -1, false,
                                                        given ? ChargeEnum_ChargeResultTypeBuf_SUCCESS
                                                              : ChargeEnum_ChargeResultTypeBuf_FAIL));
        // The recharge button asks the charge service first, and the answer decides whether the
        // list opens, so the reply has to be handled before the check.
        const std::size_t before = server().requestCount();
        tap(button(screen, "m_GoRecharge"));
        awaitReply(before);
        EXPECT_EQ(given, newestOnRunningScene<ChargeLayer>() != nullptr);
        // An opened list replaced the scene and the screen with it.
        if (!given) {
            // The pointer is compared in the refused case, where the screen has to be the very one
            // that was opened and not a rebuilt one.
            EXPECT_EQ(screen, mainSceneContent<TreasureBowlScene>());
        }
    }
}

} // namespace treasurebowlscenetest
} // namespace
