/*
 * Checks the first recharge screen: its strip of awards, the take button, the recharge button, and
 * the way in from the worship screen. The awards and the flag for a finished take live in the
 * shared FirstChargeDataManager, not in the screen. An index reply therefore has to be decoded
 * into the manager before the screen is shown, and an accepted take sets the flag that decides
 * which of two buttons is visible. Failed replies must leave that flag alone.
 */
#include "ActivityFixture.h"

#include "support/ChargeReplies.h"

#include "Data/FirstChargeDataManager.h"
#include "Scene/Activity/WorshipScene.h"
#include "Scene/Common/CommonGetGoodsTips.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/FirstCharge/FirstChargeScene.h"
#include "Scene/FirstCharge/FirstChargeSceneItem.h"
#include "Scene/FirstCharge/FirstChargeSceneManager.h"
#include "Scene/GameMall/ChargeLayer.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/ControlButton.h"

#include "ChargeService.pb.h"
#include "FirstRechargeGiftService.pb.h"

#include <gtest/gtest.h>

namespace {
namespace firstchargescenetest {

constexpr int kFirstCharge = RequestEnum_Command_FirstRechargeGiftService;
constexpr int kCharge = RequestEnum_Command_ChargeService;
// The two requests have separate roles: an index reply supplies the awards, while a draw reply
// only reports whether the take succeeded.
constexpr auto kIndex = FirstRechargeGiftEnum_FirstRechargeGiftRequestType_INDEX;
constexpr auto kDraw = FirstRechargeGiftEnum_FirstRechargeGiftRequestType_DRAW;
constexpr auto kSuccess = FirstRechargeGiftEnum_FirstRechargeGiftResultType_SUCCESS;
constexpr auto kFailure = FirstRechargeGiftEnum_FirstRechargeGiftResultType_FAILURE;

class FirstChargeSceneTest : public ActivityFixture {
protected:
    // The manager is shared, so awards or a take left by an earlier test could carry over. Without
    // this reset a screen might open with the already-got button showing, and the award counts
    // could be off.
    FirstChargeSceneTest()
    {
        header().activityMenus.clear();
        firstCharge().releaseGiftItemListData();
        firstCharge().releaseGiftItemListData();
        firstCharge().setIsDraw(false);
    }
    static FirstChargeDataManager& firstCharge() { return *GameDataManager::shareManager()->getFirstChargeDataManager(); }
    // Builds numbered awards so that a test can tell them apart: with awards = 3 the names run
    // from award-0 to award-2 and the counts are 10, 20 and 30. The reason field stays unset when
    // no text is given.
    static FirstRechargeGiftResponse giftReply(FirstRechargeGiftEnum_FirstRechargeGiftRequestType type,
                                               FirstRechargeGiftEnum_FirstRechargeGiftResultType result, int awards,
                                               const char* reason = nullptr)
    {
        FirstRechargeGiftResponse reply;
        reply.mutable_request()->set_requesttype(type);
        reply.set_result(result);
        for (int i = 0; i < awards; ++i) {
            AwardItem* award = reply.add_awards();
            award->set_name("award-" + std::to_string(i));
            award->set_desc("desc-" + std::to_string(i));
            award->set_spriteid(23001);
            award->set_count(10 * (i + 1));
        }
        if (reason) reply.set_reason(reason);
        return reply;
    }
    // The order matters: the frame comes first, then the index is decoded into the shared manager,
    // and only then is the screen shown, because it builds its strip from that data. Decoding is
    // checked with EXPECT, since gtest's ASSERT macros need a function returning void. Callers
    // assert on the returned pointer.
    FirstChargeScene* showFirstCharge(int awards)
    {
        showGameFrame();
        EXPECT_TRUE(firstCharge().decodeFirstChargeIndex(testsupport::contentOf(giftReply(kIndex, kSuccess, awards))));
        FirstChargeSceneManager::shareManager()->showFirstChargeScene();
        return waitForContent<FirstChargeScene>();
    }
    static engine::ControlButton* button(FirstChargeScene* screen, const char* name)
    {
        return member<engine::ControlButton>(screen, name);
    }
    // Beyond returning the state of the take button, it checks that exactly one of the two buttons
    // is visible, since the inequality fails when both or neither are.
    static bool takeShown(FirstChargeScene* screen)
    {
        const bool take = button(screen, "m_OnTakeAwardButton")->isVisible();
        EXPECT_NE(take, button(screen, "m_OnAlreadyGetButton")->isVisible()) << "one of the two";
        return take;
    }
    // Finds the button by elimination: the first direct child that is a ControlButton but neither
    // of the two award buttons. Returns null if there is none, so callers check before tapping.
    static engine::ControlButton* rechargeButton(FirstChargeScene* screen)
    {
        for (engine::Node* child : screen->getChildren()) {
            auto* found = dynamic_cast<engine::ControlButton*>(child);
            if (found && found != button(screen, "m_OnTakeAwardButton") && found != button(screen, "m_OnAlreadyGetButton")) {
                return found;
            }
        }
        return nullptr;
    }
};

TEST_F(FirstChargeSceneTest, TheAwardsLieInAHorizontalStripUnderTheBar)
{
    FirstChargeScene* screen = showFirstCharge(3);
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(screen, FirstChargeSceneManager::shareManager()->getFirstChargeScene());
    CUITableView* strip = screen->getTableView();
    ASSERT_NE(nullptr, strip);
    EXPECT_EQ(kCUIScrollViewDirectionHorizontal, strip->getDirection());
    // The strip has to cover the content background exactly, so its position and view size are
    // compared with that node instead of with fixed numbers.
    EXPECT_EQ(member<engine::Node>(screen, "m_ContentBG")->getPosition(), strip->getPosition());
    EXPECT_EQ(member<engine::Node>(screen, "m_ContentBG")->getContentSize(), strip->getViewSize());
    EXPECT_EQ(3u, screen->numberOfCellsInTableView(strip));
    EXPECT_EQ(engine::Size(100, 71), screen->tableCellSizeForIndex(strip, 2));
    CUITableViewCell* cell = strip->cellAtIndex(1);
    ASSERT_NE(nullptr, cell);
    EXPECT_EQ("award-1", labelText(cell->getFirstChild(), "m_Name"));
    auto* item = dynamic_cast<FirstChargeSceneItem*>(cell->getFirstChild());
    ASSERT_NE(nullptr, item);
    // The item was built for index 1. Updating it to index 2 does by hand what the table does when
    // it reuses a cell.
    item->updateMessage(2);
    EXPECT_EQ("award-2", labelText(item, "m_Name")) << "a reused cell shows its new award";
    // With three awards the valid indexes are 0 to 2, so 3 is the first one past the end. The item
    // must ignore it and keep the label it has.
    item->updateMessage(3);
    EXPECT_EQ("award-2", labelText(item, "m_Name")) << "past the awards the cell stays";
    EXPECT_TRUE(takeShown(screen));
    EXPECT_EQ(engine::Point(0, 580), screen->getLogic()->getTopMenu()->getPosition());
    EXPECT_EQ(99, screen->getZOrder());

    // Replacing the content takes the screen away, so the screen, strip and item pointers above
    // must not be used after this. The scene manager has to forget the screen too, or it would
    // hand out a dangling pointer.
    ScenesManager::shareManage()->replaceMainSceneLayer(engine::Layer::create());
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, FirstChargeSceneManager::shareManager()->getFirstChargeScene());
    EXPECT_EQ(0, firstCharge().getGiftItemListSize()) << "leaving releases the awards";
}

TEST_F(FirstChargeSceneTest, AnAcceptedTakeShowsEveryAwardTheToastAndTheAlreadyGotButton)
{
    FirstChargeScene* screen = showFirstCharge(3);
    ASSERT_NE(nullptr, screen);
    // The draw reply carries no awards, so the three goods in the box below can come only from the
    // index decoded earlier.
    replyWith(kFirstCharge, giftReply(kDraw, kSuccess, 0));
    const FirstRechargeGiftRequest sent =
        requestSentBy<FirstRechargeGiftRequest>(kFirstCharge, [&] { tap(button(screen, "m_OnTakeAwardButton")); });
    EXPECT_EQ(kDraw, sent.requesttype());
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<CommonGetGoodsTips>() != nullptr; }));
    CommonGetGoodsTips* box = newestOnRunningScene<CommonGetGoodsTips>();
    ASSERT_EQ(3u, box->numberOfCellsInTableView(box->getGoodsTable()));
    EXPECT_EQ("award-2", labelText(box->getGoodsTable()->cellAtIndex(2)->getFirstChild(), "m_Name"));
    EXPECT_EQ(std::vector<std::string>{"领取成功"}, toasts(screen));
    EXPECT_TRUE(firstCharge().getIsDraw());
    EXPECT_FALSE(takeShown(screen));

    ScenesManager::shareManage()->removeAllSubLayer();
    // Showing the screen again decodes a second successful index. The take button must stay hidden
    // even so, which means that decoding an index does not reset the flag.
    FirstChargeScene* again = showFirstCharge(3);
    ASSERT_NE(nullptr, again);
    EXPECT_FALSE(takeShown(again)) << "reopened after the take, before any request";
}

TEST_F(FirstChargeSceneTest, AFailedTakeToastsItsReasonAndKeepsTheTakeButton)
{
    struct Case {
        const char* label;
        std::string bytes;
        std::vector<std::string> toasts;
    };
    // Only the refusal and the server error have something to tell: the first toasts the reason
    // from the reply, the second a general text. The case for another service holds a successful
    // draw, so a screen that ignored the command would wrongly mark the gift as taken.
    const Case cases[] = {
        {"refused", testsupport::okReply(kFirstCharge, testsupport::contentOf(giftReply(kDraw, kFailure, 0, "尚未充值"))),
         {"尚未充值"}},
        {"unreadable", unreadable(kFirstCharge), {}},
        {"another service", otherCommand(giftReply(kDraw, kSuccess, 0)), {}},
        {"a server error", serverError(kFirstCharge), {"网络繁忙，请稍后重试"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FirstChargeScene* screen = showFirstCharge(0);
        ASSERT_NE(nullptr, screen);
        // An index without awards is valid: the screen still opens, with an empty strip.
        EXPECT_EQ(0u, screen->numberOfCellsInTableView(screen->getTableView()));
        replyWithBytes(kFirstCharge, c.bytes);
        pressAndAwaitReply([&] { tap(button(screen, "m_OnTakeAwardButton")); });
        EXPECT_EQ(nullptr, newestOnRunningScene<CommonGetGoodsTips>());
        EXPECT_EQ(c.toasts, toasts(screen));
        EXPECT_FALSE(firstCharge().getIsDraw());
        EXPECT_TRUE(takeShown(screen));
        ScenesManager::shareManage()->removeAllSubLayer();
        // The next case compares the exact list of toasts, and the one after the refusal expects
        // none, so time passes here for this case's toast to go.
        m_engine.stepSeconds(3.0);
    }
}

TEST_F(FirstChargeSceneTest, TheRechargeButtonOpensTheRechargeListOnlyWhenGiven)
{
    // The first pass leaves the charge list on the running scene. The refused pass expects to find
    // none there and relies on showFirstCharge, which starts from the game frame again.
    for (bool given : {true, false}) {
        SCOPED_TRACE(given ? "given" : "refused");
        FirstChargeScene* screen = showFirstCharge(1);
        ASSERT_NE(nullptr, screen);
        // Both replies are the same list and differ only in the result, so the result alone
        // decides whether it opens.
        replyWith(kCharge, testsupport::chargeListReply(1, -1, false,
                                                        given ? ChargeEnum_ChargeResultTypeBuf_SUCCESS
                                                              : ChargeEnum_ChargeResultTypeBuf_FAIL));
        ASSERT_NE(nullptr, rechargeButton(screen));
        pressAndAwaitReply([&] { tap(rechargeButton(screen)); });
        EXPECT_EQ(given, newestOnRunningScene<ChargeLayer>() != nullptr);
        // An opened list replaced the scene and the screen with it.
        if (!given) {
            // After a refusal the screen still names the recharge list as its pending request;
            // handling the reply does not clear it.
            EXPECT_EQ(kFirstChargeRechargeList, screen->getPendingRequest());
        }
    }
}

TEST_F(FirstChargeSceneTest, TheWorshipScreensNeighbourOpensTheFirstRechargeOnAnAcceptedIndex)
{
    for (bool given : {true, false}) {
        SCOPED_TRACE(given ? "given" : "refused");
        showGameFrame();
        ScenesManager::shareManage()->showWorshipScene();
        WorshipScene* worship = waitForContent<WorshipScene>();
        ASSERT_NE(nullptr, worship);
        // Both replies hold two awards, so a refused index must keep the worship screen even
        // though it brings something to show.
        replyWith(kFirstCharge, giftReply(kIndex, given ? kSuccess : kFailure, 2, given ? nullptr : "活动未开启"));
        const FirstRechargeGiftRequest sent =
            requestSentBy<FirstRechargeGiftRequest>(kFirstCharge, [&] { worship->requestFirstChargeNeighbour(); });
        EXPECT_EQ(kIndex, sent.requesttype());
        if (given) {
            FirstChargeScene* screen = waitForContent<FirstChargeScene>();
            ASSERT_NE(nullptr, screen);
            // This test never decodes an index itself and the constructor emptied the manager, so
            // the two cells show that the reply's awards were stored before the screen opened.
            EXPECT_EQ(2u, screen->numberOfCellsInTableView(screen->getTableView()));
        } else {
            // The refusal opens no screen to wait for, so the toast itself is the sign that the
            // reply has been handled.
            ASSERT_TRUE(stepUntil([] { return !sceneToasts().empty(); }));
            EXPECT_EQ(std::vector<std::string>{"活动未开启"}, sceneToasts());
            EXPECT_EQ(worship, mainSceneContent<WorshipScene>());
        }
        m_engine.stepSeconds(3.0);
    }
}

} // namespace firstchargescenetest
} // namespace
