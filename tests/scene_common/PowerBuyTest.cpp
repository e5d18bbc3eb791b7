/*
 * Plays the box that sells power against scripted shop replies and checks its labels, offer marks,
 * requests, guide steps and closing. A test scripts the reply first, then presses a button, then
 * steps frames until the box is idle, because replies arrive only between frames. The fixture
 * fills the shared mall data, which gives the opening figures; later prices come from the replies.
 * The box opens either from the panel, with a refresh callback, or through the tips manager,
 * without one, and the purchase test depends on that difference.
 */
#include "CommonDialogsFixture.h"

#include "support/LogCapture.h"

#include "Data/MallData.h"
#include "Scene/Common/CommonTipsSceneManager.h"
#include "Scene/Common/PowerBuy.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/PlayerGuide/TipsGuide.h"

#include "engine/scene/Scene.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "ShopService.pb.h"
#include "requestheader.pb.h"

#include <gtest/gtest.h>

#include <string>

namespace {
namespace powerbuytest {

constexpr int kShop = RequestEnum_Command_ShopService;

// The reply names the request type it answers and carries nothing but the fee: offerReply(40) ends
// up as "40" in m_ShenBiCount.
ShopResponse offerReply(int fee)
{
    ShopResponse reply;
    reply.mutable_request()->set_requesttype(ShopEnum_ShopRequestType_BUY_POWER_INDEX);
    reply.set_result(ShopEnum_ShopResultTypeBuf_SUCCESS);
    reply.mutable_buypowerdetail()->set_needfee(fee);
    return reply;
}

ShopResponse purchaseReply(ShopEnum_ShopResultTypeBuf result, const char* reason)
{
    ShopResponse reply;
    reply.mutable_request()->set_requesttype(ShopEnum_ShopRequestType_BUY_POWER);
    reply.set_result(result);
    reply.set_reason(reason);
    return reply;
}

class PowerBuyTest : public commontest::CommonDialogsFixture {
protected:
    // Runs anew for each test, before the box exists. The figures differ from each other so that a
    // label showing the wrong one is noticed.
    PowerBuyTest()
    {
        MallData* mall = GameDataManager::shareManager()->getMallData();
        mall->maxPerday = 10;
        mall->canBuyTimes = 7;
        mall->needFee = 20;
        mall->userVipSpriteId = 0;
    }

    // Opened as the detail panel opens it, with its refresh counted.
    PowerBuy* showFromPanel()
    {
        PowerBuy* box = PowerBuyLoader::load();
        EXPECT_NE(nullptr, box);
        // EXPECT_NE records the failure but goes on, and ASSERT cannot be used in a function that
        // returns a value, so null goes back to the caller's own ASSERT.
        if (!box) return nullptr;
        box->setOpenedFromTips(0);
        box->setDetailsRefresh([this] { ++m_panelRefreshes; });
        return show(box);
    }
    PowerBuy* showFromTips()
    {
        // No refresh callback is set on this way in, so m_panelRefreshes stays as it was.
        CommonTipsSceneManager::showPowerBuySubLayer();
        m_engine.stepFrame();
        return lastShown<PowerBuy>();
    }
    static engine::Label* label(PowerBuy* box, const char* name) { return member<engine::Label>(box, name); }
    static engine::ControlButton* button(PowerBuy* box, const char* name) { return member<engine::ControlButton>(box, name); }
    static bool marked(PowerBuy* box, const char* name) { return member<engine::Sprite>(box, name)->isVisible(); }
    std::size_t shopRequests()
    {
        std::size_t count = 0;
        for (const testsupport::GameRequest& request : server().requests()) count += request.command() == kShop;
        return count;
    }
    bool waitUntilIdle(PowerBuy* box)
    {
        // An untouched box is idle too, so this means something only after a press has made it
        // busy.
        return stepUntil([box] { return !box->isBusy(); });
    }
    void buy(PowerBuy* box)
    {
        tap(button(box, "m_Confirm"));
        m_engine.stepFrame();
    }

    // Belongs to the fixture, not to a box, so a test that opens several boxes must reset it.
    int m_panelRefreshes = 0;
};

TEST_F(PowerBuyTest, TheBoxShowsTheMallFiguresAndTheFirstOfferMarked)
{
    PowerBuy* box = showFromPanel();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("10", label(box, "m_TotalBuyCount")->getString());
    EXPECT_EQ("7", label(box, "m_CurrentBuyCount")->getString());
    EXPECT_EQ("20", label(box, "m_ShenBiCount")->getString());
    EXPECT_EQ("50", label(box, "m_GetPower")->getString());
    EXPECT_TRUE(marked(box, "m_ChooseOne"));
    EXPECT_FALSE(marked(box, "m_ChooseTwo"));
    EXPECT_TRUE(box->isTouchEnabled());
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // One less than the box's own priority: the smaller number puts the controls above the box
    // they lie on.
    const int lifted = box->getTouchPriority() - 1;
    for (const char* name : {"m_BuyOne", "m_BuyTwo", "m_Confirm"}) EXPECT_EQ(lifted, dispatcher.getPriority(button(box, name))) << name;
    EXPECT_EQ(lifted, dispatcher.getPriority(member<engine::Menu>(box, "m_CloseMenu")));

    testsupport::LogCapture log;
    tap(member<engine::MenuItemImage>(box, "m_CloseMenuItem"));
    // The box leaves its parent within the tap itself. It is not retained here, so it is read
    // before the next frame and not after.
    EXPECT_EQ(nullptr, box->getParent());
    m_engine.stepFrame();
    EXPECT_TRUE(log.logged("[PowerBuy] onClosePressed"));
    EXPECT_TRUE(log.logged("[PowerBuy] onExit"));
}

TEST_F(PowerBuyTest, AnOfferShowsItsPriceAndMarkOnlyOnceItsReplyCame)
{
    replyWith(kShop, offerReply(40));
    PowerBuy* box = showFromPanel();
    ASSERT_NE(nullptr, box);
    tap(button(box, "m_BuyTwo"));
    // No frame has passed since the tap, so the reply cannot have come: mark and price must still
    // be those of the first offer.
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(marked(box, "m_ChooseOne"));
    EXPECT_EQ("20", label(box, "m_ShenBiCount")->getString());
    ASSERT_TRUE(waitUntilIdle(box));
    const ShopRequest sent = lastRequest<ShopRequest>(kShop);
    EXPECT_EQ(ShopEnum_ShopRequestType_BUY_POWER_INDEX, sent.requesttype());
    EXPECT_EQ(2, sent.count());
    EXPECT_EQ("40", label(box, "m_ShenBiCount")->getString());
    // The reply held only the fee of 40; the 100 follows from the choice of the second offer, as
    // 50 does from the first.
    EXPECT_EQ("100", label(box, "m_GetPower")->getString());
    EXPECT_FALSE(marked(box, "m_ChooseOne"));
    EXPECT_TRUE(marked(box, "m_ChooseTwo"));
    EXPECT_EQ(PowerBuy::kOfferTwo, box->getChosenOffer());

    replyWith(kShop, offerReply(20));
    tap(button(box, "m_BuyOne"));
    ASSERT_TRUE(waitUntilIdle(box));
    EXPECT_EQ(1, lastRequest<ShopRequest>(kShop).count());
    EXPECT_EQ("20", label(box, "m_ShenBiCount")->getString());
    EXPECT_EQ("50", label(box, "m_GetPower")->getString());
    EXPECT_TRUE(marked(box, "m_ChooseOne"));
    EXPECT_FALSE(marked(box, "m_ChooseTwo"));
}

TEST_F(PowerBuyTest, APressWhileARequestIsOnItsWaySendsNothingMore)
{
    replyWith(kShop, offerReply(40));
    PowerBuy* box = showFromPanel();
    ASSERT_NE(nullptr, box);
    // Replies are delivered only between frames: both later presses meet the box busy.
    tap(button(box, "m_BuyTwo"));
    tap(button(box, "m_BuyOne"));
    box->comfirmPressed(0);
    EXPECT_FALSE(loadingShown());
    ASSERT_TRUE(waitUntilIdle(box));
    // The extra frames give a wrongly sent second request time to reach the server before the
    // count.
    m_engine.stepFrames(3);
    EXPECT_EQ(1u, shopRequests());
    EXPECT_EQ(PowerBuy::kOfferTwo, box->getChosenOffer());
}

TEST_F(PowerBuyTest, AReplyOfAnotherCommandIsIgnoredButFreesTheBox)
{
    // The payload is a good offer reply and only the command around it is foreign; a box that
    // decoded it anyway would show 40.
    replyWithBytes(kShop, testsupport::okReply(RequestEnum_Command_Hero, offerReply(40).SerializeAsString()));
    PowerBuy* box = showFromPanel();
    ASSERT_NE(nullptr, box);
    tap(button(box, "m_BuyTwo"));
    ASSERT_TRUE(waitUntilIdle(box));
    EXPECT_EQ("20", label(box, "m_ShenBiCount")->getString());
    EXPECT_TRUE(marked(box, "m_ChooseOne"));

    replyWith(kShop, offerReply(40));
    tap(button(box, "m_BuyTwo"));
    ASSERT_TRUE(waitUntilIdle(box));
    // Had the first reply left the box busy, the second press would have sent nothing and the
    // count would be 1.
    EXPECT_EQ(2u, shopRequests());
    EXPECT_EQ("40", label(box, "m_ShenBiCount")->getString());
}

TEST_F(PowerBuyTest, AfterAFailedOfferAConfirmationBuysTheOfferShown)
{
    // An empty reply fails the offer request.
    replyWithBytes(kShop, "");
    PowerBuy* box = showFromPanel();
    ASSERT_NE(nullptr, box);
    tap(button(box, "m_BuyTwo"));
    ASSERT_TRUE(stepUntil([&] { return lastShown<WindowsTips>() != nullptr; }));
    EXPECT_FALSE(box->isBusy());
    EXPECT_EQ(scene(), box->getParent());
    EXPECT_EQ(PowerBuy::kOfferOne, box->getChosenOffer());
    EXPECT_TRUE(marked(box, "m_ChooseOne"));
    navigator()->removeSubLayer(lastShown<WindowsTips>());
    m_engine.stepFrame();

    replyWith(kShop, purchaseReply(ShopEnum_ShopResultTypeBuf_SUCCESS, "购买成功"));
    buy(box);
    ASSERT_TRUE(waitUntilIdle(box));
    const ShopRequest sent = lastRequest<ShopRequest>(kShop);
    EXPECT_EQ(ShopEnum_ShopRequestType_BUY_POWER, sent.requesttype());
    // The count is 1 although the second offer was pressed last: the failed request left the
    // choice alone, so the purchase matches the offer on display.
    EXPECT_EQ(1, sent.count());
}

TEST_F(PowerBuyTest, APurchaseShowsTheReasonRefreshesThePanelThatOpenedItAndClosesASecondLater)
{
    // A refresh needs both a success and the panel's callback, so a success from the tips and a
    // refusal from the panel both expect 0.
    struct PurchaseCase {
        bool fromTips;
        ShopEnum_ShopResultTypeBuf result;
        const char* reason;
        int refreshes;
    };
    for (const PurchaseCase& test : {PurchaseCase{false, ShopEnum_ShopResultTypeBuf_SUCCESS, "购买成功", 1},
                                     PurchaseCase{true, ShopEnum_ShopResultTypeBuf_SUCCESS, "购买成功", 0},
                                     PurchaseCase{false, ShopEnum_ShopResultTypeBuf_NO_FEE, "神币不足", 0},
                                     PurchaseCase{false, ShopEnum_ShopResultTypeBuf_NO_MORE, "今日购买次数已用完", 0}}) {
        SCOPED_TRACE(test.reason + std::string(test.fromTips ? " from the tips" : " from the panel"));
        m_panelRefreshes = 0;
        replyWith(kShop, purchaseReply(test.result, test.reason));
        PowerBuy* box = test.fromTips ? showFromTips() : showFromPanel();
        ASSERT_NE(nullptr, box);
        // The box is read after it has closed itself, so the test holds a reference until the case
        // ends.
        box->retain();
        testsupport::LogCapture log;
        tap(button(box, "m_Confirm"));
        EXPECT_FALSE(loadingShown());
        m_engine.stepFrame();
        EXPECT_TRUE(loadingShown());
        ASSERT_TRUE(waitUntilIdle(box));
        EXPECT_FALSE(loadingShown());
        const ShopRequest sent = lastRequest<ShopRequest>(kShop);
        EXPECT_EQ(ShopEnum_ShopRequestType_BUY_POWER, sent.requesttype());
        EXPECT_EQ(1, sent.count());

        PopTipsView* toast = nullptr;
        for (engine::Node* child : box->getChildren()) {
            if (auto* view = dynamic_cast<PopTipsView*>(child)) toast = view;
        }
        EXPECT_NE(nullptr, toast);
        EXPECT_EQ(test.refreshes, m_panelRefreshes);
        // Compares two booleans: the line must be logged on success and must be missing on a
        // refusal.
        EXPECT_EQ(test.result == ShopEnum_ShopResultTypeBuf_SUCCESS, log.logged("[PowerBuy] decodeShopBuyData SUCCESS"));

        // 0.9 s falls short of the one-second delay and 0.9 + 0.2 = 1.1 s passes it, so both an
        // early and a late close are caught. A refused purchase closes the box as well.
        m_engine.stepSeconds(0.9);
        EXPECT_EQ(scene(), box->getParent());
        m_engine.stepSeconds(0.2);
        EXPECT_EQ(nullptr, box->getParent());
        EXPECT_EQ(0, openPopUps());
        box->release();
    }
}

TEST_F(PowerBuyTest, ClosingBeforeTheDelayedCloseDropsIt)
{
    replyWith(kShop, purchaseReply(ShopEnum_ShopResultTypeBuf_SUCCESS, "购买成功"));
    PowerBuy* box = showFromPanel();
    ASSERT_NE(nullptr, box);
    box->retain();
    buy(box);
    ASSERT_TRUE(waitUntilIdle(box));
    tap(member<engine::MenuItemImage>(box, "m_CloseMenuItem"));
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, box->getParent());
    // Another pop-up opened meanwhile must not be taken by the dropped close.
    WindowsTips* other = show(WindowsTipsNodeLoader::load());
    // 1.5 s is well past the one-second delay, so a close still pending would have run by now.
    m_engine.stepSeconds(1.5);
    EXPECT_EQ(scene(), other->getParent());
    EXPECT_EQ(0u, box->getNumberOfRunningActions());
    box->release();
}

TEST_F(PowerBuyTest, TheBuyStaminaGuideWalksFromTheBubbleToTheEnd)
{
    // Step 4: the bubble, with the box as its delegate.
    setGuide(4, 4);
    PowerBuy* box = showFromTips();
    ASSERT_NE(nullptr, box);
    TipsGuide* bubble = lastShown<TipsGuide>();
    ASSERT_NE(nullptr, bubble);
    EXPECT_EQ(4, player()->guideStep);
    EXPECT_TRUE(box->isTouchEnabled());
    // A tap on the bubble advances the step and has the box check again: step 5's pointer.
    tap(bubble);
    m_engine.stepFrame();
    EXPECT_NE(nullptr, guidePointer());
    // The stored step runs one ahead of the pointer on show: step 5's pointer leaves 6, and step
    // 6's pointer leaves 7.
    EXPECT_EQ(6, player()->guideStep);
    navigator()->removeAllSubLayer();
    m_engine.stepFrame();

    // Step 5 points at the first offer; its reply leads to step 6, which points at the buy button.
    player()->pendingGuideTypes[0] = -1;
    // Slot 0 is empty (-1) and slot 1 holds type 9, so the end of the guide must pass over the
    // first slot to find the waiting type.
    player()->pendingGuideTypes[1] = 9;
    setGuide(4, 5);
    box = showFromTips();
    ASSERT_NE(nullptr, box);
    EXPECT_NE(nullptr, guidePointer());
    EXPECT_EQ(6, player()->guideStep);
    EXPECT_EQ(2, openPopUps());

    replyWith(kShop, offerReply(20));
    box->onBuyOnePressed(nullptr, 0);
    ASSERT_TRUE(waitUntilIdle(box));
    m_engine.stepFrame();
    EXPECT_EQ(7, player()->guideStep);
    EXPECT_EQ(2, openPopUps());
    EXPECT_NE(nullptr, guidePointer());

    // Step 7: the purchase reply closes every pop-up and ends the guide; the waiting type runs.
    replyWith(kShop, purchaseReply(ShopEnum_ShopResultTypeBuf_SUCCESS, "购买成功"));
    box->onConfirmPressed(nullptr, 0);
    // Waits for the pop-ups to go, not for an idle box, as the box is among those closed and is
    // not read again.
    ASSERT_TRUE(stepUntil([&] { return openPopUps() == 0; }));
    EXPECT_EQ(9, player()->guideType);
    EXPECT_EQ(0, player()->guideStep);
    EXPECT_EQ(-1, player()->pendingGuideTypes[1]);
}

TEST_F(PowerBuyTest, OtherGuidesAndStepsShowNothing)
{
    // Steps 3 and 8 lie on either side of the steps shown for type 4; type 5 with step 5 proves
    // that the step alone does not start the guide.
    for (auto [type, step] : {std::pair{4, 3}, std::pair{4, 8}, std::pair{5, 5}}) {
        SCOPED_TRACE(std::to_string(type) + "/" + std::to_string(step));
        setGuide(type, step);
        PowerBuy* box = showFromPanel();
        ASSERT_NE(nullptr, box);
        EXPECT_EQ(1, openPopUps());
        EXPECT_EQ(step, player()->guideStep);
        EXPECT_EQ(type, player()->guideType);
        navigator()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

} // namespace powerbuytest
} // namespace
