/*
 * Taps the recharge and consume icons of the top bar and checks that the matching activity screen
 * opens only when the server accepts the index request. One table of cases feeds a single loop: a
 * bar is built with the icon, a raw reply is set, the icon is tapped, and then the request,
 * screen, toasts and loading state are compared. The selected type lives outside the bar and
 * outlasts it, and the navigator's content carries over too, so the loop resets both between
 * cases.
 */
#include "ChargeActivityFixture.h"

#include "support/LogCapture.h"

#include "Data/ActivityMenu.h"
#include "Data/HeaderData.h"
#include "Scene/ChargeActivity/ChargeActivityScene.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/ConsumeActivity/ConsumeActivityScene.h"

#include <gtest/gtest.h>

namespace {

class TopMenuActivitiesTest : public ChargeActivityFixture {
protected:
    // These values are not owned by a bar, so they are reset here to keep a selection or scroll
    // position left by an earlier test from affecting this one.
    TopMenuActivitiesTest()
    {
        topMenuType = -1;
        topMenuContentOffsetX = 0;
    }
    // A bar at its hosts' place listing the team dungeons and the one activity type.
    TopMenuView* showBarWith(int type)
    {
        std::vector<ActivityMenu>& menus = header().activityMenus;
        menus.clear();
        // The order matters: the type under test comes second, and tapIcon() relies on finding it
        // at index 1.
        for (int entry : {TopMenuView::kTeamDungeonType, type}) {
            ActivityMenu menu;
            menu.type = entry;
            menus.push_back(menu);
        }
        TopMenuView* bar = show(TopMenuView::create());
        bar->setPosition(engine::Point(0, 580));
        return bar;
    }
    // Returns nothing because ASSERT_NE needs a void function. A missing cell ends this helper
    // only, and the test that called it runs on.
    static void tapIcon(TopMenuView* bar)
    {
        CUITableViewCell* cell = bar->getIconTable()->cellAtIndex(1);
        ASSERT_NE(nullptr, cell);
        // The touch needs world coordinates, so a point inside the cell is converted; this keeps
        // the tap right wherever the bar or its table stands.
        testsupport::TouchInjector::tap(cell->convertToWorldSpace(engine::Point(50, 50)));
    }
};

// Each activity is tried with an accepted index, a refusal, and a good index sent under another
// command. The last must neither open the screen nor raise a toast, yet loading still has to end.
TEST_F(TopMenuActivitiesTest, TheRechargeAndConsumeIconsAskForTheirIndexAndOpenOnlyOnAnAcceptedOne)
{
    struct Case {
        const char* name;
        int type;
        std::string bytes;
        bool opens;
        std::vector<std::string> toasts;
    };
    const auto rechargeBytes = [](const RechargeActivityResponse& reply) {
        return testsupport::okReply(kRecharge, testsupport::contentOf(reply));
    };
    const auto consumeBytes = [](const ConsumeActivityResponse& reply) {
        return testsupport::okReply(kConsume, testsupport::contentOf(reply));
    };
    const auto rechargeRefused = rechargeReply(RechargeActivityEnum_RechargeActivityRequestType_INDEX, "活动未开启");
    const auto consumeRefused = consumeReply(ConsumeActivityEnum_ConsumeActivityRequestType_INDEX, "活动未开启");
    const Case cases[] = {
        {"recharge given", TopMenuView::kRechargeType, rechargeBytes(rechargeIndex({{100}})), true, {}},
        {"recharge refused", TopMenuView::kRechargeType, rechargeBytes(rechargeRefused), false, {"活动未开启"}},
        {"recharge, another command", TopMenuView::kRechargeType, otherCommand(rechargeIndex({{100}})), false, {}},
        {"consume given", TopMenuView::kConsumeType, consumeBytes(consumeIndex({{100}})), true, {}},
        {"consume refused", TopMenuView::kConsumeType, consumeBytes(consumeRefused), false, {"活动未开启"}},
        {"consume, another command", TopMenuView::kConsumeType, otherCommand(consumeIndex({{100}})), false, {}},
    };
    showGameFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the type expected after the tap can only have been set by
        // that tap.
        topMenuType = -1;
        const bool isRecharge = c.type == TopMenuView::kRechargeType;
        const int command = isRecharge ? kRecharge : kConsume;
        TopMenuView* bar = showBarWith(c.type);
        replyWithBytes(command, c.bytes);
        // Created anew before the tap, so that an error line from an earlier case cannot satisfy
        // the check at the end.
        testsupport::LogCapture log;
        const std::size_t before = requestsOf(command);
        tapIcon(bar);
        EXPECT_EQ(c.type, topMenuType);
        EXPECT_TRUE(loadingShown());
        if (isRecharge) {
            const RechargeActivityRequest sent = requestOf<RechargeActivityRequest>(command, before);
            EXPECT_EQ(RechargeActivityEnum_RechargeActivityRequestType_INDEX, sent.request());
            // Presence is checked apart from the value, because a field that was never set reads
            // as 0 too.
            EXPECT_TRUE(sent.has_giftid());
            EXPECT_EQ(0, sent.giftid());
        } else {
            const ConsumeActivityRequest sent = requestOf<ConsumeActivityRequest>(command, before);
            EXPECT_EQ(ConsumeActivityEnum_ConsumeActivityRequestType_INDEX, sent.request());
            EXPECT_TRUE(sent.has_consumeindex());
            EXPECT_EQ(0, sent.consumeindex());
        }
        ASSERT_TRUE(stepUntilRepliesHandled());
        m_engine.stepFrame();
        m_engine.stepFrame();
        const bool opened = isRecharge ? mainSceneContent<ChargeActivityScene>() != nullptr
                                       : mainSceneContent<ConsumeActivityScene>() != nullptr;
        EXPECT_EQ(c.opens, opened);
        EXPECT_FALSE(loadingShown());
        EXPECT_EQ(c.toasts, sceneToasts());
        if (!isRecharge && !c.toasts.empty()) {
            EXPECT_TRUE(log.mentioned("Error : 活动未开启"));
        }
        // The next case must start without an opened screen and compares its toasts exactly, so
        // the content is replaced, the sub layers are removed and time is allowed to pass.
        navigator()->replaceMainSceneLayer(engine::Layer::create());
        navigator()->removeAllSubLayer();
        m_engine.stepSeconds(3.0);
    }
}

} // namespace
