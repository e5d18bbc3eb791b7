/*
 * Checks the god-head drawing helpers: a quality's colour, a touch test and an endless rolling
 * action. The colour and touch checks call static functions and compare results directly. The
 * rolling check has to attach sprites to the fixture's scene and step the engine's clock, because
 * rotation and opacity are read at chosen moments of the cycle.
 */
#include "Scene/GodHead/GodHeadActionUtil.h"
#include "Scene/GodHead/GodHeadTools.h"

#include "support/ScreenFixture.h"

#include "engine/actions/Action.h"
#include "engine/base/Retained.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using GodHeadToolsTest = testsupport::ScreenFixture;

TEST_F(GodHeadToolsTest, EachQualityHasItsNameColour)
{
    // Values outside 2 to 8, here -1, 0, 1 and 9, all expect white.
    const std::vector<std::pair<int, engine::Color3B>> cases = {
        {0, {255, 255, 255}}, {1, {255, 255, 255}}, {2, {0, 255, 0}},   {3, {128, 236, 255}}, {4, {255, 111, 207}},
        {5, {255, 125, 255}}, {6, {255, 255, 0}},   {7, {255, 127, 0}}, {8, {255, 0, 0}},     {9, {255, 255, 255}},
        {-1, {255, 255, 255}},
    };
    for (const auto& [quality, colour] : cases) {
        SCOPED_TRACE(quality);
        EXPECT_EQ(colour, GodHeadTools::getColorByQuality(quality));
    }
}

TEST_F(GodHeadToolsTest, TheTouchTestWorksInTheParentsSpaceAndIgnoresVisibility)
{
    engine::Node* parent = engine::Node::create();
    parent->setPosition(engine::Point(100, 200));
    scene()->addChild(parent);
    engine::Sprite* picture = engine::Sprite::create();
    picture->setContentSize(engine::Size(40, 40));
    picture->setPosition(engine::Point(50, 50));
    parent->addChild(picture);

    EXPECT_TRUE(GodHeadTools::isTouchedInPoint(picture, engine::Point(150, 250)));
    // This equals the picture's own position, so it would hit if the point were not converted: in
    // the parent it becomes (-50, -150).
    EXPECT_FALSE(GodHeadTools::isTouchedInPoint(picture, engine::Point(50, 50))) << "a point in the parent's own space";
    picture->setVisible(false);
    // In the parent this is (65, 65), 15 from the picture's position on each axis and within its
    // half size of 20.
    EXPECT_TRUE(GodHeadTools::isTouchedInPoint(picture, engine::Point(165, 265)));
    EXPECT_FALSE(GodHeadTools::isTouchedInPoint(nullptr, engine::Point(150, 250)));
}

TEST_F(GodHeadToolsTest, TheRollingActionTurnsAndPulsesForEverAndEachPictureRunsItsOwn)
{
    engine::Sprite* first = engine::Sprite::create();
    engine::Sprite* second = engine::Sprite::create();
    scene()->addChild(first);
    scene()->addChild(second);
    engine::Action* firstAction = GodHeadActionUtil::createRollingAction();
    // Kept until it runs, later than the first.
    engine::Retained<engine::Action> secondAction;
    secondAction = GodHeadActionUtil::createRollingAction();
    // A fatal check, so a null action never reaches runAction below.
    ASSERT_NE(nullptr, firstAction);
    EXPECT_NE(firstAction, secondAction.get());
    first->runAction(firstAction);
    m_engine.stepSeconds(0.7);
    second->runAction(secondAction);
    // A full turn takes 2 s, or -180 degrees a second: 0.7 s gives -126.
    EXPECT_NEAR(-126.0f, first->getRotation(), 2.0f);
    EXPECT_NEAR(100, first->getOpacity(), 4);
    m_engine.stepSeconds(0.7);
    EXPECT_NEAR(-252.0f, first->getRotation(), 2.0f);
    EXPECT_NEAR(255, first->getOpacity(), 4);
    // The second picture started 0.7 s late, so it now shows what the first showed then.
    EXPECT_NEAR(-126.0f, second->getRotation(), 2.0f);
    EXPECT_NEAR(100, second->getOpacity(), 4);
    m_engine.stepSeconds(0.6);
    EXPECT_NEAR(255, first->getOpacity(), 1) << "full opacity for the last 0.6 s of the turn";
    // The first picture is now at 2.7 s, which is 0.7 s into its second turn.
    m_engine.stepSeconds(0.7);
    EXPECT_NEAR(100, first->getOpacity(), 4) << "and it starts again";
    EXPECT_FALSE(firstAction->isDone());
}

} // namespace
