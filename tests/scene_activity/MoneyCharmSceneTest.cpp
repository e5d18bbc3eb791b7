/*
 * Checks the money tree screen, where a press on the shake button sends a draw request and the
 * reply updates the labels, raises a toast and plays a shake of about one second over the tree.
 * The numbers come from MoneyCharmData, filled from an index reply before the screen is shown, and
 * from the player's own coins. Between press and reply the screen counts as having a shake in
 * flight and sends no other. Waits for a reply use timeless frames, so that the animation's clock
 * does not run meanwhile. The guide steps, the refresh item and the return item are covered as
 * well.
 */
#include "ActivityFixture.h"

#include "support/MoneyCharmReplies.h"
#include "support/SoundEffects.h"

#include "Data/ActivityData.h"
#include "Data/MoneyCharmData.h"
#include "Scene/Activity/ActivityScene.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/MoneyCharm/MoneyCharmParts.h"
#include "Scene/MoneyCharm/MoneyCharmScene.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/PlayerGuide/TipsGuide.h"

#include "engine/layout/LayoutPropertyValue.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include "MoneyCharmService.pb.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {
namespace moneycharmscenetest {

constexpr int kMoneyCharm = RequestEnum_Command_MoneyCharmService;
constexpr auto kIndex = MoneyCharmEnum_MoneyCharmRequestType_MONEYCHARMINDEX;
constexpr auto kDraw = MoneyCharmEnum_MoneyCharmRequestType_DRAWMONEY;
constexpr auto kSuccess = MoneyCharmEnum_MoneyCharmResulttType_SUCCESS;

class MoneyCharmSceneTest : public ActivityFixture {
protected:
    // The amounts are chosen for the short units, which cut off rather than round: 123456 / 10000
    // gives 12万, and 4294967396 / 100000000 is about 42.9 and gives 42亿. The second lies above 32
    // bits; cut down to 32 it would be 100.
    MoneyCharmSceneTest()
    {
        header().activityMenus.clear();
        player().shenbi = 123456;
        player().coupon = (std::int64_t{1} << 32) + 100;
    }
    static MoneyCharmData& tree() { return *GameDataManager::shareManager()->getMoneyCharmData(); }
    // Fixes the daily limit at 10, so times = 1 reads as "1/10" on the screen.
    static MoneyCharmResponse charmReply(MoneyCharmEnum_MoneyCharmRequestType type, MoneyCharmEnum_MoneyCharmResulttType result,
                                  int times, int coupon, int cost, const char* text = nullptr)
    {
        return testsupport::moneyCharmReply(type, result, times, 10, coupon, cost, text);
    }
    // The starting state the label checks rely on is 1 of 10 shakes used, 5000 coins for the next
    // and a cost of 20. It has to be decoded before the scene is shown, as the screen reads it
    // from the shared data.
    MoneyCharmScene* showTree()
    {
        showGameFrame();
        EXPECT_TRUE(GameDataManager::shareManager()->decodeMoneyCharmData(
            testsupport::contentOf(charmReply(kIndex, kSuccess, 1, 5000, 20))));
        ScenesManager::shareManage()->showMoneyCharmScene();
        return waitForContent<MoneyCharmScene>();
    }
    static engine::ControlButton* shakeButton(MoneyCharmScene* screen)
    {
        return member<engine::ControlButton>(screen, "m_MoneyCharm");
    }
    // True only while the effect is running and the tree sprite is hidden. One of the two failing
    // is enough for false, so a test that wants the tree fully restored also checks the sprite and
    // the effect by themselves.
    static bool shaking(MoneyCharmScene* screen)
    {
        return screen->getEffectLayer()->getChildByTag(kShakeTag) != nullptr &&
               !member<engine::Sprite>(screen, "m_Tree")->isVisible();
    }
    // The order is gain, times used, cost, then the player's two amounts; the expected lists in
    // the tests depend on it.
    static std::vector<std::string> labels(MoneyCharmScene* screen)
    {
        return {labelText(screen, "m_Tips"), labelText(screen, "m_STimes"), labelText(screen, "m_Times"),
                labelText(screen, "m_Purse"), labelText(screen, "m_Coupon")};
    }
};

TEST_F(MoneyCharmSceneTest, TheTreeShowsItsStateAndThePlayersCoinsInUnits)
{
    MoneyCharmScene* screen = showTree();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ((std::vector<std::string>{"每次可获得5000铜钱", "1/10", "20", "12万", "42亿"}), labels(screen));
    EXPECT_EQ(engine::Point(0, 580), screen->getTopMenu()->getPosition());
    EXPECT_EQ(99, screen->getZOrder());
    ASSERT_NE(nullptr, screen->getEffectLayer());
    EXPECT_EQ(screen, screen->getEffectLayer()->getParent());
    // A property name the screen does not know has to be turned down with false.
    EXPECT_FALSE(screen->assignCustomProperty(screen, "Other", engine::LayoutPropertyValue::ofString("x")));
}

TEST_F(MoneyCharmSceneTest, AnAcceptedShakePlaysOverTheTreeAndToastsTheCostShownBefore)
{
    MoneyCharmScene* screen = showTree();
    ASSERT_NE(nullptr, screen);
    replyWith(kMoneyCharm, charmReply(kDraw, kSuccess, 2, 6000, 40));
    const unsigned int sounds = testsupport::effectsPlayedWhile([&] {
        const MoneyCharmRequest sent = requestSentBy<MoneyCharmRequest>(kMoneyCharm, [&] { tap(shakeButton(screen)); });
        EXPECT_EQ(kDraw, sent.requesttype());
    });
    EXPECT_EQ(1u, sounds);
    EXPECT_FALSE(loadingShown()) << "a shake shows no overlay";
    // Frames without time let the reply arrive while the shake stays at its very start, so the
    // timings below count from a known point.
    ASSERT_TRUE(m_engine.stepTimelessFramesUntil([&] { return shaking(screen); }));
    // The toast mixes old and new: the cost of 20 is the one shown before the press, while the
    // 6000 coins come from the reply. The cost label has already moved on to 40.
    EXPECT_EQ(std::vector<std::string>{"消耗元宝20,  获得铜钱6000"}, toasts(screen));
    EXPECT_EQ((std::vector<std::string>{"每次可获得6000铜钱", "2/10", "40", "12万", "42亿"}), labels(screen));
    EXPECT_FALSE(screen->isShakeInFlight());

    replyWith(kMoneyCharm, charmReply(kDraw, kSuccess, 3, 7000, 60));
    // Half of the first shake passes before the second press, so that the two overlap.
    m_engine.stepSeconds(0.5);
    tap(shakeButton(screen));
    // The first shake is still running, so shaking() is already true and cannot signal the second
    // reply. The new cost of 60 does.
    ASSERT_TRUE(m_engine.stepTimelessFramesUntil([&] { return labelText(screen, "m_Times") == "60"; }));
    EXPECT_EQ(1u, screen->getEffectLayer()->getChildren().size()) << "a second shake replaces the first";
    // This reaches 1.3 seconds after the first shake began, past its end, but only 0.8 into the
    // second. A timer left over from the first would have brought the tree back by now. The next
    // 0.3 seconds take the second shake to 1.1, past its own end.
    m_engine.stepSeconds(0.8);
    EXPECT_TRUE(shaking(screen)) << "the second shake has its own second";
    m_engine.stepSeconds(0.3);
    EXPECT_FALSE(shaking(screen));
    EXPECT_TRUE(member<engine::Sprite>(screen, "m_Tree")->isVisible());
    EXPECT_EQ(nullptr, screen->getEffectLayer()->getChildByTag(kShakeTag));
}

TEST_F(MoneyCharmSceneTest, ASecondPressBeforeTheReplySendsNothing)
{
    MoneyCharmScene* screen = showTree();
    ASSERT_NE(nullptr, screen);
    replyWith(kMoneyCharm, charmReply(kDraw, kSuccess, 2, 6000, 40));
    tap(shakeButton(screen));
    EXPECT_TRUE(screen->isShakeInFlight());
    tap(shakeButton(screen));
    ASSERT_TRUE(m_engine.stepTimelessFramesUntil([&] { return !screen->isShakeInFlight(); }));
    // Gives a second request, had the extra press queued one, a few frames to go out before the
    // count.
    m_engine.stepFrames(3);
    EXPECT_EQ(1u, requestsOf(kMoneyCharm));
}

TEST_F(MoneyCharmSceneTest, AFailedShakeToastsAndLeavesTheTreeAsItWas)
{
    struct Case {
        const char* label;
        std::string bytes;
        std::vector<std::string> toasts;
    };
    // The refusal carries 9 times, 1 coin and a cost of 1, all unlike the starting state, so the
    // label check shows that a refused reply's numbers are not taken over. The case for another
    // service does the same with the numbers of a successful draw.
    const Case cases[] = {
        {"refused", testsupport::okReply(kMoneyCharm, testsupport::contentOf(charmReply(
                                                           kDraw, MoneyCharmEnum_MoneyCharmResulttType_MAXTIMES, 9, 1, 1,
                                                           "今日次数已用完"))),
         {"今日次数已用完"}},
        {"unreadable", unreadable(kMoneyCharm), {}},
        {"another service", otherCommand(charmReply(kDraw, kSuccess, 2, 6000, 40)), {}},
        {"a server error", serverError(kMoneyCharm), {"网络繁忙，请稍后重试"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MoneyCharmScene* screen = showTree();
        ASSERT_NE(nullptr, screen);
        replyWithBytes(kMoneyCharm, c.bytes);
        tap(shakeButton(screen));
        // Each kind of failure has to clear the flag too; while it is set, presses send nothing,
        // so a flag left standing would make the button dead.
        ASSERT_TRUE(m_engine.stepTimelessFramesUntil([&] { return !screen->isShakeInFlight(); }));
        m_engine.stepFrame();
        EXPECT_FALSE(shaking(screen));
        EXPECT_EQ(c.toasts, toasts(screen));
        EXPECT_EQ((std::vector<std::string>{"每次可获得5000铜钱", "1/10", "20", "12万", "42亿"}), labels(screen));
        m_engine.stepSeconds(3.0);
    }
}

TEST_F(MoneyCharmSceneTest, TheGuidesStepsOnTheTree)
{
    struct Case {
        int step;
        bool bubble;
        bool mask;
        int typeAfter;
        int stepAfter;
    };
    // Step 3 shows the bubble and waits. Step 4 puts up the mask and moves on to 5. Step 5 shows
    // neither and ends guide 2, after which the next pending guide starts at step 0.
    const Case cases[] = {
        {3, true, false, 2, 3},
        {4, false, true, 2, 5},
        {5, false, false, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        showGameFrame();
        ScenesManager::shareManage()->removeAllSubLayer();
        player().guideType = 2;
        player().guideStep = c.step;
        // The first slot holds -1 and the second 6, so ending the guide has to pass over the -1
        // and pick 6.
        player().pendingGuideTypes[0] = -1;
        player().pendingGuideTypes[1] = 6;
        // The guide fields must be set before this call, because the screen acts on them as it
        // opens. No index is decoded here, since nothing below reads the tree's numbers.
        ScenesManager::shareManage()->showMoneyCharmScene();
        MoneyCharmScene* screen = waitForContent<MoneyCharmScene>();
        ASSERT_NE(nullptr, screen);
        m_engine.stepFrame();
        EXPECT_EQ(c.bubble, newestOnRunningScene<TipsGuide>() != nullptr);
        const engine::Node* mask = ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag);
        EXPECT_EQ(c.mask, mask != nullptr);
        EXPECT_EQ(c.typeAfter, player().guideType);
        EXPECT_EQ(c.stepAfter, player().guideStep);
        EXPECT_TRUE(screen->isTouchEnabled());
        ScenesManager::shareManage()->removeAllSubLayer();
        // Leaves no guide active or pending, so the next pass starts from just the values it sets.
        player().guideType = -1;
        player().pendingGuideTypes[1] = -1;
    }
}

TEST_F(MoneyCharmSceneTest, RefreshOnlySoundsAndReturnOpensTheMeal)
{
    MoneyCharmScene* screen = showTree();
    ASSERT_NE(nullptr, screen);
    engine::Menu* items = nullptr;
    for (engine::Node* child : screen->getChildren()) {
        if (auto* menu = dynamic_cast<engine::Menu*>(child)) items = menu;
    }
    ASSERT_NE(nullptr, items);
    // The items are told apart only by their order, refresh first and return last, so the count is
    // checked before either is used.
    ASSERT_EQ(2u, items->getChildren().size());
    engine::Node* refresh = items->getChildren().front();
    engine::Node* back = items->getChildren().back();
    EXPECT_EQ(1u, testsupport::effectsPlayedWhile([&] { tap(refresh); }));
    EXPECT_EQ(screen, mainSceneContent<MoneyCharmScene>());
    const unsigned int sounds = testsupport::effectsPlayedWhile([&] { tap(back); });
    EXPECT_EQ(1u, sounds);
    EXPECT_NE(nullptr, waitForContent<ActivityScene>());
    // Counts requests to any service, so neither the refresh nor the return may have asked the
    // server for anything.
    EXPECT_EQ(0u, server().requestCount());
}

} // namespace moneycharmscenetest
} // namespace
