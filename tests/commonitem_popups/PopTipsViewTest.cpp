/*
 * Drives PopTipsView through its static show calls and the engine's clock, then reads the nodes it
 * leaves in the scene graph. The show calls hand back no view, so the tests find a tip again among
 * the children of its parent, or of the running scene when the parent is null. A tip removes
 * itself when its time is up, so pointers to it and its labels hold good only until then. Counting
 * floats also share one static busy flag, which outlives a single view and decides whether the
 * next counting float is shown.
 */
#include "support/ChildrenOf.h"
#include "support/ScreenFixture.h"

#include "Scene/CommonItem/PopTipsView.h"

#include "engine/scene/Scene.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using engine::Point;

namespace {

class PopTipsViewTest : public testsupport::ScreenFixture {
protected:
    // A fresh running scene in place of the fixture's.
    engine::Scene* run() { return m_engine.runScene(engine::Scene::create()); }
    static std::vector<PopTipsView*> views(engine::Node* parent) { return testsupport::childrenOf<PopTipsView>(parent); }
};

// Style 1 gives a text label on a background, 2 the counting labels without a text label, 3 no
// background. The numbers on either side, 0 and 4, yield null instead of a view.
TEST_F(PopTipsViewTest, StylesDecideTheChildren)
{
    PopTipsView* boxed = PopTipsView::create(1);
    ASSERT_NE(nullptr, boxed);
    EXPECT_NE(nullptr, boxed->getBackground());
    EXPECT_EQ("Courier", boxed->getTextLabel()->getFontName());
    EXPECT_FLOAT_EQ(16.0f, boxed->getTextLabel()->getFontSize());
    PopTipsView* counting = PopTipsView::create(2);
    ASSERT_NE(nullptr, counting);
    EXPECT_EQ(nullptr, counting->getTextLabel());
    EXPECT_EQ(Point(1.0f, 0.5f), counting->getDifferenceLabel()->getAnchorPoint());
    PopTipsView* plain = PopTipsView::create(3);
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ(nullptr, plain->getBackground());
    EXPECT_EQ(nullptr, PopTipsView::create(0));
    EXPECT_EQ(nullptr, PopTipsView::create(4));

    // The background is sized from the label after the text is set: 30 points wider and 50 higher
    // than the text. The label must be measured after setTextContent, since its content size
    // follows its string.
    boxed->setTextContent("背包已满，请先整理");
    const engine::Size text = boxed->getTextLabel()->getContentSize();
    EXPECT_EQ(engine::Size(text.width + 30, text.height + 50), boxed->getBackground()->getPreferredSize());
}

// The toast starts at y 210 and ends at 260 one second later. At a constant speed it would be at
// 235 after half a second, so a greater height there shows the easing.
TEST_F(PopTipsViewTest, AToastRisesFiftyPointsInASecondThenGoes)
{
    engine::Scene* scene = run();
    engine::Node* screen = engine::Node::create();
    screen->setZOrder(4);
    scene->addChild(screen);
    PopTipsView::showPopMessage(screen, "领取成功");
    ASSERT_EQ(1u, views(screen).size());
    PopTipsView* toast = views(screen)[0];
    // The order is 30 above the parent's own, here 4 + 30. A toast over the scene itself, whose
    // order is left at its default, gets 30.
    EXPECT_EQ(34, toast->getZOrder());
    EXPECT_EQ("领取成功", toast->getTextLabel()->getString());
    EXPECT_EQ(Point(240, 210), toast->getPosition());

    m_engine.stepSeconds(0.5);
    // Eased out: more than half the way after half the time.
    EXPECT_GT(toast->getPosition().y, 235.0f);
    EXPECT_LT(toast->getPosition().y, 260.0f);
    // A second toast does not replace or wait for the first. Sent at 0.5 s, it is alone at 1.0 s,
    // when the first has had its full second, and gone at 1.5 s.
    PopTipsView::showPopMessage(screen, "second");
    m_engine.stepSeconds(0.5);
    std::vector<PopTipsView*> shown = views(screen);
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ("second", shown[0]->getTextLabel()->getString());
    m_engine.stepSeconds(0.5);
    EXPECT_TRUE(views(screen).empty());
}

TEST_F(PopTipsViewTest, AToastWithoutTextOrPlaceShowsNothing)
{
    // Nothing is read back from this call: it has to return without a scene given, and run() then
    // puts a new scene in place.
    PopTipsView::showPopMessage(nullptr, "no scene yet");
    engine::Scene* scene = run();
    PopTipsView::showPopMessage(nullptr, nullptr);
    EXPECT_TRUE(views(scene).empty());
    PopTipsView::showPopMessage(nullptr, "over the scene");
    EXPECT_EQ(1u, views(scene).size());
    EXPECT_EQ(30, views(scene)[0]->getZOrder());
}

// The one-value form writes a sign even for zero, so 0 reads +0. It rises from 310 to 360 in a
// second, and at 0.9 s a steady climb would stand at exactly 355, so the bound above that again
// checks the easing. Each case ends with the scene empty, which keeps back() on the view just
// made.
TEST_F(PopTipsViewTest, TheSimpleFloatShowsTheSignedChangeInGreen)
{
    engine::Scene* scene = run();
    const std::vector<std::pair<int, std::string>> cases = {{0, "战力：+0"}, {-5, "战力：-5"}, {1200, "战力：+1200"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        PopTipsView::showPowerChange(nullptr, c.first);
        PopTipsView* view = views(scene).back();
        EXPECT_EQ(c.second, view->getTextLabel()->getString());
        EXPECT_EQ(engine::Color3B(0, 255, 0), view->getTextLabel()->getColor());
        EXPECT_FLOAT_EQ(24.0f, view->getTextLabel()->getFontSize());
        EXPECT_EQ(0, view->getZOrder());
        EXPECT_EQ(Point(240, 310), view->getPosition());
        m_engine.stepSeconds(0.9);
        EXPECT_GT(view->getPosition().y, 355.0f);
        EXPECT_LT(view->getPosition().y, 360.0f);
        m_engine.stepSeconds(0.1);
        EXPECT_TRUE(views(scene).empty());
    }
}

// The float runs in stages: for the first second the difference moves up to the value and fades
// while the value stays at 100, then the count runs, then the result stays for half a second
// before the view goes.
TEST_F(PopTipsViewTest, TheCountingFloatCountsUpInThirtyTicksAndKeepsOthersOut)
{
    engine::Scene* scene = run();
    PopTipsView::showPowerChange(nullptr, 100, 400);
    ASSERT_EQ(1u, views(scene).size());
    PopTipsView* view = views(scene)[0];
    EXPECT_TRUE(PopTipsView::isBusy());
    EXPECT_EQ(Point(240, 360), view->getPosition());
    engine::BitmapLabel* value = view->getValueLabel();
    engine::BitmapLabel* difference = view->getDifferenceLabel();
    EXPECT_EQ("战力： 100", value->getString());
    EXPECT_EQ("+300", difference->getString());
    // The difference label is anchored at its right edge, so this x puts that edge at half the
    // value's width. It starts below the value and reaches the value's height after half a second.
    EXPECT_EQ(Point(value->getContentSize().width / 2, -25 - value->getContentSize().height), difference->getPosition());

    // While a counting float is busy another one is dropped, not queued: no second view appears,
    // now or later in this test.
    PopTipsView::showPowerChange(nullptr, 1, 2);
    EXPECT_EQ(1u, views(scene).size());

    m_engine.stepSeconds(0.5);
    EXPECT_NEAR(value->getPosition().y, difference->getPosition().y, 0.01f);
    m_engine.stepSeconds(0.5);
    EXPECT_EQ(0, difference->getOpacity());
    EXPECT_EQ("战力： 100", value->getString());
    // A rise of 300 over thirty ticks is about 10 a tick, so fifteen frames leave the count
    // between its ends.
    m_engine.stepFrames(15);
    EXPECT_GT(view->getShownValue(), 100.0f);
    EXPECT_LT(view->getShownValue(), 400.0f);
    // This makes 31 frames since the count began, one more than its thirty ticks. The flag stays
    // set during the final half second, until the view is removed.
    m_engine.stepFrames(16);
    EXPECT_EQ("战力： 400", value->getString());
    EXPECT_TRUE(PopTipsView::isBusy());
    m_engine.stepSeconds(0.5);
    EXPECT_TRUE(views(scene).empty());
    EXPECT_FALSE(PopTipsView::isBusy());
}

// Above 16777216 a float holds only even whole numbers, so 16777217 would read 16777216 and
// 16777219 would read 16777220. The difference taken from those would be +4 instead of +2, so the
// texts have to come from the integers.
TEST_F(PopTipsViewTest, TheCountingFloatShowsBothEndsExactlyBeyondAFloatsPrecision)
{
    engine::Scene* scene = run();
    PopTipsView::showPowerChange(nullptr, 16777217, 16777219);
    PopTipsView* view = views(scene).back();
    EXPECT_EQ("战力： 16777217", view->getValueLabel()->getString());
    EXPECT_EQ("+2", view->getDifferenceLabel()->getString());
    // A step under half a float's unit at this size would never move the count on.
    m_engine.stepSeconds(1.0);
    m_engine.stepFrames(31);
    EXPECT_EQ("战力： 16777219", view->getValueLabel()->getString());
    m_engine.stepSeconds(0.5);
    EXPECT_TRUE(views(scene).empty());
    EXPECT_FALSE(PopTipsView::isBusy());
}

TEST_F(PopTipsViewTest, TheSimpleFloatShowsAChangeBeyondThirtyTwoBits)
{
    engine::Scene* scene = run();
    // The value is 2 to the power 32 less 1; squeezed into a signed 32-bit integer it would show
    // as -1.
    PopTipsView::showPowerChange(nullptr, std::int64_t{4294967295});
    EXPECT_EQ("战力：+4294967295", views(scene).back()->getTextLabel()->getString());
}

// With nothing to count up, the first tick after the opening second sets the end value. The
// difference carries its own minus for a fall and no sign for zero, unlike the +0 of the simple
// float. Each case waits until its view is gone, because a busy flag still set would drop the next
// one.
TEST_F(PopTipsViewTest, AFallOrNoChangeEndsTheCountOnTheFirstTick)
{
    engine::Scene* scene = run();
    const std::vector<std::tuple<int, int, std::string>> cases = {{500, 380, "-120"}, {250, 250, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::get<2>(c));
        PopTipsView::showPowerChange(nullptr, std::get<0>(c), std::get<1>(c));
        PopTipsView* view = views(scene).back();
        EXPECT_EQ(std::get<2>(c), view->getDifferenceLabel()->getString());
        m_engine.stepSeconds(1.0);
        m_engine.stepFrame();
        EXPECT_EQ("战力： " + std::to_string(std::get<1>(c)), view->getValueLabel()->getString());
        m_engine.stepSeconds(0.5);
        m_engine.stepFrame();
        EXPECT_TRUE(views(scene).empty());
    }
}

// The flag belongs to the class, not to one view. The toast ends after a second while the first
// count is still running, and that end clears the flag, so a second counting float joins the first
// and two views are found.
TEST_F(PopTipsViewTest, TheBusyFlagClearsWithAnyEndAndWithAReplacedScene)
{
    engine::Scene* scene = run();
    PopTipsView::showPowerChange(nullptr, 10, 20);
    PopTipsView::showPopMessage(nullptr, "toast");
    m_engine.stepSeconds(1.1);
    EXPECT_FALSE(PopTipsView::isBusy());
    PopTipsView::showPowerChange(nullptr, 20, 30);
    EXPECT_EQ(2u, views(scene).size());

    // The screen goes before the count ends: the next counting float still shows.
    engine::Scene* next = run();
    // The replaced scene takes both counting floats with it. One frame later the flag has to be
    // clear, or the call below would be dropped.
    m_engine.stepFrame();
    EXPECT_FALSE(PopTipsView::isBusy());
    PopTipsView::showPowerChange(nullptr, 30, 40);
    EXPECT_EQ(1u, views(next).size());
}

} // namespace
