/*
 * Checks the mask that covers the screen around one hole: where its parts land, which touches get
 * past it and how its arrow and pointer move. A test has the shared manager build a mask from a
 * size and corner or from a node, finds it again by its tag, then compares child rectangles or
 * injects taps and reads the press and touch counters. Coordinates lie in a 480 by 720 space with
 * y growing upward. Movement runs on the fixture's stepped clock. Loops remove the mask before the
 * next round, because the lookup goes by tag.
 */
#include "GuideFixture.h"

#include "support/ChildrenOf.h"
#include "support/TouchInjector.h"

#include "Scene/PlayerGuide/ActionGuide.h"
#include "Scene/PlayerGuide/PlayerGuideAnimation.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/ui/ColorLayer.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

namespace {

using engine::Point;
using engine::Rect;
using engine::Size;
using guidetest::GuideFixture;
using testsupport::childrenOf;
using testsupport::TouchInjector;

// Compares field by field with gtest's few-ULP float tolerance. A failure is reported at these
// lines, not at the caller, so looping tests add SCOPED_TRACE to name the case.
void expectRect(const Rect& expected, const Rect& actual)
{
    EXPECT_FLOAT_EQ(expected.origin.x, actual.origin.x);
    EXPECT_FLOAT_EQ(expected.origin.y, actual.origin.y);
    EXPECT_FLOAT_EQ(expected.size.width, actual.size.width);
    EXPECT_FLOAT_EQ(expected.size.height, actual.size.height);
}

class GuideMaskTest : public GuideFixture {
protected:
    PlayerGuideManager* manager() { return PlayerGuideManager::shareManage(); }
    // The open mask tagged 100.
    ActionGuide* openMask()
    {
        // The cast gives null for a tagged layer of another class, so tests assert the result
        // before they use it.
        return dynamic_cast<ActionGuide*>(ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag));
    }
};

// The hole's centre, compared with the screen's centre (240, 360), picks the arrow's rotation and
// offset. A hole at (100, 500) of 120 by 60 has its centre at (160, 530), so it counts as left and
// upper and gets 135 degrees.
TEST_F(GuideMaskTest, TheDarkMaskFramesShadesAndAimsTheArrowByQuadrant)
{
    struct Case {
        const char* label;
        Rect rect;
        float rotation;
        Point arrow;
    };
    // In the two left, lower rows the arrow's y is the hole's top edge: 100 + 60 = 160 and 310 +
    // 100 = 410. The last row has its centre at exactly (240, 360), so it fixes which side a tie
    // falls on.
    const Case cases[] = {
        {"left, upper", Rect(100, 500, 120, 60), 135, Point(190, 530)},
        {"right, lower", Rect(300, 100, 100, 100), 315, Point(330, 170)},
        {"right, upper", Rect(300, 500, 100, 100), 225, Point(330, 530)},
        {"left, lower: on the top edge", Rect(100, 100, 100, 60), 45, Point(170, 160)},
        {"the exact centre counts as left and lower", Rect(190, 310, 100, 100), 45, Point(260, 410)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const float x = c.rect.origin.x, y = c.rect.origin.y, w = c.rect.size.width, h = c.rect.size.height;
        // Showing this mask advances the step, so the state is set again in each round to make 8
        // the expected value.
        setGuide(0, 7);
        manager()->showActionGuide(w, h, c.rect.origin);
        EXPECT_EQ(8, player()->guideStep);
        ActionGuide* mask = openMask();
        ASSERT_NE(nullptr, mask);
        EXPECT_EQ(Size(480, 720), mask->getContentSize());

        // Child order is drawing order here: the frame, the hole area, four shades, then the arrow
        // on top. The indices below depend on it.
        const std::vector<engine::Node*>& children = mask->getChildren();
        ASSERT_EQ(7u, children.size());
        auto* frame = dynamic_cast<engine::NineSliceSprite*>(children[0]);
        ASSERT_NE(nullptr, frame);
        EXPECT_EQ(153, frame->getOpacity());
        expectRect(c.rect, frame->getBoundingBox());
        EXPECT_EQ(children[1], mask->getMask().getHoleArea());
        EXPECT_EQ(0, mask->getMask().getHoleArea()->getOpacity());
        // The touchable hole is inset by 5 points on each side, while the frame keeps the full
        // rectangle. The first case gives (105, 505) with 110 by 50.
        expectRect(Rect(x + 5, y + 5, w - 10, h - 10), children[1]->getBoundingBox());
        // Left and right shades run the full height, and the upper and lower ones fill just the
        // hole's column, so no two overlap and darken twice. For the first case they are (0, 0,
        // 100, 720), (100, 560, 120, 160), (100, 0, 120, 500) and (220, 0, 260, 720).
        const Rect shades[] = {
            Rect(0, 0, x, 720), Rect(x, y + h, w, 720 - (y + h)), Rect(x, 0, w, y), Rect(x + w, 0, 480 - (x + w), 720)};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            auto* shade = dynamic_cast<engine::ColorLayer*>(children[2 + i]);
            ASSERT_NE(nullptr, shade);
            EXPECT_EQ(engine::Color4B(0, 0, 0, 153), shade->getColor4B());
            expectRect(shades[i], shade->getBoundingBox());
        }
        engine::Sprite* arrow = mask->getMask().getArrow();
        EXPECT_EQ(arrow, children[6]);
        EXPECT_TRUE(arrow->isVisible());
        EXPECT_EQ(Point(0, 0), arrow->getAnchorPoint());
        EXPECT_FLOAT_EQ(c.rotation, arrow->getRotation());
        EXPECT_EQ(c.arrow, arrow->getPosition());
        manager()->removeActionGuide();
    }
    EXPECT_TRUE(logged("[PlayerGuideManager]showActionGuide"));
    // The logged step is the one before the call moved it on: 7, while the player already holds 8.
    EXPECT_TRUE(logged("playerGuideType=0, playerGuideStep=7"));
}

// The rectangle is derived from position, anchor and unscaled content size. With anchor (0.5, 0.5)
// the corner is 240 - 50 = 190 and 400 - 20 = 380; the scale of 2 must not widen it to 200 by 80.
TEST_F(GuideMaskTest, ANodesRectangleFollowsItsAnchorAndIgnoresItsScale)
{
    struct Case {
        Point anchor;
        Point corner;
    };
    const Case cases[] = {
        {Point(0.5f, 0.5f), Point(190, 380)}, {Point(1, 0), Point(140, 400)},
        {Point(0, 1), Point(240, 360)},       {Point(0, 0), Point(240, 400)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor.x * 10 + c.anchor.y);
        engine::Node* node = engine::Node::create();
        node->setContentSize(Size(100, 40));
        node->setAnchorPoint(c.anchor);
        node->setPosition(Point(240, 400));
        node->setScale(2.0f);
        setGuide(3, 1);
        manager()->newShowActionGuide(node, false);
        // Unlike showActionGuide, this call leaves the step alone.
        EXPECT_EQ(1, player()->guideStep);
        ASSERT_NE(nullptr, openMask());
        // The mask reports the hole's size before the inset, so 100 by 40 here goes with a hole
        // area of 90 by 30 below.
        EXPECT_FLOAT_EQ(100, openMask()->getMask().getHoleWidth());
        EXPECT_FLOAT_EQ(40, openMask()->getMask().getHoleHeight());
        expectRect(Rect(c.corner.x + 5, c.corner.y + 5, 90, 30), openMask()->getMask().getHoleArea()->getBoundingBox());
        manager()->removeActionGuide();
    }
}

// This form has no frame and no shades: three children instead of seven. The pointer stands at the
// centre of the hole, 100 + 60 and 500 + 30.
TEST_F(GuideMaskTest, TheClearMaskShowsOnlyTheHoleAndThePointer)
{
    manager()->newShowActionGuide(120, 60, Point(100, 500), false);
    ActionGuide* mask = openMask();
    ASSERT_NE(nullptr, mask);
    const std::vector<engine::Node*>& children = mask->getChildren();
    ASSERT_EQ(3u, children.size());
    EXPECT_EQ(mask->getMask().getHoleArea(), children[0]);
    expectRect(Rect(105, 505, 110, 50), children[0]->getBoundingBox());
    // The arrow is back, hidden; the pointer draws above it.
    EXPECT_EQ(mask->getMask().getArrow(), children[1]);
    EXPECT_FALSE(mask->getMask().getArrow()->isVisible());
    auto* pointer = dynamic_cast<PlayerGuideAnimation*>(children[2]);
    ASSERT_NE(nullptr, pointer);
    EXPECT_EQ(Point(160, 530), pointer->getPosition());
    EXPECT_EQ(Point(0.5f, 0.5f), pointer->getAnchorPoint());
    EXPECT_EQ(PlayerGuideAnimation::kZOrder, pointer->getZOrder());
    EXPECT_TRUE(childrenOf<engine::NineSliceSprite>(mask).empty());
    // Its timeline loops on the fake clock.
    m_engine.stepSeconds(0.4);
    // The last child of the pointer is its hand. Its position is copied at 0.4 s and compared with
    // the one at 1.0 s, so a stopped timeline would fail.
    const Point moved = pointer->getChildren().back()->getPosition();
    m_engine.stepSeconds(0.6);
    EXPECT_NE(moved, pointer->getChildren().back()->getPosition());
}

TEST_F(GuideMaskTest, APointerOverTheBottomBarKeepsItsHandInTheWindow)
{
    // The bar's first item: the ring rises until the hand hangs inside the window, its fingertip
    // still on the item; a hole higher up keeps the pointer at its centre.
    struct Case {
        Point corner;
        Point pointer;
    };
    // Both holes are 96 by 73, so their centres lie 36.5 above the corner. At corner y 0 the
    // pointer is lifted from 36.5 to 50; at corner y 60 it stays at 60 + 36.5 = 96.5.
    const Case cases[] = {{Point(0, 0), Point(48, 50)}, {Point(0, 60), Point(48, 96.5f)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corner.y);
        manager()->newShowActionGuide(96, 73, c.corner, false);
        ASSERT_NE(nullptr, openMask());
        std::vector<PlayerGuideAnimation*> pointers = childrenOf<PlayerGuideAnimation>(openMask());
        ASSERT_EQ(1u, pointers.size());
        EXPECT_EQ(c.pointer, pointers[0]->getPosition());
        manager()->removeActionGuide();
    }
}

TEST_F(GuideMaskTest, ThePressedHandLiesOnTheControlsCentre)
{
    // A 44-point button high up the hub: at the tap's press the hand covers the button's centre,
    // not the control below it.
    manager()->newShowActionGuide(80, 44, Point(380, 318), false);
    ASSERT_NE(nullptr, openMask());
    std::vector<PlayerGuideAnimation*> pointers = childrenOf<PlayerGuideAnimation>(openMask());
    ASSERT_EQ(1u, pointers.size());
    m_engine.stepSeconds(0.5);
    engine::Node* hand = pointers[0]->getChildren().back();
    const Rect box = hand->getBoundingBox();
    // The hand's box is in the pointer's own space, so its middle has to be converted before it
    // can be compared with screen positions.
    const Point centre = pointers[0]->convertToWorldSpace(Point(box.getMidX(), box.getMidY()));
    // The button's centre is 318 + 22 = 340 high and 380 + 40 = 420 across. A tolerance of 6 is
    // well inside the half height of 22, so a hand that passes is still on the button.
    EXPECT_NEAR(340.0f, centre.y, 6.0f);
    EXPECT_NEAR(420.0f, centre.x, 12.0f);
    manager()->removeActionGuide();
}

TEST_F(GuideMaskTest, APointerOnlyMaskLetsEveryTouchThrough)
{
    addButton(Point(300, 100), Size(80, 40));
    manager()->newShowActionGuide(100, 50, Point(20, 600), true);
    ActionGuide* mask = openMask();
    ASSERT_NE(nullptr, mask);
    // With the last argument true the hole area becomes the whole screen, without an inset, while
    // the pointer still aims at the centre of the rectangle passed in: (20 + 50, 600 + 25).
    expectRect(Rect(0, 0, 480, 720), mask->getMask().getHoleArea()->getBoundingBox());
    std::vector<PlayerGuideAnimation*> pointers = childrenOf<PlayerGuideAnimation>(mask);
    ASSERT_EQ(1u, pointers.size());
    EXPECT_EQ(Point(70, 625), pointers[0]->getPosition());

    TouchInjector::tap(Point(340, 120));
    EXPECT_EQ(1, m_counter.m_presses);
    // No button lies here, so the touch has to arrive at the screen itself, which shows that the
    // mask did not claim it.
    TouchInjector::tap(Point(5, 5));
    EXPECT_EQ(1, m_screen->touches());
    EXPECT_EQ(m_scene, mask->getParent());
}

// The mask decides by the inset hole, not by the button's outline: a strip 5 points wide along the
// button's edge is blocked as well.
TEST_F(GuideMaskTest, OnlyTheHoleReachesTheButtonBeneath)
{
    engine::ControlButton* button = addButton(Point(100, 500), Size(120, 60));
    manager()->newShowActionGuide(button, false);
    ASSERT_NE(nullptr, openMask());
    struct Case {
        const char* label;
        Point at;
        bool reaches;
    };
    // The hole runs from (105, 505) to (215, 555), and both corners still count as inside. A tap
    // at x = 102 is on the button but left of the hole, so the mask takes it.
    const Case cases[] = {
        {"the hole's centre", Point(160, 530), true},
        {"the hole's corner", Point(105, 505), true},
        {"the far corner", Point(215, 555), true},
        {"inside the button, outside the inset", Point(102, 530), false},
        {"the button's own corner", Point(100, 500), false},
        {"elsewhere", Point(400, 100), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The counter runs on across the cases, so each one is measured against its value just
        // before the tap.
        const int before = m_counter.m_presses;
        TouchInjector::tap(c.at);
        EXPECT_EQ(c.reaches ? before + 1 : before, m_counter.m_presses);
        EXPECT_EQ(0, m_screen->touches());
    }
    // Touching the hole leaves the mask up.
    EXPECT_NE(nullptr, openMask());
}

TEST_F(GuideMaskTest, AMaskWithoutAHoleClaimsEveryTouch)
{
    addButton(Point(100, 500), Size(120, 60));
    // A zero in either dimension is enough to leave out the hole, and with it the pointer.
    for (Size size : {Size(0, 60), Size(120, 0)}) {
        manager()->newShowActionGuide(size.width, size.height, Point(100, 500), false);
        ActionGuide* mask = openMask();
        ASSERT_NE(nullptr, mask);
        // Only the arrow, hidden.
        EXPECT_EQ(1u, mask->getChildrenCount());
        TouchInjector::tap(Point(160, 530));
        EXPECT_EQ(0, m_counter.m_presses);
        EXPECT_EQ(0, m_screen->touches());
        manager()->removeActionGuide();
    }
    // A rebuild without a hole drops the hole of the earlier build.
    ActionGuide* mask = ActionGuide::create();
    // Built directly, without the manager, so that the same mask can be sized twice: first with a
    // hole, then with none. The tap at the old hole's centre must not reach the button.
    mask->newSetSizeAndPosition(120, 60, Point(100, 500));
    mask->SetSizeAndPosition(0, 0, Point(100, 500));
    EXPECT_EQ(nullptr, mask->getMask().getHoleArea());
    ScenesManager::shareManage()->addSubLayer(mask);
    TouchInjector::tap(Point(160, 530));
    EXPECT_EQ(0, m_counter.m_presses);
}

TEST_F(GuideMaskTest, TheNewestMaskIsServedFirst)
{
    engine::ControlButton* button = addButton(Point(20, 20), Size(100, 50));
    manager()->newShowActionGuide(button, false);
    TouchInjector::tap(Point(70, 45));
    EXPECT_EQ(1, m_counter.m_presses);

    // A newer mask without a hole, ten priorities ahead, takes the same tap.
    manager()->newShowActionGuide(0, 0, Point(20, 20), false);
    // Both masks carry the same tag, so the newer one is taken as the last child of the scene
    // instead of through openMask().
    auto* newer = dynamic_cast<ActionGuide*>(m_scene->getChildren().back());
    ASSERT_NE(nullptr, newer);
    // Lower numbers are served earlier. The first pop-up has -129 and the next one is 10 below it.
    EXPECT_EQ(-139, newer->getTouchPriority());
    TouchInjector::tap(Point(70, 45));
    EXPECT_EQ(1, m_counter.m_presses);

    // With the newer mask gone, the same tap passes through the hole of the older one again, which
    // raises the count from 1 to 2.
    ASSERT_TRUE(ScenesManager::shareManage()->removeSubLayerAtTop());
    TouchInjector::tap(Point(70, 45));
    EXPECT_EQ(2, m_counter.m_presses);
}

TEST_F(GuideMaskTest, TheArrowRunsItsCourseOnTheClock)
{
    setGuide(1, 2);
    manager()->showActionGuide(100, 100, Point(300, 100));
    ActionGuide* mask = openMask();
    ASSERT_NE(nullptr, mask);
    engine::Sprite* arrow = mask->getMask().getArrow();
    manager()->showArrowAction(Point(100, 200), Point(250, 200), 1.5f);
    EXPECT_EQ(Point(100, 200), arrow->getPosition());

    struct Moment {
        double after;
        float x;
    };
    // Each loop: placed at the start, 1.5 s to the end, 1 s of rest; the first step may come a
    // frame late.
    const Moment moments[] = {{0.75, 175}, {0.75, 250}, {0.5, 250}, {1.25, 175}, {0.75, 250}};
    for (const Moment& m : moments) {
        m_engine.stepSeconds(m.after);
        // The arrow covers 150 points in 1.5 s, so a tolerance of 5.5 points allows for about
        // 0.055 s of delay.
        EXPECT_NEAR(m.x, arrow->getPosition().x, 5.5f) << "after " << m.after;
        EXPECT_FLOAT_EQ(200, arrow->getPosition().y);
    }
}

// Both calls must do nothing: the first finds no layer with the tag, the second finds a plain
// layer that is not an ActionGuide. The tag alone must not be enough to start the action.
TEST_F(GuideMaskTest, TheArrowActionNeedsAnOpenActionGuide)
{
    manager()->showArrowAction(Point(0, 0), Point(100, 100), 1.0f);
    engine::Layer* other = engine::Layer::create();
    other->setTag(PlayerGuideManager::kActionGuideTag);
    ScenesManager::shareManage()->addSubLayer(other);
    manager()->showArrowAction(Point(0, 0), Point(100, 100), 1.0f);
    EXPECT_EQ(0u, other->getNumberOfRunningActions());
}

TEST_F(GuideMaskTest, WithoutThePointerFileTheHoleStillWorks)
{
    // An empty resource root makes the pointer's layout impossible to find. The loader then
    // returns null and the mask is built without that child, yet its hole still passes touches.
    testsupport::TempDir empty;
    engine::FileUtils::instance().setResourceRoot(empty.path());
    EXPECT_EQ(nullptr, PlayerGuideAnimationLoader::load());
    addButton(Point(100, 500), Size(120, 60));
    manager()->newShowActionGuide(120, 60, Point(100, 500), false);
    ActionGuide* mask = openMask();
    ASSERT_NE(nullptr, mask);
    EXPECT_TRUE(childrenOf<PlayerGuideAnimation>(mask).empty());
    TouchInjector::tap(Point(160, 530));
    EXPECT_EQ(1, m_counter.m_presses);
}

} // namespace
