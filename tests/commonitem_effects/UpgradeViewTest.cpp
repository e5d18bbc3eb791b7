#include "support/ChildrenOf.h"
#include "support/EngineHarness.h"

#include "Scene/CommonItem/UpgradeView.h"

#include "engine/io/FileUtils.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Point;

namespace {

class UpgradeViewTest : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::instance().setResourceRoot(PACKAGE_RES_DIR); }
    static std::vector<UpgradeView*> views(engine::Node* parent) { return testsupport::childrenOf<UpgradeView>(parent); }

    testsupport::EngineHarness m_engine;
};

TEST_F(UpgradeViewTest, TheViewHoldsTheAnimationCentredAboveTheMiddleWhateverItsArgument)
{
    for (int argument : {0, 7, -1}) {
        UpgradeView* view = UpgradeView::create(argument);
        ASSERT_NE(nullptr, view);
        ASSERT_EQ(1u, view->getChildrenCount());
        engine::Node* effect = view->getChildren()[0];
        EXPECT_EQ(Point(0.5f, 0.5f), effect->getAnchorPoint());
        EXPECT_EQ(Point(240, 510), effect->getPosition());
        EXPECT_NE(nullptr, dynamic_cast<engine::LayoutAnimationManager*>(effect->getUserObject()));
    }
}

TEST_F(UpgradeViewTest, WithoutItsLayoutTheViewIsEmpty)
{
    engine::FileUtils::instance().setResourceRoot("/nonexistent");
    UpgradeView* view = UpgradeView::create(0);
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(0u, view->getChildrenCount());
}

TEST_F(UpgradeViewTest, ANullParentMeansTheRunningSceneAndWithoutOneNothingShows)
{
    UpgradeView::showUpgradeEffect(nullptr);
    m_engine.stepFrame();
    engine::Scene* scene = m_engine.runScene(engine::Scene::create());
    EXPECT_TRUE(views(scene).empty());

    UpgradeView::showUpgradeEffect(nullptr);
    ASSERT_EQ(1u, views(scene).size());
    EXPECT_EQ(0, views(scene)[0]->getZOrder());
}

TEST_F(UpgradeViewTest, TwoInARowOverlapAndEachGoesAfterItsOwnThreeSeconds)
{
    engine::Scene* scene = m_engine.runScene(engine::Scene::create());
    engine::Node* screen = engine::Node::create();
    scene->addChild(screen);
    UpgradeView::showUpgradeEffect(screen);
    m_engine.stepSeconds(1.0);
    UpgradeView::showUpgradeEffect(screen);
    ASSERT_EQ(2u, views(screen).size());
    UpgradeView* second = views(screen)[1];

    m_engine.stepSeconds(1.9);
    EXPECT_EQ(2u, views(screen).size());
    m_engine.stepSeconds(0.2);
    ASSERT_EQ(1u, views(screen).size());
    EXPECT_EQ(second, views(screen)[0]);
    m_engine.stepSeconds(0.8);
    EXPECT_EQ(1u, views(screen).size());
    m_engine.stepSeconds(0.2);
    EXPECT_TRUE(views(screen).empty());
}

} // namespace
