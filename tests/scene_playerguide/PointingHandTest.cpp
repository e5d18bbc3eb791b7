/*
 * Checks the bouncing hand that marks a target node: where it is placed, how it moves, that a new
 * hand removes the earlier ones, and what happens without its image. Targets are plain nodes added
 * to the screen, and the hand goes to a parent that need not be the target itself. The bounce is
 * observed by stepping the fixture's clock.
 */
#include "GuideFixture.h"

#include "Scene/PlayerGuide/PlayerGuideUtil.h"

#include "engine/ui/Sprite.h"

namespace {

using engine::Point;
using engine::Size;
using guidetest::GuideFixture;

class PointingHandTest : public GuideFixture {
protected:
    // The 80 by 40 size gives half extents of 40 and 20, which the expected hand positions build
    // on.
    engine::Node* addTarget(const Point& position, const Point& anchor)
    {
        engine::Node* target = engine::Node::create();
        target->setContentSize(Size(80, 40));
        target->setAnchorPoint(anchor);
        target->setPosition(position);
        m_screen->addChild(target);
        return target;
    }
};

TEST_F(PointingHandTest, TheHandStandsOnTheTargetsCentreAndBounces)
{
    struct Case {
        Point anchor;
        Point hand;
    };
    // The target stands at (200, 300). With anchor (0, 0) its centre is (200 + 40, 300 + 20); with
    // (0, 0.5) just x moves, giving (240, 300).
    const Case cases[] = {
        {Point(0, 0), Point(240, 320)}, {Point(0.5f, 0.5f), Point(200, 300)}, {Point(0, 0.5f), Point(240, 300)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor.x * 10 + c.anchor.y);
        engine::Node* target = addTarget(Point(200, 300), c.anchor);
        engine::Sprite* hand = PlayerGuideUtil::addGuideSpriteAnimation(m_screen, target, 1);
        EXPECT_EQ(m_screen, hand->getParent());
        EXPECT_EQ(PlayerGuideUtil::kHandTag, hand->getTag());
        EXPECT_EQ(PlayerGuideUtil::kHandZOrder, hand->getZOrder());
        // Anchored at the middle of its lower edge, the hand stands on the centre point instead of
        // covering it evenly.
        EXPECT_EQ(Point(0.5f, 0), hand->getAnchorPoint());
        EXPECT_EQ(c.hand, hand->getPosition());
        EXPECT_NE(nullptr, hand->displayFrame());

        // Up 15 points in half a second and back in the next half.
        m_engine.stepFrame();
        m_engine.stepSeconds(0.5);
        // At 15 points per half second, a tolerance of 1.5 points allows for 0.05 s of timing
        // difference.
        EXPECT_NEAR(c.hand.y + 15, hand->getPosition().y, 1.5f);
        m_engine.stepSeconds(0.5);
        EXPECT_NEAR(c.hand.y, hand->getPosition().y, 1.5f);
        EXPECT_FLOAT_EQ(c.hand.x, hand->getPosition().x);
        m_screen->removeChild(target);
        m_screen->removeChild(hand);
    }
}

TEST_F(PointingHandTest, ANewHandReplacesTheOldOneOnTheTargetAndTheParent)
{
    engine::Node* target = addTarget(Point(100, 100), Point(0.5f, 0.5f));
    engine::Sprite* first = PlayerGuideUtil::addGuideSpriteAnimation(m_screen, target, 1);
    // A position passed explicitly takes the place of the target's centre.
    engine::Sprite* second = PlayerGuideUtil::addGuideSpriteAnimation(m_screen, target, 1, Point(10, 20));
    EXPECT_EQ(nullptr, first->getParent());
    EXPECT_EQ(second, m_screen->getChildByTag(PlayerGuideUtil::kHandTag));
    EXPECT_EQ(Point(10, 20), second->getPosition());

    // A hand that was put inside the target goes too.
    engine::Sprite* inside = PlayerGuideUtil::addGuideSpriteAnimation(target, target, 1);
    EXPECT_EQ(target, inside->getParent());
    engine::Sprite* third = PlayerGuideUtil::addGuideSpriteAnimation(m_screen, target, 1);
    EXPECT_EQ(nullptr, inside->getParent());
    EXPECT_EQ(nullptr, second->getParent());
    EXPECT_EQ(third, m_screen->getChildByTag(PlayerGuideUtil::kHandTag));
}

TEST_F(PointingHandTest, AMissingImageGivesAnEmptyBouncingHand)
{
    testsupport::TempDir empty;
    engine::FileUtils::instance().setResourceRoot(empty.path());
    engine::Node* target = addTarget(Point(100, 100), Point(0, 0));
    engine::Sprite* hand = PlayerGuideUtil::addGuideSpriteAnimation(m_screen, target, 1);
    // The hand is still returned and keeps its one running action, so callers get a usable node
    // without a picture.
    EXPECT_EQ(nullptr, hand->displayFrame());
    EXPECT_EQ(1u, hand->getNumberOfRunningActions());
}

} // namespace
