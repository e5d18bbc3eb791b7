/*
 * Drives the shortage box through the running engine: a tip is queued, the tip player opens the
 * box, a simulated tap sends a request, and frames are stepped until the prepared reply has been
 * handled. The reply is set up before the tap that asks for it. Boxes are looked up on the running
 * scene, so a box that was closed or replaced is seen there as null. The tests cover which widgets
 * a tip type shows, and what a good, refused, misaddressed, failed or late reply does to the box.
 */
#include "CommonDialogsFixture.h"

#include "support/ChargeReplies.h"

#include "Data/GameAOPTips.h"
#include "Scene/Common/CommonTips.h"
#include "Scene/Common/CommonTipsSceneManager.h"
#include "Scene/Common/PowerBuy.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/GameMall/ChargeLayer.h"

#include "engine/base/WeakRef.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include "ShopService.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
namespace commontipstest {

constexpr int kShop = RequestEnum_Command_ShopService;
constexpr int kCharge = RequestEnum_Command_ChargeService;
// The icon, button and label that belong to one tip type. The strings are looked up as they stand,
// so their spelling has to match the names the box uses. The first test tells the sets apart by
// array address, not by content.
const char* const kStaminaSet[] = {"m_powerIcon", "m_powerButton", "m_powerTipsLable"};
const char* const kCouponSet[] = {"m_coinsIcon", "m_coinsButton", "m_coinsTipsLable"};
const char* const kShenbiSet[] = {"m_godsCoinIcon", "m_godsCoinButton", "m_godsCoinTipsLable"};

ResponseHeader_AOPTips shortageTip(ResponseHeader_AOPTips_TipsType type)
{
    ResponseHeader_AOPTips tip;
    tip.set_type(type);
    return tip;
}

// A successful stamina offer at a fee of 40. The request type is repeated inside the reply, so the
// reply names the request it answers.
ShopResponse powerOffer()
{
    ShopResponse reply;
    reply.mutable_request()->set_requesttype(ShopEnum_ShopRequestType_BUY_POWER_INDEX);
    reply.set_result(ShopEnum_ShopResultTypeBuf_SUCCESS);
    reply.mutable_buypowerdetail()->set_needfee(40);
    return reply;
}

class CommonTipsTest : public commontest::CommonDialogsFixture {
protected:
    // The box the tip player opens for a shortage tip of the type, a frame past its entering.
    CommonTips* openBox(ResponseHeader_AOPTips_TipsType type)
    {
        queueTips({shortageTip(type)});
        // The tip player is called directly, so no request has to be sent just to bring the box
        // up.
        HttpHandleEvent::shareManage()->handleTipsEventOnMessageReceived();
        // Null means that the box did not appear in time; callers assert on it before they touch
        // the box.
        if (!stepUntil([] { return newestOnRunningScene<CommonTips>() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        return newestOnRunningScene<CommonTips>();
    }
    static engine::ControlButton* button(CommonTips* box, const char* name) { return member<engine::ControlButton>(box, name); }
    static bool shown(CommonTips* box, const char* name)
    {
        // A widget that is not found counts as hidden. A misspelt name would therefore pass where
        // a set must be hidden, but it fails in the case that expects that set to be visible.
        auto* widget = member<engine::Node>(box, name);
        return widget && widget->isVisible();
    }
    // Presses the button and waits until its request was answered.
    void pressAndAwaitReply(engine::ControlButton* pressed, int command)
    {
        // Taken before the tap because earlier presses may have sent the same command, as in the
        // failure test, which presses twice. Waiting for more than this count means waiting for
        // the request of this press.
        const std::size_t before = requestsOf(command);
        tap(pressed);
        EXPECT_TRUE(loadingShown());
        // A timeout here returns from this helper alone: the failure is recorded and the calling
        // test runs on.
        ASSERT_TRUE(stepUntil([&] { return requestsOf(command) > before && !loadingShown(); }));
        m_engine.stepFrame();
    }
};

TEST_F(CommonTipsTest, EachShortageTipShowsItsOwnSetAndAnyOtherTypeShowsNone)
{
    struct Case {
        // An int and not the enum, so that the last case can carry a plain 7; the other cases are
        // cast back for openBox.
        int type;
        const char* const* visible;
    };
    for (const Case& c : {Case{ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_POWER, kStaminaSet},
                          Case{ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_COUPON, kCouponSet},
                          Case{ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_SHENBI, kShenbiSet}, Case{7, nullptr}}) {
        SCOPED_TRACE(c.type);
        CommonTips* box = nullptr;
        if (c.type == 7) {
            // The tip player never sends another type; the manager shows it all the same.
            GameAOPTips* tip = GameAOPTips::create();
            tip->type = c.type;
            CommonTipsSceneManager::showCommonTipsSubLayer(tip);
            m_engine.stepFrame();
            box = newestOnRunningScene<CommonTips>();
        } else {
            box = openBox(static_cast<ResponseHeader_AOPTips_TipsType>(c.type));
        }
        ASSERT_NE(nullptr, box);
        EXPECT_EQ(c.type, box->getShownType());
        for (const char* const* set : {kStaminaSet, kCouponSet, kShenbiSet}) {
            for (int i = 0; i < 3; ++i) {
                // Compares pointers. In the coupon case the second set matches, so its three
                // widgets must be shown and the other six hidden. With nullptr no set matches and
                // all nine must be hidden.
                EXPECT_EQ(set == c.visible, shown(box, set[i])) << set[i];
            }
        }
        // The close menu and the three buttons are expected at the box's own priority minus one.
        // The buttons are checked for every tip type, including those that are hidden.
        const int lifted = box->getTouchPriority() - 1;
        engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
        EXPECT_EQ(lifted, dispatcher.getPriority(member<engine::Menu>(box, "m_CloseMenu")));
        for (const char* name : {"m_powerButton", "m_coinsButton", "m_godsCoinButton"}) {
            EXPECT_EQ(lifted, dispatcher.getPriority(button(box, name))) << name;
        }
        // Takes the box away before the next case, so that the next lookup cannot return this one.
        navigator()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

TEST_F(CommonTipsTest, TheStaminaButtonAsksForTheOfferAndTheBuyStaminaBoxTakesTheShortageBoxsPlace)
{
    CommonTips* box = openBox(ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_POWER);
    ASSERT_NE(nullptr, box);
    replyWith(kShop, powerOffer());
    pressAndAwaitReply(button(box, "m_powerButton"), kShop);
    const ShopRequest sent = lastRequest<ShopRequest>(kShop);
    EXPECT_EQ(ShopEnum_ShopRequestType_BUY_POWER_INDEX, sent.requesttype());
    EXPECT_EQ(1, sent.count());
    EXPECT_FALSE(lastHeader(kShop).needuerinfo());
    // One pop-up and not two: the offer box has taken the place of the shortage box, and the last
    // check finds no shortage box left.
    EXPECT_EQ(1, openPopUps());
    PowerBuy* bought = newestOnRunningScene<PowerBuy>();
    ASSERT_NE(nullptr, bought);
    EXPECT_EQ(1, bought->getOpenedFromTips());
    EXPECT_EQ(nullptr, newestOnRunningScene<CommonTips>());
}

TEST_F(CommonTipsTest, TheShenbiButtonOpensTheRechargeListWhenTheChargeListDecodes)
{
    const struct {
        const char* name;
        ChargeEnum_ChargeResultTypeBuf result;
        bool opens;
    } cases[] = {{"refused", ChargeEnum_ChargeResultTypeBuf_FAIL, false}, {"offers", ChargeEnum_ChargeResultTypeBuf_SUCCESS, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CommonTips* box = openBox(ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_SHENBI);
        ASSERT_NE(nullptr, box);
        replyWith(kCharge, testsupport::chargeListReply(1, -1, false, c.result));
        tap(button(box, "m_godsCoinButton"));
        EXPECT_EQ(CommonTips::kChargeList, box->getRequestInFlight());
        EXPECT_TRUE(loadingShown());
        // In the second case the count is already above zero from the first, so there the wait
        // rests on the overlay, which the check above has just seen shown.
        ASSERT_TRUE(stepUntil([&] { return requestsOf(kCharge) > 0 && !loadingShown(); }));
        m_engine.stepFrame();
        EXPECT_EQ(ChargeEnum_ChargeRequestType_GET_CHARGE_LIST, lastRequest<ChargeRequest>(kCharge).requesttype());
        EXPECT_EQ(c.opens, newestOnRunningScene<ChargeLayer>() != nullptr);
        // The box is compared but not dereferenced, since it may be gone once the recharge list
        // has opened. A refused list must leave this very box in place.
        EXPECT_EQ(!c.opens, newestOnRunningScene<CommonTips>() == box);
    }
}

TEST_F(CommonTipsTest, AReplyOfAnotherCommandLeavesTheBoxAndAFailureShowsAMessageBoxOverIt)
{
    CommonTips* box = openBox(ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_POWER);
    ASSERT_NE(nullptr, box);
    // The content is a good stamina offer, but the header names another command. What keeps the
    // offer box from opening is therefore the header, not a body that fails to decode.
    replyWithBytes(kShop, testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(powerOffer())));
    pressAndAwaitReply(button(box, "m_powerButton"), kShop);
    EXPECT_EQ(nullptr, newestOnRunningScene<PowerBuy>());
    EXPECT_EQ(box, newestOnRunningScene<CommonTips>());

    replyWithBytes(kShop, testsupport::replyBytes(testsupport::replyHeader(kShop, "500"), nullptr));
    pressAndAwaitReply(button(box, "m_powerButton"), kShop);
    WindowsTips* failure = newestOnRunningScene<WindowsTips>();
    ASSERT_NE(nullptr, failure);
    EXPECT_EQ(2, openPopUps()) << "the message box stands over the shortage box";
    EXPECT_EQ(box, newestOnRunningScene<CommonTips>());
    EXPECT_EQ(CommonTips::kPowerOffer, box->getRequestInFlight()) << "pressing again sends again";
}

TEST_F(CommonTipsTest, ABoxClosedWithItsRequestOutIsReachedByNoReply)
{
    CommonTips* box = openBox(ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_POWER);
    ASSERT_NE(nullptr, box);
    // Reads null once the box is destroyed and does not keep it alive, so the test can wait for
    // the destruction itself.
    engine::WeakRef<CommonTips> closed(box);
    replyWith(kShop, powerOffer());
    tap(button(box, "m_powerButton"));
    // Takes the overlay off by hand, with the request still out, before the close item is tapped.
    navigator()->dimissLoading();
    tap(member<engine::MenuItemImage>(box, "m_CloseMenuItem"));
    ASSERT_TRUE(stepUntil([&] { return closed.get() == nullptr; }));
    // The outstanding reply is let through as well. If it still reached the closed box, an offer
    // box or an open pop-up would show in the checks below.
    ASSERT_TRUE(stepUntilRepliesHandled());
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<PowerBuy>());
    EXPECT_EQ(0, openPopUps());
}

} // namespace commontipstest
} // namespace
