/*
 * Drives the enhance panel through its slider, its button and its press handler on the loopback
 * server, then checks the labels, the request sent and the toasts. A test opens the panel from a
 * decoded reply, and where it needs an answer it queues that reply before the press. The steps
 * live in the data holder, the coupon and the guide step in the player record. Panel and test
 * share both, so player fields are set before the panel opens and reads them.
 */
#include "scene_equipment/EnhanceFixture.h"

#include "AppShell/ToolsUtil.h"
#include "Data/EquipmentEnhance.h"
#include "Net/HttpHandleEvent.h"
#include "Scene/Equipment/EnhanceSubLayer.h"
#include "Scene/PlayerGuide/ActionGuide.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/base/Color.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"

#include "responseheader.pb.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class EnhanceSubLayerTest : public EnhanceFixture {
protected:
    // Null when the container did not come up or its panel is of another type, so callers assert
    // the result before they use it.
    EnhanceSubLayer* openPanel(const EquipmentEnhanceResponse& index)
    {
        return panel<EnhanceSubLayer>(openContainer(index));
    }

    // Matches the exact colour and needs a non-null label. Red and white are checked apart rather
    // than as opposites, so a cost drawn in some third colour fails the cost test whichever way
    // the case goes.
    static bool isRed(engine::Label* label)
    {
        const engine::Color3B& colour = label->getColor();
        return colour.r == 255 && colour.g == 0 && colour.b == 0;
    }
    static bool isWhite(engine::Label* label)
    {
        const engine::Color3B& colour = label->getColor();
        return colour.r == 255 && colour.g == 255 && colour.b == 255;
    }
};

// Of the five steps, step 0 is the base the gains are counted from and step 1 is the first one
// offered.
TEST_F(EnhanceSubLayerTest, EnteringShowsTheItemTheFirstStepAndTheSliderAtOne)
{
    player().coupon = 123456;
    EnhanceSubLayer* shown = openPanel(enhanceReply(5));
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ("Sword", labelText(shown, "m_Name"));
    EXPECT_EQ("+0", labelText(shown, "m_PrevLevel"));
    EXPECT_EQ("生命:", labelText(shown, "m_PrevNormalAttackTitle"));
    // The rows follow the titles, not the member names: the normal attack label holds the life of
    // 130 and the trick attack label the normal attack of 40.
    EXPECT_EQ("130", labelText(shown, "m_PrevNormalAttack"));
    EXPECT_EQ("物理攻击:", labelText(shown, "m_PrevTrickAttackTitle"));
    EXPECT_EQ("40", labelText(shown, "m_PrevTrickAttack"));
    EXPECT_EQ("+1", labelText(shown, "m_NextLevel"));
    EXPECT_EQ("160", labelText(shown, "m_NextNormalAttack")) << "130 + 130 - 100";
    // The gain is the difference to step 0, added to the item's own value: step 1 has attack 15
    // and step 0 has 10, so 40 + 15 - 10 = 45.
    EXPECT_EQ("45", labelText(shown, "m_NextTrickAttack"));
    EXPECT_EQ("1000", labelText(shown, "m_Money"));
    EXPECT_EQ(ToolsUtil::convertNumberToUnit(123456), labelText(shown, "m_TotalCoupon"));
    EXPECT_NE("123456", labelText(shown, "m_TotalCoupon")) << "shown in units of ten thousand";
    engine::ControlSlider* slider = shown->getSlider();
    ASSERT_NE(nullptr, slider);
    EXPECT_EQ(shown, slider->getParent());
    EXPECT_FLOAT_EQ(1.0f, slider->getMinimumValue());
    // Step 0 is not on offer, so five steps leave the range 1 to 4.
    EXPECT_FLOAT_EQ(4.0f, slider->getMaximumValue());
    EXPECT_FLOAT_EQ(1.0f, slider->getValue());
    EXPECT_EQ(engine::Point(240, 193), slider->getPosition());
    EXPECT_EQ(1, shown->getEnhanceCount());
}

TEST_F(EnhanceSubLayerTest, TheSliderValueIsTruncatedIntoTheCountItsStepAndItsCost)
{
    EnhanceSubLayer* shown = openPanel(enhanceReply(5));
    ASSERT_NE(nullptr, shown);
    // 2.7 is cut to 2, where rounding would give 3. Step 2 has life 100 + 30 x 2 = 160 and costs
    // 1000 x 2.
    shown->getSlider()->setValue(2.7f);
    EXPECT_EQ(2, shown->getEnhanceCount());
    EXPECT_EQ("+2", labelText(shown, "m_NextLevel"));
    EXPECT_EQ("190", labelText(shown, "m_NextNormalAttack")) << "130 + 160 - 100";
    EXPECT_EQ("130", labelText(shown, "m_PrevNormalAttack"));
    EXPECT_EQ("2000", labelText(shown, "m_Money"));

    // The value is held at the maximum of 4, so the count cannot run past the last step.
    shown->getSlider()->setValue(9.0f);
    EXPECT_EQ(4, shown->getEnhanceCount()) << "the right end";
    EXPECT_EQ("+4", labelText(shown, "m_NextLevel"));

    // The answer is a refusal, which leaves the five steps in place. The count falling back to 1
    // below therefore comes from the reply itself and not from a new list.
    replyWith(kEnhance, enhanceReply(5, 1000, EquipmentEnhanceEnum_ResulttType_EnhanceFail_NotEnoughMoney));
    pressAndAwaitReply([&] { shown->onEnhancePressed(nullptr, 0); });
    const EquipmentEnhanceRequest sent = lastRequest<EquipmentEnhanceRequest>(kEnhance);
    EXPECT_EQ(EquipmentEnhanceEnum_RequestType_Enhance, sent.requesttype());
    EXPECT_EQ("e1", sent.equipmentid());
    EXPECT_EQ(4, sent.enhancecount());
    EXPECT_TRUE(lastHeader(kEnhance).needuerinfo());
    EXPECT_EQ(1, shown->getEnhanceCount()) << "each decoded reply starts again at 1";
}

TEST_F(EnhanceSubLayerTest, TheCostIsRedOnlyWhenTheCouponIsBelowIt)
{
    struct Case {
        std::int64_t coupon;
        bool red;
    };
    // The cost is 2500 x 2 = 5000, so the cases lie one below it, exactly on it and far above it.
    // The last coupon, 2^31 + 7, does not fit 32 signed bits: cut to that width it would turn
    // negative and colour the cost red.
    for (const Case& c : {Case{4999, true}, Case{5000, false}, Case{(std::int64_t{1} << 31) + 7, false}}) {
        SCOPED_TRACE(c.coupon);
        player().coupon = c.coupon;
        EnhanceSubLayer* shown = openPanel(enhanceReply(4, 2500));
        ASSERT_NE(nullptr, shown);
        shown->getSlider()->setValue(2.0f);
        engine::Label* cost = member<engine::Label>(shown, "m_Money");
        ASSERT_NE(nullptr, cost);
        EXPECT_EQ("5000", cost->getString());
        EXPECT_EQ(c.red, isRed(cost));
        EXPECT_EQ(!c.red, isWhite(cost));
    }
}

// With a single step there is no step 1 to show, so the panel shows step 0 as the next one: life
// 130 + 100 - 100 = 130 at a cost of 0. The count is still 1, and that is what the request
// carries.
TEST_F(EnhanceSubLayerTest, OneStepRepeatsItselfAndNoStepSendsNothing)
{
    EnhanceSubLayer* single = openPanel(enhanceReply(1));
    ASSERT_NE(nullptr, single);
    EXPECT_EQ("+0", labelText(single, "m_NextLevel"));
    EXPECT_EQ("130", labelText(single, "m_NextNormalAttack"));
    EXPECT_EQ("0", labelText(single, "m_Money"));
    single->getSlider()->setValue(3.0f);
    EXPECT_EQ(1, single->getEnhanceCount());
    EXPECT_EQ("+0", labelText(single, "m_NextLevel"));
    replyWith(kEnhance, enhanceReply(1));
    pressAndAwaitReply([&] { single->onEnhancePressed(nullptr, 0); });
    EXPECT_EQ(1, lastRequest<EquipmentEnhanceRequest>(kEnhance).enhancecount());

    // The holder outlives the first panel, so its one step is dropped before an item without steps
    // is opened.
    data().cleanEquipmentEnhanceList();
    EquipmentEnhanceResponse none = enhanceReply(0);
    EnhanceSubLayer* empty = openPanel(none);
    ASSERT_NE(nullptr, empty);
    engine::ControlButton* enhance = member<engine::ControlButton>(empty, "m_Enhance");
    ASSERT_NE(nullptr, enhance);
    EXPECT_FALSE(enhance->isEnabled());
    EXPECT_FALSE(labelShown(empty, "m_NextNormalAttack"));
    EXPECT_EQ("", labelText(empty, "m_Money"));
    EXPECT_EQ("130", labelText(empty, "m_PrevNormalAttack"));
    const std::size_t before = server().requestCount();
    // The tap tries the disabled button and the direct call goes round it, so the handler itself
    // has to refuse when there are no steps. The frames that follow give a wrongly sent request
    // time to reach the server before the count is compared.
    tap(enhance);
    empty->onEnhancePressed(nullptr, 0);
    m_engine.stepFrames(3);
    EXPECT_EQ(before, server().requestCount());
    EXPECT_FALSE(loadingShown());
}

TEST_F(EnhanceSubLayerTest, ASuccessPlaysTheEffectQueuesTheTipAndRefreshesFromTheNewSteps)
{
    EnhanceSubLayer* shown = openPanel(enhanceReply(5));
    ASSERT_NE(nullptr, shown);
    shown->getSlider()->setValue(3.0f);
    // Three new steps against the five shown, so a refreshed slider is told from a stale one by
    // its maximum: 2 instead of 4.
    EquipmentEnhanceResponse enhanced = enhanceReply(3);
    enhanced.mutable_equipmentbuf()->set_name("Sword +3");
    enhanced.set_result("Enhanced!");
    replyWith(kEnhance, enhanced);
    tap(member<engine::Node>(shown, "m_Enhance"));
    EXPECT_TRUE(loadingShown());
    // Waits for the toast rather than for the overlay to go, because the tip passes through a
    // queue and need not appear in the same frame as the reply.
    ASSERT_TRUE(stepUntil([&] { return !toasts().empty(); }));
    EXPECT_FLOAT_EQ(1.0f, HttpHandleEvent::shareManage()->getInterval()) << "the enhance marker holds the next tip";
    EXPECT_EQ(std::vector<std::string>{"Enhanced!"}, toasts());
    EXPECT_EQ("Sword +3", labelText(shown, "m_Name"));
    EXPECT_FLOAT_EQ(2.0f, shown->getSlider()->getMaximumValue());
    EXPECT_FLOAT_EQ(1.0f, shown->getSlider()->getValue());
    EXPECT_EQ(1, shown->getEnhanceCount());
    engine::Node* effect = shown->getChildByTag(EnhanceSubLayer::kEffectTag);
    ASSERT_NE(nullptr, effect);
    engine::Node* picture = member<engine::Node>(shown, "m_Image");
    EXPECT_EQ(picture->getPosition(), effect->getPosition());
    EXPECT_EQ(picture->getAnchorPoint(), effect->getAnchorPoint());

    // A second success replaces the effect rather than stacking one more.
    pressAndAwaitReply([&] { shown->onEnhancePressed(nullptr, 0); });
    // Counts the children because a lookup by tag returns a single node and would not reveal a
    // second effect.
    int effects = 0;
    for (engine::Node* child : shown->getChildren()) effects += child->getTag() == EnhanceSubLayer::kEffectTag;
    EXPECT_EQ(1, effects);
}

TEST_F(EnhanceSubLayerTest, ARefusalKeepsTheStepsAndToastsItsTextWithoutAnEffect)
{
    EnhanceSubLayer* shown = openPanel(enhanceReply(5));
    ASSERT_NE(nullptr, shown);
    // The refusal carries two steps of its own. Had they been taken over, the list size would be 2
    // and the slider's maximum 1.
    EquipmentEnhanceResponse refused = enhanceReply(2, 1000, EquipmentEnhanceEnum_ResulttType_EnhanceFail_NotEnoughMoney);
    refused.set_result("Not enough silver");
    replyWith(kEnhance, refused);
    pressAndAwaitReply([&] { shown->onEnhancePressed(nullptr, 0); });
    EXPECT_EQ(std::vector<std::string>{"Not enough silver"}, toasts());
    EXPECT_EQ(nullptr, shown->getChildByTag(EnhanceSubLayer::kEffectTag));
    EXPECT_EQ(5, data().getEquipmentEnhanceListSize());
    EXPECT_FLOAT_EQ(4.0f, shown->getSlider()->getMaximumValue());

    // A reply of another command only takes the overlay away.
    clearToasts();
    // The bytes answer the enhance request but name the hero command. The toasts were cleared
    // first, so an empty list afterwards shows that this reply's text was not toasted.
    replyWithBytes(kEnhance, testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(refused)));
    pressAndAwaitReply([&] { shown->onEnhancePressed(nullptr, 0); });
    EXPECT_TRUE(toasts().empty());
}

TEST_F(EnhanceSubLayerTest, TheGuideMasksTheSynthesisTabAtStepsThreeAndThirteenOnly)
{
    struct Case {
        int step;
        bool mask;
        int stepAfter;
    };
    // Showing the mask also moves the guide on by one, 3 to 4 and 13 to 14, while step 5 stays as
    // it is. Step 5 runs last, so it also shows that the mask of the case before is gone.
    for (const Case& c : {Case{3, true, 4}, Case{13, true, 14}, Case{5, false, 5}}) {
        SCOPED_TRACE(c.step);
        player().guideType = 10;
        player().guideStep = c.step;
        EquipmentEnhanceLayer* container = openContainer(enhanceReply(3));
        ASSERT_NE(nullptr, container);
        EnhanceSubLayer* shown = panel<EnhanceSubLayer>(container);
        ASSERT_NE(nullptr, shown);
        EXPECT_TRUE(shown->isTouchEnabled());
        EXPECT_EQ(c.stepAfter, player().guideStep);
        auto* mask = dynamic_cast<ActionGuide*>(
            ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag));
        ASSERT_EQ(c.mask, mask != nullptr);
        if (mask) {
            // The mask must leave the tab's centre open, or the player could not make the press
            // the guide is asking for.
            EXPECT_FALSE(mask->getMask().claimsTouchAt(centreOf(member<engine::Node>(container, "m_SynthetizeButton"))));
        }
    }
}

} // namespace
