#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Scene/UI/CUIScrollView.h"
#include "Scene/UI/CUIScrollViewDelegate.h"
#include "engine/actions/MoveTo.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scissor.h"
#include "support/EngineHarness.h"
#include "support/RecordingRenderer.h"
#include "support/TouchInjector.h"

using engine::Point;
using engine::Size;
using testsupport::TouchInjector;

namespace {

class CountingDelegate : public CUIScrollViewDelegate {
public:
    void scrollViewDidScroll(CUIScrollView* view) override
    {
        ++scrolls;
        lowest = std::min(lowest, view->getContentOffset().y);
    }
    void scrollViewDidZoom(CUIScrollView*) override { ++zooms; }

    int scrolls = 0;
    int zooms = 0;
    float lowest = 0.0f;
};

// A vertical 200 x 300 view at (100, 100) over 200 x 2000 points of content, scrolled to the
// middle, on a running scene.
class CUIScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene = engine::Scene::create();
        view = CUIScrollView::create(Size(200, 300));
        view->setDirection(kCUIScrollViewDirectionVertical);
        view->setContentSize(Size(200, 2000));
        view->setPosition(Point(100, 100));
        view->setDelegate(&delegate);
        scene->addChild(view);
        harness.runScene(scene);
        view->setContentOffset(Point(0, -1000), false);
        delegate.scrolls = 0;
    }

    float offsetY() const { return view->getContentOffset().y; }

    // Presses at (200, 250), moves by the given steps (each relative to the last point).
    Point drag(const std::vector<Point>& steps)
    {
        Point at(200, 250);
        TouchInjector::press(at);
        for (const Point& step : steps) {
            at = at + step;
            TouchInjector::move(at);
        }
        return at;
    }

    testsupport::EngineHarness harness;
    CountingDelegate delegate;
    engine::Scene* scene = nullptr;
    CUIScrollView* view = nullptr;
};

TEST_F(CUIScrollViewTest, TheDragThresholdIsAPhysicalDistanceAndTheFirstMovePastItIsSwallowed)
{
    struct Case {
        float dpi;
        float firstMove;
        bool arms;
    };
    // 7/160 inch: 7 points at 160 dpi, 14 points at 320 dpi (scale 1 in the harness).
    const Case cases[] = {{160, 6.9f, false}, {160, 7.5f, true}, {320, 13.0f, false}, {320, 14.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstMove);
        engine::Director::instance().getOpenGLView()->setDpi(c.dpi);
        view->setContentOffset(Point(0, -1000), false);
        const Point at = drag({Point(30, c.firstMove)});
        EXPECT_EQ(view->isTouchMoved(), c.arms);
        EXPECT_FLOAT_EQ(offsetY(), -1000);
        TouchInjector::move(at + Point(0, 10));
        // Once armed, the content follows the finger one to one from where the threshold was met.
        EXPECT_FLOAT_EQ(offsetY(), c.arms ? -990 : -1000);
        TouchInjector::cancel(at);
    }
}

TEST_F(CUIScrollViewTest, HorizontalMovementOnAVerticalViewNeitherArmsNorMoves)
{
    const Point at = drag({Point(40, 0), Point(40, 3)});
    EXPECT_FALSE(view->isTouchMoved());
    TouchInjector::move(at + Point(0, 8));
    TouchInjector::move(at + Point(10, 20));
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);
    EXPECT_FLOAT_EQ(offsetY(), -988);
    TouchInjector::release(at + Point(10, 20));
}

TEST_F(CUIScrollViewTest, MomentumKeepsNinetyFivePercentPerFrameAndStopsAtOnePoint)
{
    const Point at = drag({Point(0, -10), Point(0, -20)});
    ASSERT_FLOAT_EQ(offsetY(), -1020);
    TouchInjector::release(at);
    float step = -20.0f;
    float expected = -1020.0f;
    int frames = 0;
    while (std::fabs(step) > 1.0f) {
        harness.stepFrame();
        expected += step;
        step *= 0.95f;
        ++frames;
        ASSERT_NEAR(offsetY(), expected, 1e-2) << "frame " << frames;
    }
    EXPECT_EQ(frames, 59);
    harness.stepFrames(10);
    EXPECT_NEAR(offsetY(), expected, 1e-2);
    // Two drag moves (the swallowed one reports an unchanged offset) and one per momentum frame.
    EXPECT_EQ(delegate.scrolls, 61);
}

TEST_F(CUIScrollViewTest, MomentumStopsAtTheFifthOfTheViewPastAnEndAndSpringsBack)
{
    view->setContentOffset(Point(0, -1650), false);
    const Point at = drag({Point(0, -10), Point(0, -40)});
    ASSERT_FLOAT_EQ(offsetY(), -1690);
    TouchInjector::release(at);
    // Minimum offset -1700, minimum inset -1760: the frame that reaches the inset is the last.
    float position = -1690.0f;
    float step = -40.0f;
    do {
        position += step;
        step *= 0.95f;
    } while (position > -1760.0f);
    harness.stepSeconds(0.5);
    EXPECT_NEAR(delegate.lowest, position, 1e-2);
    EXPECT_FLOAT_EQ(offsetY(), -1700);
}

TEST_F(CUIScrollViewTest, ReleasedContentRestsInsideItsRange)
{
    struct Case {
        CUIScrollViewDirection direction;
        Size content;
        Point dragBy;
        Point rest;
    };
    const Case cases[] = {
        // Shorter than the view: the top edge rests at the top of the view.
        {kCUIScrollViewDirectionVertical, Size(200, 100), Point(0, -30), Point(0, 200)},
        // Narrower than the view: the left edge rests at the left of the view.
        {kCUIScrollViewDirectionHorizontal, Size(50, 300), Point(30, 0), Point(0, 0)},
        // Pulled past the top end of tall content: back to the maximum offset.
        {kCUIScrollViewDirectionVertical, Size(200, 2000), Point(0, 40), Point(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest.y);
        view->setDirection(c.direction);
        view->setContentSize(c.content);
        view->setContentOffset(Point(0, 0), false);
        const Point at = drag({c.dragBy * 0.5f, c.dragBy * 0.5f, c.dragBy * 0.5f});
        TouchInjector::release(at);
        harness.stepSeconds(1.0);
        EXPECT_FLOAT_EQ(view->getContentOffset().x, c.rest.x);
        EXPECT_FLOAT_EQ(view->getContentOffset().y, c.rest.y);
    }
}

TEST_F(CUIScrollViewTest, WithoutDecelerationAReleaseOnlySpringsBack)
{
    view->setDeaccelerateScrolling(false);
    Point at = drag({Point(0, -10), Point(0, -30)});
    TouchInjector::release(at);
    harness.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(offsetY(), -1030);

    view->setContentOffset(Point(0, -20), false);
    at = drag({Point(0, 10), Point(0, 40)});
    TouchInjector::release(at);
    EXPECT_FLOAT_EQ(offsetY(), 20);
    harness.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(offsetY(), 0);
}

TEST_F(CUIScrollViewTest, DraggingOutsideTheViewFreezesTheContentAndResumesWithoutAJump)
{
    const Point at = drag({Point(0, -10), Point(0, -20)});
    ASSERT_FLOAT_EQ(offsetY(), -1020);
    TouchInjector::move(Point(200, 50));
    EXPECT_FLOAT_EQ(offsetY(), -1020);
    TouchInjector::move(Point(200, 120));
    EXPECT_FLOAT_EQ(offsetY(), -1020 + 70);
    TouchInjector::release(at);
}

TEST_F(CUIScrollViewTest, TracksAtMostThreeTouchesAndOnlyThoseInsideTheView)
{
    EXPECT_EQ(view->getChildrenCount(), 1u);
    TouchInjector::press(Point(50, 250), 7);
    EXPECT_FALSE(view->isDragging());
    TouchInjector::press(Point(150, 150), 0);
    EXPECT_TRUE(view->isDragging());
    TouchInjector::press(Point(160, 160), 1);
    // Two touches: a pinch, not a drag; moving them zooms (the scale stays 1.0) and reports.
    EXPECT_FALSE(view->isDragging());
    TouchInjector::move(Point(170, 170), 1);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.0f);
    EXPECT_EQ(delegate.zooms, 1);
    TouchInjector::press(Point(180, 180), 2);
    TouchInjector::press(Point(190, 190), 3);
    // The third touch is only tracked; the fourth is not claimed and moves reach nothing.
    TouchInjector::move(Point(210, 210), 1);
    EXPECT_EQ(delegate.zooms, 1);
    for (int id : {0, 1, 2, 3}) TouchInjector::release(Point(150, 150), id);
    TouchInjector::release(Point(50, 250), 7);
    EXPECT_FALSE(view->isDragging());
    const Point at = drag({Point(0, -10), Point(0, -10)});
    EXPECT_FLOAT_EQ(offsetY(), -1010);
    TouchInjector::release(at);
}

TEST_F(CUIScrollViewTest, AnAnimatedOffsetReportsEveryFrameAndOnceAtItsEnd)
{
    view->setContentOffset(Point(0, -500), true);
    harness.stepFrames(3);
    EXPECT_EQ(delegate.scrolls, 3);
    harness.stepSeconds(0.2);
    EXPECT_FLOAT_EQ(offsetY(), -500);
    const int afterEnd = delegate.scrolls;
    harness.stepFrames(3);
    EXPECT_EQ(delegate.scrolls, afterEnd);

    // A drag during the move stops the per-frame reports; the move and its final report go on.
    view->setContentOffsetInDuration(Point(0, -800), 0.3f);
    harness.stepFrame();
    TouchInjector::press(Point(200, 250));
    delegate.scrolls = 0;
    harness.stepSeconds(0.5);
    EXPECT_EQ(delegate.scrolls, 1);
    EXPECT_FLOAT_EQ(offsetY(), -800);
    TouchInjector::release(Point(200, 250));
}

TEST_F(CUIScrollViewTest, SwitchingTouchesOffForgetsTheGesture)
{
    const Point at = drag({Point(0, -10), Point(0, -10)});
    ASSERT_TRUE(view->isTouchMoved());
    view->setTouchEnabled(false);
    EXPECT_FALSE(view->isTouchMoved());
    EXPECT_FALSE(view->isDragging());
    TouchInjector::release(at);
    harness.stepFrames(5);
    EXPECT_FLOAT_EQ(offsetY(), -1010);
}

TEST_F(CUIScrollViewTest, AViewHiddenItselfOrByItsParentClaimsNoTouchAndForgetsALiftedOne)
{
    // Hidden mid-drag: the lift starts no momentum and leaves nothing tracked.
    const Point at = drag({Point(0, -10), Point(0, -20)});
    view->setVisible(false);
    TouchInjector::release(at);
    view->setVisible(true);
    harness.stepFrames(3);
    EXPECT_FLOAT_EQ(offsetY(), -1020);
    const Point again = drag({Point(0, -10), Point(0, -10)});
    EXPECT_FLOAT_EQ(offsetY(), -1030);
    TouchInjector::release(again);
    harness.stepSeconds(1.0);

    const float rested = offsetY();
    scene->setVisible(false);
    const Point hidden = drag({Point(0, -10), Point(0, -30)});
    EXPECT_FALSE(view->isDragging());
    EXPECT_FLOAT_EQ(offsetY(), rested);
    TouchInjector::release(hidden);
}

TEST_F(CUIScrollViewTest, ANewContainerReplacesEveryChildAndPauseHoldsTheContentsActions)
{
    engine::Node* oldContainer = view->getContainer();
    view->setContainer(nullptr);
    EXPECT_EQ(view->getContainer(), oldContainer);

    engine::Node* container = engine::Node::create();
    container->setContentSize(Size(200, 600));
    view->setContainer(container);
    EXPECT_EQ(view->getChildrenCount(), 1u);
    EXPECT_EQ(container->getParent(), view);
    EXPECT_EQ(oldContainer->getParent(), nullptr);
    EXPECT_FLOAT_EQ(view->minContainerOffset().y, -300);

    engine::Node* row = engine::Node::create();
    view->addChild(row);
    row->runAction(engine::MoveTo::create(1.0f, Point(100, 0)));
    view->pause(nullptr);
    harness.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(row->getPosition().x, 0);
    view->resume(nullptr);
    harness.stepSeconds(1.1);
    EXPECT_FLOAT_EQ(row->getPosition().x, 100);
}

TEST_F(CUIScrollViewTest, DrawingIsClippedToTheViewAndNestedClipsIntersect)
{
    testsupport::RecordingRenderer recorder;
    engine::Director::instance().setRenderer(&recorder);

    engine::Node* row = engine::Node::create();
    view->addChild(row);
    harness.stepFrame();
    const testsupport::RecordingRenderer::Drawn* drawn = recorder.find(row);
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->clipped);
    EXPECT_EQ(drawn->clip, engine::Rect(100, 100, 200, 300));
    EXPECT_FALSE(engine::Scissor::instance().isEnabled());

    // An inner view reaching out of the outer one at the right and the top.
    CUIScrollView* inner = CUIScrollView::create(Size(150, 100));
    inner->setPosition(Point(120, 1200));
    view->addChild(inner);
    engine::Node* innerRow = engine::Node::create();
    inner->addChild(innerRow);
    recorder.clear();
    harness.stepFrame();
    drawn = recorder.find(innerRow);
    ASSERT_NE(drawn, nullptr);
    // The inner view sits at window (220, 300) to (370, 400); the outer clip ends at x 300.
    EXPECT_EQ(drawn->clip, engine::Rect(220, 300, 80, 100));
    row->setZOrder(1);
    recorder.clear();
    harness.stepFrame();
    drawn = recorder.find(row);
    ASSERT_NE(drawn, nullptr);
    // The outer rectangle is back once the inner view has drawn.
    EXPECT_EQ(drawn->clip, engine::Rect(100, 100, 200, 300));
    EXPECT_FALSE(engine::Scissor::instance().isEnabled());
    engine::Director::instance().setRenderer(nullptr);
}

TEST_F(CUIScrollViewTest, ChildrenGoIntoTheContainerAtTheirLowerLeftCorner)
{
    engine::Node* child = engine::Node::create();
    child->setAnchorPoint(Point(0.5f, 0.5f));
    view->addChild(child, 3, 42);
    EXPECT_EQ(child->getParent(), view->getContainer());
    EXPECT_EQ(child->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(child->getTag(), 42);
    EXPECT_FLOAT_EQ(view->getContentSize().height, 2000);
    EXPECT_FLOAT_EQ(view->getViewSize().height, 300);
    // The visible part of the content is y 1000 to 1300 at offset -1000.
    child->setContentSize(Size(10, 10));
    child->setPosition(Point(0, 995));
    EXPECT_TRUE(view->isNodeVisible(child));
    child->setPosition(Point(0, 1400));
    EXPECT_FALSE(view->isNodeVisible(child));
}

} // namespace
