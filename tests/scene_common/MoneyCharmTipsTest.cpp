/*
 * Tests the money-tree box from its opening through its shake to its closing. A coupon tip opens
 * the shortage box, whose coupon button asks for the index; a successful reply puts the money-tree
 * box in its place, and the shake button there sends draw requests under the same command. The
 * purse and coupon labels come from the shared player record, which the fixture fills before a box
 * opens. Replies are prepared before the tap that needs them, and the tests then look at the
 * labels, toasts, sounds and requests that follow.
 */
#include "CommonDialogsFixture.h"

#include "support/MoneyCharmReplies.h"
#include "support/SoundEffects.h"
#include "support/Toasts.h"

#include "Data/MoneyCharmData.h"
#include "Net/HttpHandleEvent.h"
#include "Scene/Common/CommonTips.h"
#include "Scene/Common/MoneyCharmTips.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/MoneyCharm/MoneyCharmParts.h"

#include "engine/base/WeakRef.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include "MoneyCharmService.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kMoneyCharm = RequestEnum_Command_MoneyCharmService;
constexpr auto kIndex = MoneyCharmEnum_MoneyCharmRequestType_MONEYCHARMINDEX;
constexpr auto kDraw = MoneyCharmEnum_MoneyCharmRequestType_DRAWMONEY;
constexpr auto kSuccess = MoneyCharmEnum_MoneyCharmResulttType_SUCCESS;

// The limit is fixed at 10 here, which is where the second number in "1/10" and "2/10" comes from;
// times gives the first. text carries the server's words for a refusal and stays null otherwise.
MoneyCharmResponse charmReply(MoneyCharmEnum_MoneyCharmRequestType type, MoneyCharmEnum_MoneyCharmResulttType result,
                              int times, int coupon, int cost, const char* text = nullptr)
{
    return testsupport::moneyCharmReply(type, result, times, 10, coupon, cost, text);
}

class MoneyCharmTipsTest : public commontest::CommonDialogsFixture {
protected:
    // Both values must be in place before a box opens; the label test reads them back from m_Purse
    // and m_Coupon.
    MoneyCharmTipsTest()
    {
        player()->shenbi = 80;
        player()->coupon = 1200;
    }
    // The shortage box of a coupon tip, whose coupon button's index reply opens the money-tree box.
    MoneyCharmTips* openThroughTheShortageBox()
    {
        ResponseHeader_AOPTips tip;
        tip.set_type(ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_COUPON);
        queueTips({tip});
        HttpHandleEvent::shareManage()->handleTipsEventOnMessageReceived();
        if (!stepUntil([] { return newestOnRunningScene<CommonTips>() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        CommonTips* shortage = newestOnRunningScene<CommonTips>();
        // These numbers reappear in the label test: 1 as "1/10", 5000 in the sentence of m_Tips
        // and 20 in m_Times.
        replyWith(kMoneyCharm, charmReply(kIndex, kSuccess, 1, 5000, 20));
        // The sound count encloses the request capture, so one tap yields both the number of
        // effects played and the request that was sent.
        const unsigned int sounds = testsupport::effectsPlayedWhile([&] {
            const MoneyCharmRequest sent = requestSentBy<MoneyCharmRequest>(kMoneyCharm, [&] {
                tap(member<engine::ControlButton>(shortage, "m_coinsButton"));
                // Checked inside the lambda, straight after the tap, because the request marker
                // and the overlay describe the time before the reply is handled.
                EXPECT_EQ(CommonTips::kMoneyCharmIndex, shortage->getRequestInFlight());
                EXPECT_TRUE(loadingShown());
            });
            EXPECT_EQ(kIndex, sent.requesttype());
        });
        EXPECT_EQ(0u, sounds) << "the shortage box's buttons play no sound";
        EXPECT_TRUE(lastHeader(kMoneyCharm).needuerinfo());
        // If the index reply did not open the box, the result is null, so callers assert on it
        // first.
        if (!stepUntil([] { return newestOnRunningScene<MoneyCharmTips>() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        return newestOnRunningScene<MoneyCharmTips>();
    }
    static engine::ControlButton* shakeButton(MoneyCharmTips* box) { return member<engine::ControlButton>(box, "m_MoneyCharm"); }
    // True needs both signs: the tagged node on the effect layer and the hidden still tree. False
    // therefore proves only that one of them is missing, which is why the shake test also checks
    // that the tree is visible again.
    static bool shaking(MoneyCharmTips* box)
    {
        return box->getEffectLayer()->getChildByTag(kShakeTag) != nullptr && !member<engine::Sprite>(box, "m_Tree")->isVisible();
    }
    // Takes a plain Ref so that it serves the money-tree box and the message box alike.
    static std::string labelText(engine::Ref* box, const char* name) { return member<engine::Label>(box, name)->getString(); }
};

TEST_F(MoneyCharmTipsTest, TheCouponButtonLeavesExactlyOneBoxTheMoneyTreesWithItsLabels)
{
    MoneyCharmTips* box = openThroughTheShortageBox();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(1, openPopUps());
    EXPECT_EQ(nullptr, newestOnRunningScene<CommonTips>());
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ("每次可获得5000铜钱", labelText(box, "m_Tips"));
    EXPECT_EQ("1/10", labelText(box, "m_STimes"));
    EXPECT_EQ("20", labelText(box, "m_Times"));
    EXPECT_EQ("80", labelText(box, "m_Purse"));
    EXPECT_EQ("1200", labelText(box, "m_Coupon"));
    const int lifted = box->getTouchPriority() - 1;
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // The close menu and the shake button are both expected one below the box's own touch
    // priority.
    EXPECT_EQ(lifted, dispatcher.getPriority(member<engine::Menu>(box, "m_CloseMenu")));
    EXPECT_EQ(lifted, dispatcher.getPriority(shakeButton(box)));
}

TEST_F(MoneyCharmTipsTest, AnIndexOfAnotherCommandOrRefusedLeavesTheShortageBox)
{
    ResponseHeader_AOPTips tip;
    tip.set_type(ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_COUPON);
    // Two replies that must not open the money-tree box: a successful index under another
    // command's header, and one under the right command whose result is a refusal.
    for (const std::string& bytes :
         {testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(charmReply(kIndex, kSuccess, 1, 1, 1))),
          testsupport::okReply(kMoneyCharm, testsupport::contentOf(charmReply(
                                                kIndex, MoneyCharmEnum_MoneyCharmResulttType_LEVENEED, 1, 1, 1, "等级不足")))}) {
        queueTips({tip});
        HttpHandleEvent::shareManage()->handleTipsEventOnMessageReceived();
        ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<CommonTips>() != nullptr; }));
        m_engine.stepFrame();
        CommonTips* shortage = newestOnRunningScene<CommonTips>();
        replyWithBytes(kMoneyCharm, bytes);
        // The second pass starts with the first pass's request already counted, so the wait is for
        // one more than before.
        const std::size_t before = requestsOf(kMoneyCharm);
        tap(member<engine::ControlButton>(shortage, "m_coinsButton"));
        ASSERT_TRUE(stepUntil([&] { return requestsOf(kMoneyCharm) > before && !loadingShown(); }));
        m_engine.stepFrame();
        // The same box as before the tap, not a new one of its kind.
        EXPECT_EQ(shortage, newestOnRunningScene<CommonTips>());
        EXPECT_EQ(nullptr, newestOnRunningScene<MoneyCharmTips>());
        // Removes the shortage box, so that the next pass finds the one it opens itself.
        navigator()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

TEST_F(MoneyCharmTipsTest, AShakeToastsTheRepliesCostAndCouponsAndASecondPressWaitsForIt)
{
    MoneyCharmTips* box = openThroughTheShortageBox();
    ASSERT_NE(nullptr, box);
    replyWith(kMoneyCharm, charmReply(kDraw, kSuccess, 2, 6000, 40));
    // Also serves as an index: requests are counted from zero, so with one index request sent this
    // is 1, and request number 1 is the first one after it, the draw.
    const std::size_t before = requestsOf(kMoneyCharm);
    const unsigned int sounds = testsupport::effectsPlayedWhile([&] {
        tap(shakeButton(box));
        tap(shakeButton(box));
    });
    // Two taps give one sound and, further down, one request: while the first shake is in flight
    // the second press does nothing.
    EXPECT_EQ(1u, sounds);
    // These frames let the reply arrive without using up the animation's time, so the shake and
    // the toast can still be seen when they are checked.
    ASSERT_TRUE(m_engine.stepTimelessFramesUntil([&] { return shaking(box); }));
    EXPECT_EQ(before + 1, requestsOf(kMoneyCharm));
    EXPECT_EQ(kDraw, requestOf<MoneyCharmRequest>(kMoneyCharm, before).requesttype());
    // The toast takes its 40 and 6000 from the draw reply; the index reply that opened the box
    // said 20 and 5000.
    EXPECT_EQ(std::vector<std::string>{"消耗元宝40,  获得铜钱6000"}, testsupport::toastsOver(box));
    EXPECT_EQ("2/10", labelText(box, "m_STimes"));
    // Long enough for the shake to run out, after which the still tree has to come back.
    m_engine.stepSeconds(1.1);
    EXPECT_FALSE(shaking(box));
    EXPECT_TRUE(member<engine::Sprite>(box, "m_Tree")->isVisible());
}

TEST_F(MoneyCharmTipsTest, ARefusedShakeToastsTheServersWordsAndAnErrorItsText)
{
    MoneyCharmTips* box = openThroughTheShortageBox();
    ASSERT_NE(nullptr, box);
    // The refusal carries a times of 9 on purpose: if its numbers reached the labels, m_STimes
    // would read "9/10" and not keep "1/10".
    replyWith(kMoneyCharm, charmReply(kDraw, MoneyCharmEnum_MoneyCharmResulttType_NOMENEY, 9, 1, 1, "元宝不足"));
    tap(shakeButton(box));
    // A refusal starts no animation to wait for, so the end of the request is what the test waits
    // on.
    ASSERT_TRUE(m_engine.stepTimelessFramesUntil([&] { return !box->isShakeInFlight(); }));
    m_engine.stepFrame();
    EXPECT_FALSE(shaking(box));
    EXPECT_EQ(std::vector<std::string>{"元宝不足"}, testsupport::toastsOver(box));
    EXPECT_EQ("1/10", labelText(box, "m_STimes"));
    // Gives the first toast time to go, so that the single toast counted below belongs to the
    // error.
    m_engine.stepSeconds(3.0);

    replyWithBytes(kMoneyCharm, testsupport::replyBytes(testsupport::replyHeader(kMoneyCharm, "500"), nullptr));
    tap(shakeButton(box));
    ASSERT_TRUE(m_engine.stepTimelessFramesUntil([&] { return !box->isShakeInFlight(); }));
    m_engine.stepFrame();
    EXPECT_EQ(1u, testsupport::toastsOver(box).size());
    EXPECT_EQ(box, newestOnRunningScene<MoneyCharmTips>());
}

TEST_F(MoneyCharmTipsTest, ClosingDuringTheShakeTakesTheAnimationAway)
{
    MoneyCharmTips* box = openThroughTheShortageBox();
    ASSERT_NE(nullptr, box);
    replyWith(kMoneyCharm, charmReply(kDraw, kSuccess, 2, 6000, 40));
    tap(shakeButton(box));
    ASSERT_TRUE(m_engine.stepTimelessFramesUntil([&] { return shaking(box); }));
    // Does not keep the animation node alive, so a null later on shows that the node was destroyed
    // and not merely detached.
    engine::WeakRef<engine::Node> shake(box->getEffectLayer()->getChildByTag(kShakeTag));
    const unsigned int sounds = testsupport::effectsPlayedWhile([&] {
        tap(member<engine::Menu>(box, "m_CloseMenu")->getFirstChild());
    });
    // Unlike the shortage box's buttons, closing this box plays one sound.
    EXPECT_EQ(1u, sounds);
    m_engine.stepFrames(2);
    EXPECT_EQ(nullptr, newestOnRunningScene<MoneyCharmTips>());
    EXPECT_EQ(0, openPopUps());
    EXPECT_EQ(nullptr, shake.get());
    // Runs past the moment at which the shake would have ended, so that anything it still had
    // scheduled would come due with the box already gone.
    m_engine.stepSeconds(1.1);
}

TEST_F(MoneyCharmTipsTest, ItsMessageBoxShowsTheText)
{
    MoneyCharmTips* box = openThroughTheShortageBox();
    ASSERT_NE(nullptr, box);
    // The text goes into a message box that stands over the money-tree box, hence the two pop-ups
    // counted at the end.
    box->showTips("摇钱树已关闭");
    m_engine.stepFrame();
    WindowsTips* shown = newestOnRunningScene<WindowsTips>();
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ("摇钱树已关闭", labelText(shown, "m_GiftResult"));
    EXPECT_EQ(2, openPopUps());
}

} // namespace
