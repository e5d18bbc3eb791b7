/*
 * Drives the role details panel against the loopback game server, from the tap or navigator call
 * that shows it to the replies that change or close it. Role details are decoded into the shared
 * game data, the panel reads them from there, and its one-second tick counts the recovery times in
 * that same record down. The tests script a reply first, then tap or step the clock, then wait
 * until the reply has taken effect. Since record and player state are shared and live, a test may
 * write to them directly and have the panel show the result.
 */
#include "HubFixture.h"

#include "support/ChargeReplies.h"
#include "support/GameReplies.h"
#include "support/TouchInjector.h"

#include "AppShell/DataInfoFile.h"
#include "Data/MainData.h"
#include "Data/MallData.h"
#include "Scene/Common/PowerBuy.h"
#include "Scene/GameMall/ChargeLayer.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/MainScene/MainDetails.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/PlayerGuide/TipsGuide.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"

#include "ShopService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

constexpr int kHero = RequestEnum_Command_Hero;
constexpr int kShop = RequestEnum_Command_ShopService;
constexpr int kCharge = RequestEnum_Command_ChargeService;

// Gives each label its own value, so a label filled from the wrong field shows up as a mismatch.
// The experience and reputation values do not fit a signed 32-bit integer (2147483648 is one above
// its maximum), which catches narrowing on the way to the label. Times are in milliseconds: 300000
// is five minutes and 3723000 is 1 h 2 min 3 s. Stamina of 150 out of 200 is below full, so
// recovery is still running.
RoleDetailBuf roleDetails()
{
    RoleDetailBuf details;
    details.set_id(4096);
    details.set_nick("Mo");
    details.set_vipspriteid(0);
    details.set_level(33);
    details.set_combatpower(12345);
    details.set_exp(3000000000LL);
    details.set_maxexp(5000000000LL);
    details.set_reputation(2147483648LL);
    details.set_maxreputation(4294967296LL);
    details.set_reputationlevel(4);
    details.set_upembattle(3);
    details.set_maxembattle(6);
    details.set_starsoul(11);
    details.set_godsoul(12);
    details.set_purse(13);
    details.set_coupon(14);
    details.set_currentpower(150);
    details.set_maxpower(200);
    details.set_nextrecoverpowertime(300000);
    details.set_allrecoverpowertime(3723000);
    return details;
}

// Serves two ways: as the scripted answer to a details request, and through contentOf as input
// decoded straight into the game data.
HeroResponse detailsReply(const RoleDetailBuf& details)
{
    HeroResponse reply;
    reply.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_Detail);
    reply.set_result(HeroEnum_HeroResulttType_SUCCESS);
    *reply.mutable_roledetail() = details;
    return reply;
}

// The smallest offer the panel's buy button needs to open its box: a successful result and a fee.
ShopResponse offerReply()
{
    ShopResponse reply;
    reply.mutable_request()->set_requesttype(ShopEnum_ShopRequestType_BUY_POWER_INDEX);
    reply.set_result(ShopEnum_ShopResultTypeBuf_SUCCESS);
    reply.mutable_buypowerdetail()->set_needfee(20);
    return reply;
}

class MainDetailsTest : public HubFixture {
protected:
    // The panel shown as the hub shows it, over the role details given.
    MainDetails* showPanel(const RoleDetailBuf& details)
    {
        // Decoding directly sends no hero request, so tests can count the panel's own requests
        // from zero. The record has to be filled before the panel is shown over it. This is an
        // EXPECT because gtest's fatal assertions cannot be used in a function that returns a
        // value; callers check the returned pointer instead.
        EXPECT_TRUE(GameDataManager::shareManager()->decodeMainDetailsData(testsupport::contentOf(detailsReply(details))));
        showHub();
        ScenesManager::shareManage()->showMainDetails();
        m_engine.stepFrame();
        return panel();
    }
    // Returns null as soon as another content layer is shown, so it also tells whether the
    // navigator has left the panel.
    MainDetails* panel()
    {
        GameMainScene* shown = frame();
        return shown ? dynamic_cast<MainDetails*>(shown->getContentLayer()) : nullptr;
    }
    static std::string text(MainDetails* shown, const char* name) { return member<engine::Label>(shown, name)->getString(); }
    static engine::NineSliceSprite* bar(MainDetails* shown) { return member<engine::NineSliceSprite>(shown, "m_BodySlider"); }
    // Asks the scheduler itself, so a stopped tick is noticed without waiting for a label to stay
    // unchanged.
    static bool ticking(MainDetails* shown) { return shown->isScheduled(engine::scheduleSelector(&MainDetails::updateTime)); }
    // Returns the live record by reference, not a copy: tests watch the tick lower its times and
    // put values in before a redraw.
    static RoleDetails& details() { return *GameDataManager::shareManager()->getMainData()->roleDetails; }
    static std::string powerFull() { return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("Power_Full"); }
    // The placeholder turns a missing box into a readable text mismatch instead of a null
    // dereference.
    std::string messageBoxText()
    {
        WindowsTips* box = shownOverHub<WindowsTips>();
        return box ? box->getMessageLabel()->getString() : "(no box)";
    }
    bool loadingShown() { return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr; }
};

// Follows the whole path: the tap sends a details request under the loading layer, and the reply
// fills the game data, removes that layer and replaces the hub with the panel.
TEST_F(MainDetailsTest, ATapOnTheHubsSummaryOpensThePanelWithEveryValue)
{
    replyWith(kHero, detailsReply(roleDetails()));
    ASSERT_NE(nullptr, showHub());
    // The hub takes touches again once its guide check has run.
    m_engine.stepFrame();
    testsupport::TouchInjector::tap(engine::Point(100, 650));
    EXPECT_TRUE(loadingShown());
    ASSERT_TRUE(stepUntil([&] { return panel() != nullptr; }));
    EXPECT_EQ(HeroEnum_HeroRequestType_Detail, lastRequest<HeroRequest>(kHero).requesttype());
    EXPECT_FALSE(loadingShown());

    MainDetails* shown = panel();
    EXPECT_EQ(99, shown->getZOrder());
    // Stamina is written without spaces around the slash, unlike the other pairs, and the
    // countdowns pad hours, minutes and seconds to two digits.
    const struct {
        const char* label;
        const char* text;
    } expected[] = {
        {"m_ID", "4096"},
        {"m_Name", "Mo"},
        {"m_Level", "33"},
        {"m_Power", "12345"},
        {"m_Experience", "3000000000 / 5000000000"},
        {"m_ReputationLevel", "Lv.4"},
        {"m_Reputation", "2147483648 / 4294967296"},
        {"m_PartnerCount", "3 / 6"},
        {"m_StarSoul", "11"},
        {"m_GodSoul", "12"},
        {"m_Purse", "13"},
        {"m_Coupon", "14"},
        {"m_Strength", "150/200"},
        {"m_NextRestore", "00 : 05 : 00"},
        {"m_AllRestore", "01 : 02 : 03"},
    };
    for (const auto& e : expected) EXPECT_EQ(e.text, text(shown, e.label)) << e.label;
    // Touches come back with the guide check of the next frame.
    EXPECT_FALSE(shown->isTouchEnabled());
    m_engine.stepFrame();
    EXPECT_TRUE(shown->isTouchEnabled());
}

// The same set-up with a tap outside the summary. The hub must already take touches, or the test
// would pass without proving anything; the three extra frames give a wrongly sent request time to
// arrive.
TEST_F(MainDetailsTest, ATapBesideTheSummaryAsksForNothing)
{
    ASSERT_NE(nullptr, showHub());
    m_engine.stepFrame();
    testsupport::TouchInjector::tap(engine::Point(400, 400));
    m_engine.stepFrames(3);
    EXPECT_EQ(0u, requestsOf(kHero));
}

// 90000000 ms is 25 hours and 360000000 ms is 100 hours: the hours neither wrap at 24 nor stop at
// two digits. One tick takes 1000 off the stored time, leaving 89999000, which reads 24 : 59 : 59.
TEST_F(MainDetailsTest, CountdownsShowWholeHoursBeyondADay)
{
    RoleDetailBuf values = roleDetails();
    values.set_nextrecoverpowertime(90000000);
    values.set_allrecoverpowertime(360000000);
    MainDetails* shown = showPanel(values);
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ("25 : 00 : 00", text(shown, "m_NextRestore"));
    EXPECT_EQ("100 : 00 : 00", text(shown, "m_AllRestore"));
    m_engine.stepSeconds(1.0);
    EXPECT_EQ("24 : 59 : 59", text(shown, "m_NextRestore"));
    EXPECT_EQ(89999000, details().nextRecoverPowerTime);
}

// Stamina is 150 of 200, so a time that runs out means the client's values are stale and must be
// fetched again. While that request is open, further ticks must not send another.
TEST_F(MainDetailsTest, ACountdownRunOutBelowFullAsksOnceUntilItsReplyWhichRestartsTheTick)
{
    RoleDetailBuf values = roleDetails();
    values.set_nextrecoverpowertime(1500);
    MainDetails* shown = showPanel(values);
    ASSERT_NE(nullptr, shown);
    RoleDetailBuf fresh = roleDetails();
    fresh.set_currentpower(151);
    fresh.set_nextrecoverpowertime(4000);
    replyWith(kHero, detailsReply(fresh));
    // The reply waits on the server until the test has seen the ticks that find it missing.
    testsupport::ScriptedReply late;
    late.body = testsupport::okReply(kHero, testsupport::contentOf(detailsReply(fresh)));
    late.held = true;
    server().setReply(late);

    // The first tick takes 1500 down to 500. That is under a second and shows as zero, but time is
    // still left, so nothing is asked yet; the second tick uses it up and sends the request.
    m_engine.stepSeconds(1.0);
    EXPECT_EQ("00 : 00 : 00", text(shown, "m_NextRestore"));
    EXPECT_EQ(0u, requestsOf(kHero));
    m_engine.stepSeconds(1.0);
    EXPECT_TRUE(loadingShown());
    // Two more ticks pass while the reply is held. The count of one checked after the reply shows
    // that neither of them asked again.
    m_engine.stepSeconds(2.0);
    // A release lets go only the replies to requests the server has received.
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kHero) == 1u; }));
    server().releaseHeldReplies();
    ASSERT_TRUE(stepUntil([&] { return details().currentPower == 151; }));
    EXPECT_EQ(1u, requestsOf(kHero));
    EXPECT_EQ(HeroEnum_HeroRequestType_Detail, lastRequest<HeroRequest>(kHero).requesttype());
    EXPECT_EQ("151/200", text(shown, "m_Strength"));
    EXPECT_TRUE(ticking(shown));
    // The labels take the new times on the next tick, one second after the reply.
    m_engine.stepSeconds(1.0);
    // The fresh 4000 less one tick of 1000 leaves 3000, shown as three seconds.
    EXPECT_EQ("00 : 00 : 03", text(shown, "m_NextRestore"));
}

// Stamina is 200 of 200 and the next recovery time is already 0. One tick takes the total time
// from 500 to -500, so both are used up; at full stamina that leads to the "full" text and a
// stopped tick, not to a request.
TEST_F(MainDetailsTest, BothTimesUpAtFullStaminaShowFullAndStopTheTick)
{
    RoleDetailBuf values = roleDetails();
    values.set_currentpower(200);
    values.set_nextrecoverpowertime(0);
    values.set_allrecoverpowertime(500);
    MainDetails* shown = showPanel(values);
    ASSERT_NE(nullptr, shown);
    ASSERT_TRUE(ticking(shown));
    m_engine.stepSeconds(1.0);
    EXPECT_EQ(powerFull(), text(shown, "m_NextRestore"));
    EXPECT_EQ(powerFull(), text(shown, "m_AllRestore"));
    // Two empty strings would satisfy the comparisons above, so the text itself has to be checked.
    EXPECT_FALSE(powerFull().empty());
    EXPECT_FALSE(ticking(shown));
    m_engine.stepSeconds(2.0);
    // Still -500 after two more seconds; a running tick would have brought it to -2500.
    EXPECT_EQ(-500, details().allRecoverPowerTime);
    EXPECT_EQ(0u, requestsOf(kHero));
}

// 1/200 is 0.005 and hides the bar, while 3/200 is 0.015 and shows it at that scale. 250/200 would
// be 1.25 and is capped at 1. A maximum of 0 must not end in a division: 5/0 shows a full bar and
// 0/0 hides it.
TEST_F(MainDetailsTest, TheStaminaBarIsScaledByCurrentOverMaximumAndHiddenWhenAlmostEmpty)
{
    const struct {
        int current;
        int maximum;
        bool shown;
        float scale;
    } cases[] = {
        {1, 200, false, 0.0f}, {3, 200, true, 0.015f}, {250, 200, true, 1.0f}, {5, 0, true, 1.0f}, {0, 0, false, 0.0f},
    };
    MainDetails* shown = showPanel(roleDetails());
    ASSERT_NE(nullptr, shown);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.maximum));
        // Writes to the shared record and redraws by a direct call, so no clock step can change
        // the values between cases.
        details().currentPower = c.current;
        details().maxPower = c.maximum;
        shown->updateStrength();
        EXPECT_EQ(std::to_string(c.current) + "/" + std::to_string(c.maximum), text(shown, "m_Strength"));
        EXPECT_EQ(c.shown, bar(shown)->isVisible());
        // The scale matters only for a visible bar; a hidden one may keep any scale.
        if (c.shown) {
            EXPECT_FLOAT_EQ(c.scale, bar(shown)->getScaleX());
        }
    }
}

// The open box stops the panel's tick. After a purchase the box tells the panel, which then
// fetches the details again.
TEST_F(MainDetailsTest, BuyingOpensTheBoxFromThePanelWhichAsksForFreshDetailsAfterAPurchase)
{
    MainDetails* shown = showPanel(roleDetails());
    ASSERT_NE(nullptr, shown);
    replyWith(kShop, offerReply());
    tap(member<engine::ControlButton>(shown, "m_Buy"));
    EXPECT_TRUE(loadingShown());
    ASSERT_TRUE(stepUntil([&] { return shownOverHub<PowerBuy>() != nullptr; }));
    const ShopRequest sent = lastRequest<ShopRequest>(kShop);
    EXPECT_EQ(ShopEnum_ShopRequestType_BUY_POWER_INDEX, sent.requesttype());
    EXPECT_EQ(1, sent.count());
    EXPECT_TRUE(lastHeader(kShop).needuerinfo());
    PowerBuy* box = shownOverHub<PowerBuy>();
    EXPECT_EQ(0, box->getOpenedFromTips());
    EXPECT_FALSE(ticking(shown));
    // Unchanged time over two seconds confirms that the countdown really stands still, beyond what
    // the scheduler reports.
    const std::int64_t stopped = details().nextRecoverPowerTime;
    m_engine.stepSeconds(2.0);
    EXPECT_EQ(stopped, details().nextRecoverPowerTime);

    // Stands in for a finished purchase. The call itself sends nothing, hence the count of zero
    // right after it; the request follows once frames are stepped.
    box->updateMainDetails();
    EXPECT_EQ(0u, requestsOf(kHero));
    m_engine.stepFrame();
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kHero) == 1; }));
    EXPECT_EQ(HeroEnum_HeroRequestType_Detail, lastRequest<HeroRequest>(kHero).requesttype());
}

// The reply's header is in order but its content cannot be parsed: both bytes announce a further
// byte, so the first protobuf tag never ends. The loading layer must still go, and the tick must
// run on because no box was opened.
TEST_F(MainDetailsTest, AShopReplyThatDoesNotReadOpensNoBoxAndKeepsTheTick)
{
    MainDetails* shown = showPanel(roleDetails());
    ASSERT_NE(nullptr, shown);
    replyWithBytes(kShop, testsupport::okReply(kShop, "\xff\xff"));
    tap(member<engine::ControlButton>(shown, "m_Buy"));
    ASSERT_TRUE(stepUntil([&] { return !loadingShown(); }));
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, shownOverHub<PowerBuy>());
    EXPECT_TRUE(ticking(shown));
}

// A failed purchase request leaves the panel in place with its countdown running and puts a
// message box over it. The box shows the failure's text, or the general time-out text when the
// failure has none.
TEST_F(MainDetailsTest, FailuresShowTheirTextOrTheTimeOutTextAndKeepTheTick)
{
    MainDetails* shown = showPanel(roleDetails());
    ASSERT_NE(nullptr, shown);
    struct Case {
        const char* what;
        std::string reply;
        std::string text;
    };
    // A reply that asks for the level pack the player lacks fails without a text.
    GameDataManager::shareManager()->getDataInfo()->updateResProperty(DataInfoFile::kFullLevelResKey, false);
    ResponseHeader needsPack = testsupport::replyHeader(kShop);
    needsPack.set_needsourcepack(true);
    const Case cases[] = {
        {"busy server", testsupport::replyBytes(testsupport::replyHeader(kShop, "500"), nullptr), "网络繁忙，请稍后重试"},
        {"no text", testsupport::replyBytes(needsPack, nullptr),
         GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("NetWork_TimeOut")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's box; otherwise the wait below would find that one and end
        // before the new reply arrived.
        ScenesManager::shareManage()->removeAllSubLayer();
        replyWithBytes(kShop, c.reply);
        tap(member<engine::ControlButton>(shown, "m_Buy"));
        ASSERT_TRUE(stepUntil([&] { return shownOverHub<WindowsTips>() != nullptr; }));
        EXPECT_FALSE(loadingShown());
        EXPECT_EQ(c.text, messageBoxText());
        EXPECT_EQ(shown, panel());
        EXPECT_TRUE(ticking(shown));
    }
}

// Unlike buying and recharging, going back shows no loading layer. The panel stays the content
// layer until the line-up arrives, so hub() is null until the switch has happened.
TEST_F(MainDetailsTest, ReturnAsksForTheLineUpWithoutOverlayAndGoesBackToTheHub)
{
    MainDetails* shown = showPanel(roleDetails());
    ASSERT_NE(nullptr, shown);
    replyWith(kHero, lineUp({"A"}));
    tap(member<engine::MenuItemImage>(shown, "m_ReturnItem"));
    EXPECT_FALSE(loadingShown());
    ASSERT_TRUE(stepUntil([&] { return hub() != nullptr; }));
    EXPECT_EQ(HeroEnum_HeroRequestType_IndexListHero, lastRequest<HeroRequest>(kHero).requesttype());
}

// The refused reply carries an offer but a failing result, and the second carries valid offers
// under another command's header. Neither may open the list, and the panel must stay; in the last
// case the list takes the panel's place.
TEST_F(MainDetailsTest, RechargeAsksForTheChargeListAndOpensTheRechargeListOnlyWhenItDecodes)
{
    const ChargeResponse offers = testsupport::chargeListReply(1);
    const ChargeResponse refused = testsupport::chargeListReply(1, -1, false, ChargeEnum_ChargeResultTypeBuf_FAIL);
    const struct {
        const char* name;
        std::string reply;
        bool opens;
    } cases[] = {
        {"refused", testsupport::okReply(kCharge, testsupport::contentOf(refused)), false},
        {"another command", testsupport::okReply(kHero, testsupport::contentOf(offers)), false},
        {"offers", testsupport::okReply(kCharge, testsupport::contentOf(offers)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainDetails* shown = showPanel(roleDetails());
        ASSERT_NE(nullptr, shown);
        replyWithBytes(kCharge, c.reply);
        // Requests add up over the cases, so the wait compares with the count before this tap.
        const std::size_t before = requestsOf(kCharge);
        tap(member<engine::ControlButton>(shown, "m_Charge"));
        EXPECT_TRUE(loadingShown());
        ASSERT_TRUE(stepUntil([&] { return requestsOf(kCharge) > before && !loadingShown(); }));
        m_engine.stepFrame();
        EXPECT_EQ(ChargeEnum_ChargeRequestType_GET_CHARGE_LIST, lastRequest<ChargeRequest>(kCharge).requesttype());
        EXPECT_EQ(c.opens, newestOnRunningScene<ChargeLayer>() != nullptr);
        EXPECT_EQ(c.opens, panel() == nullptr);
    }
}

// Step two shows a bubble, leaves the step as it is and lets touches through. Step three blocks
// touches until the next frame, then puts up the mask and moves the step on to 4.
TEST_F(MainDetailsTest, GuideFourShowsItsBubbleAtStepTwoAndTheBuyMaskAtStepThree)
{
    player().guideType = 4;
    player().guideStep = 2;
    MainDetails* shown = showPanel(roleDetails());
    ASSERT_NE(nullptr, shown);
    m_engine.stepFrame();
    EXPECT_NE(nullptr, shownOverHub<TipsGuide>());
    EXPECT_EQ(2, player().guideStep);
    EXPECT_TRUE(shown->isTouchEnabled());

    // Clears the step-two bubble, so that finding none at the end says something about step three.
    ScenesManager::shareManage()->removeAllSubLayer();
    player().guideStep = 3;
    shown->checkPlayerGuideInTheFuture();
    EXPECT_FALSE(shown->isTouchEnabled());
    m_engine.stepFrame();
    EXPECT_TRUE(shown->isTouchEnabled());
    EXPECT_EQ(4, player().guideStep);
    engine::Node* mask = ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag);
    ASSERT_NE(nullptr, mask);
    EXPECT_EQ(nullptr, shownOverHub<TipsGuide>());
}

} // namespace
