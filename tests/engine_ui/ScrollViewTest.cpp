/*
 * Plays touches and frames against a scroll view and checks where its content ends up and what its
 * delegate hears. Injected touches go through the shared touch dispatcher to the view, which moves
 * its container; the harness steps the frames that drive momentum, spring-back and animated
 * offsets. The fixture's offset range is 300 - 900 = -600 up to 0 along y, and the tests start
 * from -300. Larger offsets move the content up, in the same direction as a finger moving to
 * larger y.
 */
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/RotateBy.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scissor.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineHarness.h"
#include "support/RecordingRenderer.h"
#include "support/TouchCatcher.h"
#include "support/TouchInjector.h"

using engine::Node;
using engine::Point;
using engine::Rect;
using engine::ScrollView;
using engine::ScrollViewDirection;
using engine::Size;
using testsupport::TouchInjector;

namespace {

// Counts reports from the view. Tests that drag or animate in several stages save a count and
// compare the difference, since the totals are not reset within a test.
struct Listener : engine::ScrollViewDelegate {
    void scrollViewDidScroll(ScrollView*) override { ++scrolled; }
    void scrollViewDidZoom(ScrollView*) override { ++zoomed; }
    int scrolled = 0;
    int zoomed = 0;
};

// A 400 x 300 view at (40, 100) over a 400 x 900 vertical list, showing its middle.
class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Scene* scene = m_harness.runScene(engine::Scene::create());
        m_view = ScrollView::create(Size(400, 300));
        m_view->setPosition(Point(40, 100));
        m_view->getContainer()->setContentSize(Size(400, 900));
        m_view->setDirection(ScrollViewDirection::Vertical);
        m_view->setContentOffset(Point(0, -300));
        // Attached after the starting offset is set, so that move is not counted and the tests
        // begin with both counters at 0.
        m_view->setDelegate(&m_listener);
        scene->addChild(m_view);
    }
    // The dispatcher is a singleton and several tests end with a finger still down; without this,
    // that touch would carry over into the next test.
    void TearDown() override { engine::TouchDispatcher::instance().cancelAllTouches(); }

    // Presses at (240, y), passes the drag threshold without moving the content, then drags
    // by `distance` along y.
    void dragFrom(float y, float distance)
    {
        // With y = 150 and distance = 10 the finger goes 150, 160, 170 and the content moves by
        // 10. A release that should add no movement has to be at y + 10 + distance. The points
        // must also stay within the view, y from 100 to 400, because content waits while the
        // finger is outside.
        TouchInjector::press(Point(240, y));
        TouchInjector::move(Point(240, y + 10));
        TouchInjector::move(Point(240, y + 10 + distance));
    }
    float offsetY() const { return m_view->getContentOffset().y; }

    testsupport::EngineHarness m_harness;
    Listener m_listener;
    ScrollView* m_view = nullptr;
};

TEST_F(ScrollViewTest, ViewContainerAndOffsets)
{
    EXPECT_EQ(m_view->getViewSize(), Size(400, 300));
    // The view's own content size is the visible window; the 400 x 900 list size belongs to the
    // container.
    EXPECT_EQ(m_view->getContentSize(), Size(400, 300));
    EXPECT_EQ(m_view->getViewRect(), Rect(40, 100, 400, 300));
    EXPECT_EQ(m_view->minContainerOffset(), Point(0, -600));
    EXPECT_EQ(m_view->maxContainerOffset(), Point(0, 0));
    EXPECT_EQ(m_view->getContainer()->getPosition(), Point(0, -300));
    EXPECT_EQ(engine::TouchDispatcher::instance().getPriority(m_view), 0);

    Node* row = Node::create();
    row->setContentSize(Size(400, 50));
    // At offset -300 the row covers 800 - 300 = 500 to 550 in view coordinates, above the 300 high
    // window. At -600 it covers 200 to 250 and is visible.
    row->setPosition(Point(0, 800));
    m_view->addChild(row);
    EXPECT_EQ(row->getParent(), m_view->getContainer());
    EXPECT_FALSE(m_view->isNodeVisible(row));
    m_view->setContentOffset(Point(0, -600));
    EXPECT_TRUE(m_view->isNodeVisible(row));
    EXPECT_EQ(m_listener.scrolled, 1);

    Node* other = Node::create();
    m_view->setContainer(other);
    EXPECT_EQ(m_view->getContainer(), other);
    // The count of 1 shows that the new container replaced the old one instead of joining it. A
    // null container is ignored, so the view keeps the one it has.
    EXPECT_EQ(m_view->getChildrenCount(), 1u);
    m_view->setContainer(nullptr);
    EXPECT_EQ(m_view->getContainer(), other);

    ScrollView* small = ScrollView::create(Size(100, 50));
    EXPECT_EQ(small->getContainer()->getContentSize(), Size(100, 50));
    // A new container takes the view's size, so there is nothing to scroll and the range shrinks
    // to a single point.
    EXPECT_EQ(small->minContainerOffset(), Point(0, 0));
    EXPECT_EQ(ScrollView::create()->getViewSize(), Size(200, 200));
}

TEST_F(ScrollViewTest, ADragMovesTheContentAlongItsDirectionAfterTheThreshold)
{
    TouchInjector::press(Point(240, 200));
    EXPECT_TRUE(m_view->isDragging());
    TouchInjector::move(Point(240, 206));
    EXPECT_FALSE(m_view->isTouchMoved());
    // 15 units from the press passes the threshold, but this move just starts the drag: the offset
    // stays at -300 and later moves are measured from 215. That is why 235 gives +20, and the
    // sideways step to x = 300 is ignored.
    TouchInjector::move(Point(240, 215));
    EXPECT_TRUE(m_view->isTouchMoved());
    EXPECT_EQ(offsetY(), -300);
    TouchInjector::move(Point(300, 235));
    EXPECT_EQ(m_view->getContentOffset(), Point(0, -280));
    // Outside the view the content waits; back inside it follows without a jump.
    TouchInjector::move(Point(300, 500));
    EXPECT_EQ(offsetY(), -280);
    // Coming back inside sets a new reference point at 380 without moving the content, so the next
    // move to 370 gives -10. The two moves that did shift the content make two reports.
    TouchInjector::move(Point(300, 380));
    TouchInjector::move(Point(300, 370));
    EXPECT_EQ(offsetY(), -290);
    EXPECT_EQ(m_listener.scrolled, 2);
}

TEST_F(ScrollViewTest, TheThresholdIsPhysical)
{
    engine::Director::instance().getOpenGLView()->setDpi(320.0f);
    TouchInjector::press(Point(240, 200));
    TouchInjector::move(Point(240, 206));
    EXPECT_FALSE(m_view->isTouchMoved());
    TouchInjector::move(Point(240, 215));
    EXPECT_TRUE(m_view->isTouchMoved());
    TouchInjector::release(Point(240, 215));

    // A horizontal drag on a vertical view never passes the threshold.
    TouchInjector::press(Point(100, 200));
    // 200 units sideways but 2 along y: the distance that counts is the one along the scroll
    // direction.
    TouchInjector::move(Point(300, 202));
    EXPECT_FALSE(m_view->isTouchMoved());
}

TEST_F(ScrollViewTest, ReleasingKeepsTheContentMovingWithDecayUntilItIsSlow)
{
    dragFrom(150, 10);
    TouchInjector::release(Point(240, 170));
    EXPECT_TRUE(m_view->isDecelerating());
    const int reportsAtRelease = m_listener.scrolled;
    m_harness.stepFrame();
    // The first frame after release repeats the last drag step of 10, from -290 to -280. Each
    // later step is 0.95 of the one before, so the next is 9.5.
    EXPECT_FLOAT_EQ(offsetY(), -280);
    m_harness.stepFrame();
    EXPECT_FLOAT_EQ(offsetY(), -270.5f);
    m_harness.stepFrames(100);
    EXPECT_FALSE(m_view->isDecelerating());
    // Sum of 45 steps, 10 * 0.95^k for k = 0 to 44, which is about 180 and ends near -110. The
    // last step is about 1.05 and the next would be about 0.99. The end lies inside the range, so
    // no spring-back mixes into the result.
    EXPECT_NEAR(offsetY(), -290 + 10 * (1 - std::pow(0.95f, 45)) / 0.05f, 0.5f);
    EXPECT_EQ(m_listener.scrolled - reportsAtRelease, 45);

    // A new touch stops the momentum at once.
    dragFrom(150, 10);
    TouchInjector::release(Point(240, 170));
    const float released = offsetY();
    // Pressed before any frame has run since the release, so the content must stay exactly where
    // the finger left it.
    TouchInjector::press(Point(240, 200));
    m_harness.stepFrames(3);
    EXPECT_FALSE(m_view->isDecelerating());
    EXPECT_EQ(offsetY(), released);
}

TEST_F(ScrollViewTest, ContentPastItsEndSpringsBack)
{
    m_view->setContentOffset(Point(0, -10));
    dragFrom(150, 80);
    // -10 + 80 = 70: with bounce on, a drag may carry the content past the end at 0, without
    // damping.
    EXPECT_EQ(offsetY(), 70);
    TouchInjector::release(Point(240, 240));
    m_harness.stepFrame();
    // Beyond the range the release momentum gives way to an animation back to the nearest end.
    EXPECT_FALSE(m_view->isDecelerating());
    EXPECT_TRUE(m_view->isAnimatingScroll());
    const int reports = m_listener.scrolled;
    m_harness.stepSeconds(0.3);
    EXPECT_FALSE(m_view->isAnimatingScroll());
    EXPECT_EQ(offsetY(), 0);
    EXPECT_GE(m_listener.scrolled - reports, 5);
}

TEST_F(ScrollViewTest, WithoutBounceOrDecelerationTheContentStaysInRange)
{
    m_view->setBounceable(false);
    m_view->setContentOffset(Point(0, -10));
    dragFrom(150, 80);
    // The same drag that reached 70 with bounce on is held at 0 here.
    EXPECT_EQ(offsetY(), 0);
    TouchInjector::release(Point(240, 240));
    m_harness.stepFrames(10);
    EXPECT_EQ(offsetY(), 0);

    m_view->setBounceable(true);
    m_view->setDeaccelerateScrolling(false);
    dragFrom(150, 30);
    TouchInjector::release(Point(240, 190));
    // Without deceleration the release adds no momentum, yet content pulled past the end still has
    // to return to 0.
    EXPECT_FALSE(m_view->isDecelerating());
    m_harness.stepSeconds(0.3);
    EXPECT_EQ(offsetY(), 0);

    // Short content rests with its top at the view's top.
    m_view->getContainer()->setContentSize(Size(400, 100));
    dragFrom(150, 30);
    TouchInjector::release(Point(240, 190));
    m_harness.stepSeconds(0.3);
    // The resting offset is the view height less the content height, 300 - 100 = 200.
    EXPECT_EQ(offsetY(), 200);
}

TEST_F(ScrollViewTest, AnAnimatedOffsetReportsEveryFrameAndOnceAtItsEnd)
{
    m_view->setContentOffset(Point(0, -600), true);
    // The call only starts the move; the offset changes once frames are stepped.
    EXPECT_EQ(offsetY(), -300);
    m_harness.stepFrames(3);
    EXPECT_LT(offsetY(), -300);
    m_harness.stepSeconds(0.3);
    EXPECT_EQ(offsetY(), -600);
    EXPECT_FALSE(m_view->isAnimatingScroll());
    // One report per frame of the move, then the final one.
    EXPECT_GE(m_listener.scrolled, 5);
    const int reports = m_listener.scrolled;
    m_harness.stepFrames(5);
    EXPECT_EQ(m_listener.scrolled, reports);
}

TEST_F(ScrollViewTest, AFingerTakesOverFromAnAnimatedOffsetOrASpringBack)
{
    // An animated offset under way, then a spring-back after a drag past the end.
    const std::vector<std::function<void()>> moves = {
        [this] { m_view->setContentOffset(Point(0, -600), true); },
        [this] {
            m_view->setContentOffset(Point(0, -10));
            dragFrom(150, 80);
            TouchInjector::release(Point(240, 240));
            m_harness.stepFrame();
            // A fatal assertion returns from the enclosing function, which must be void. Here that
            // is the lambda, so a failure leaves the loop below running.
            ASSERT_TRUE(m_view->isAnimatingScroll());
        },
    };
    for (const auto& startMove : moves) {
        startMove();
        m_harness.stepFrames(2);
        dragFrom(150, 20);
        // The press ends the running move for good: five idle frames change nothing, and the next
        // 10 units of finger travel give exactly +10 and one report.
        EXPECT_FALSE(m_view->isAnimatingScroll());
        const float byFinger = offsetY();
        const int reports = m_listener.scrolled;
        m_harness.stepFrames(5);
        EXPECT_EQ(offsetY(), byFinger);
        TouchInjector::move(Point(240, 190));
        EXPECT_EQ(offsetY(), byFinger + 10);
        EXPECT_EQ(m_listener.scrolled, reports + 1);
        TouchInjector::release(Point(240, 190));
        // Lets the momentum and any spring-back from this pass finish, so the next start is not
        // disturbed.
        m_harness.stepSeconds(3.0);
    }
}

TEST_F(ScrollViewTest, ADragUnderWayWinsOverAnAnimatedOffsetAskedMeanwhile)
{
    dragFrom(150, 20);
    const float byFinger = offsetY();
    m_view->setContentOffset(Point(0, -600), true);
    // The request is dropped while a finger is dragging, not postponed: the offset holds still and
    // then follows the finger.
    EXPECT_FALSE(m_view->isAnimatingScroll());
    m_harness.stepFrames(3);
    EXPECT_EQ(offsetY(), byFinger);
    TouchInjector::move(Point(240, 190));
    EXPECT_EQ(offsetY(), byFinger + 10);
    TouchInjector::release(Point(240, 190));
}

TEST_F(ScrollViewTest, AnAnimatedOffsetStoppedFromOutsideEndsAndStopsReporting)
{
    m_view->setContentOffset(Point(0, -600), true);
    m_harness.stepFrames(2);
    m_view->getContainer()->stopAllActions();
    const float stoppedAt = offsetY();
    // The view notices that its action has gone when the next frame runs, so the animating flag is
    // checked after a step.
    m_harness.stepFrame();
    EXPECT_FALSE(m_view->isAnimatingScroll());
    const int reports = m_listener.scrolled;
    m_harness.stepFrames(10);
    EXPECT_EQ(m_listener.scrolled, reports);
    EXPECT_EQ(offsetY(), stoppedAt);
    // The view animates again afterwards.
    m_view->setContentOffset(Point(0, -100), true);
    m_harness.stepSeconds(0.5);
    EXPECT_EQ(offsetY(), -100);
    EXPECT_FALSE(m_view->isAnimatingScroll());
}

TEST_F(ScrollViewTest, AnAnimatedOffsetLeavesTheGamesOwnActionsOnTheContainerRunning)
{
    Node* container = m_view->getContainer();
    container->runAction(engine::RotateBy::create(1.0f, 90.0f));
    m_view->setContentOffsetInDuration(Point(0, -600), 0.5f);
    m_view->setContentOffsetInDuration(Point(0, -100), 0.5f);
    // The rotation plus one scroll: the second request replaces the first one's action and leaves
    // the others on the container alone.
    EXPECT_EQ(container->getNumberOfRunningActions(), 2u);
    m_harness.stepSeconds(1.0);
    EXPECT_EQ(offsetY(), -100);
    EXPECT_FLOAT_EQ(container->getRotation(), 90.0f);
}

TEST_F(ScrollViewTest, ALayoutSizeIsTheViewSize)
{
    m_view->setContentSize(Size(300, 250));
    EXPECT_EQ(m_view->getViewSize(), Size(300, 250));
    EXPECT_EQ(m_view->getViewRect(), Rect(40, 100, 300, 250));
    // The range follows the new size: 300 - 400 = -100 and 250 - 900 = -650.
    EXPECT_EQ(m_view->minContainerOffset(), Point(-100, -650));
}

TEST_F(ScrollViewTest, TouchesItCannotTakeGoOnToHandlersBeneath)
{
    // Registered with priority 1, behind the view's 0, so the view is offered a touch first and
    // the catcher counts what is passed on. The three taps below miss the view, find it hidden,
    // and find its touch handling off.
    testsupport::TouchCatcher beneath(1);

    TouchInjector::tap(Point(240, 50));
    EXPECT_EQ(m_view->getTrackedTouchCount(), 0u);
    m_view->setVisible(false);
    TouchInjector::tap(Point(240, 200));
    m_view->setVisible(true);
    m_view->setTouchEnabled(false);
    TouchInjector::tap(Point(240, 200));
    EXPECT_EQ(beneath.caught(), 3);

    // Not swallowing: a claimed touch still reaches the handler beneath.
    m_view->setTouchEnabled(true);
    TouchInjector::press(Point(240, 200));
    EXPECT_EQ(beneath.caught(), 4);
    EXPECT_TRUE(m_view->isDragging());
    // Switched off mid-gesture, the view forgets the gesture.
    m_view->setTouchEnabled(false);
    // Dropping the gesture at once means the later move cannot scroll, although that finger is
    // still down.
    EXPECT_FALSE(m_view->isDragging());
    TouchInjector::move(Point(240, 260));
    EXPECT_EQ(offsetY(), -300);
    TouchInjector::release(Point(240, 260));
}

TEST_F(ScrollViewTest, TwoFingersPinchTheZoomWithinItsLimits)
{
    m_view->setDirection(ScrollViewDirection::Both);
    // The fingers go from 80 to 160 apart, a factor of 2. The default upper limit holds the scale
    // at 1, but zoom reports are still sent. With the limit raised to 2, the same pinch reaches 2.
    TouchInjector::twoFingerGesture(Point(200, 250), Point(280, 250), Point(160, 250), Point(320, 250));
    EXPECT_EQ(m_view->getZoomScale(), 1.0f);
    EXPECT_GT(m_listener.zoomed, 0);
    EXPECT_EQ(m_view->getTrackedTouchCount(), 0u);

    m_view->setMaxScale(2.0f);
    TouchInjector::twoFingerGesture(Point(200, 250), Point(280, 250), Point(160, 250), Point(320, 250));
    EXPECT_FLOAT_EQ(m_view->getZoomScale(), 2.0f);
    EXPECT_EQ(m_view->minContainerOffset(), Point(400 - 800, 300 - 1800));
}

TEST_F(ScrollViewTest, ContentIsDrawnOnlyInsideTheViewRectangle)
{
    testsupport::RecordingRenderer renderer;
    engine::Director::instance().setRenderer(&renderer);
    Node* row = Node::create();
    m_view->addChild(row);
    m_harness.stepFrame();
    // The renderer is a local object, so the director must let go of it before the test returns.
    engine::Director::instance().setRenderer(nullptr);
    ASSERT_NE(renderer.find(row), nullptr);
    EXPECT_TRUE(renderer.find(row)->clipped);
    EXPECT_EQ(renderer.find(row)->clip, Rect(40, 100, 400, 300));
    // Clipping has to be switched off again after the content, or it would cut whatever is drawn
    // next.
    EXPECT_FALSE(engine::Scissor::instance().isEnabled());
}

} // namespace
