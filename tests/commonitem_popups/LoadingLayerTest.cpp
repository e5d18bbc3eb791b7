#include "support/CatchingLayer.h"
#include "support/ScreenFixture.h"
#include "support/TouchInjector.h"

#include "AppShell/ScenesManager.h"
#include "Scene/CommonItem/FlowerNode.h"
#include "Scene/CommonItem/LoadingLayer.h"

#include "engine/io/FileUtils.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Scene.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Point;

namespace {

// Counts the calls of the loading call-back.
class Waiter : public engine::Ref {
public:
    void loaded() { ++m_calls; }
    int m_calls = 0;
};

class LoadingLayerTest : public testsupport::ScreenFixture {
protected:
    void SetUp() override
    {
        m_screen = testsupport::CatchingLayer::create();
        scene()->addChild(m_screen);
    }
    LoadingLayer* overlay() const
    {
        return dynamic_cast<LoadingLayer*>(m_manager->getSubLayerByTag(ScenesManager::kLoadingTag));
    }
    static bool hasFlower(LoadingLayer* layer)
    {
        return dynamic_cast<FlowerNode*>(layer->getChildByTag(LoadingLayer::kFlowerTag)) != nullptr;
    }

    ScenesManager* m_manager = ScenesManager::shareManage();
    testsupport::CatchingLayer* m_screen = nullptr;
};

TEST_F(LoadingLayerTest, TheOverlayBlocksAtOnceShowsTheSpinnerAfterAWhileAndGoesAfter65Seconds)
{
    m_manager->showLoading("Loading...");
    LoadingLayer* loading = overlay();
    ASSERT_NE(nullptr, loading);
    EXPECT_EQ(-129, loading->getTouchPriority());
    testsupport::TouchInjector::tap(Point(240, 360));
    EXPECT_EQ(0, m_screen->touches());

    m_engine.stepSeconds(0.5);
    EXPECT_FALSE(hasFlower(loading));
    m_engine.stepSeconds(0.2);
    ASSERT_TRUE(hasFlower(loading));
    FlowerNode* flower = static_cast<FlowerNode*>(loading->getChildByTag(LoadingLayer::kFlowerTag));
    EXPECT_EQ(Point(240, 360), flower->getPosition());
    auto* spin = dynamic_cast<engine::LayoutAnimationManager*>(flower->getUserObject());
    ASSERT_NE(nullptr, spin);
    EXPECT_EQ("Spin", spin->getRunningSequenceName());
    // The spinner's picture turns: a quarter of a turn in a quarter of a second.
    ASSERT_EQ(1u, flower->getChildren().size());
    const auto* picture = dynamic_cast<engine::Sprite*>(flower->getChildren().front());
    ASSERT_NE(nullptr, picture);
    EXPECT_NE(nullptr, picture->getTexture());
    const float before = flower->getRotation();
    m_engine.stepSeconds(0.25);
    EXPECT_NEAR(90.0f, std::fmod(flower->getRotation() - before + 360.0f, 360.0f), 4.0f);

    m_engine.stepSeconds(64.0);
    EXPECT_EQ(loading, overlay());
    m_engine.stepSeconds(0.5);
    EXPECT_EQ(nullptr, overlay());
    EXPECT_EQ(0, m_manager->getSubLayerCount());
    testsupport::TouchInjector::tap(Point(240, 360));
    EXPECT_EQ(1, m_screen->touches());
}

TEST_F(LoadingLayerTest, AnEarlyDismissalCancelsTheSpinnerTheCallBackAndTheSelfRemoval)
{
    Waiter waiter;
    m_manager->showLoading("", &waiter, engine::callFuncSelector(&Waiter::loaded));
    LoadingLayer* loading = overlay();
    ASSERT_NE(nullptr, loading);
    loading->retain();
    m_engine.stepSeconds(0.3);
    m_manager->dimissLoading();
    m_engine.stepSeconds(70.0);
    EXPECT_FALSE(hasFlower(loading));
    EXPECT_EQ(0, waiter.m_calls);
    EXPECT_EQ(0u, loading->getNumberOfRunningActions());
    loading->release();
}

TEST_F(LoadingLayerTest, TheCallBackRunsOnceSixTenthsOfASecondAfterTheOverlayIsShown)
{
    Waiter waiter;
    m_manager->showLoading("", &waiter, engine::callFuncSelector(&Waiter::loaded));
    m_manager->showLoading("", &waiter, nullptr);
    m_engine.stepSeconds(0.5);
    EXPECT_EQ(0, waiter.m_calls);
    m_engine.stepSeconds(0.2);
    EXPECT_EQ(1, waiter.m_calls);
    m_engine.stepSeconds(5.0);
    EXPECT_EQ(1, waiter.m_calls);
    m_manager->removeAllSubLayer();
}

TEST_F(LoadingLayerTest, TwoOverlaysGoOnePerDismissalOldestFirst)
{
    m_manager->showLoading("first");
    LoadingLayer* first = overlay();
    m_engine.stepSeconds(10.0);
    m_manager->showLoading("second");
    ASSERT_EQ(2, m_manager->getSubLayerCount());
    LoadingLayer* second = static_cast<LoadingLayer*>(scene()->getChildren().back());
    EXPECT_EQ(-139, second->getTouchPriority());

    m_manager->dimissLoading();
    EXPECT_EQ(nullptr, first->getParent());
    EXPECT_EQ(second, overlay());
    // The newer overlay still removes itself 65 s after it was shown.
    m_engine.stepSeconds(64.9);
    EXPECT_EQ(second, overlay());
    m_engine.stepSeconds(0.2);
    EXPECT_EQ(nullptr, overlay());
}

TEST_F(LoadingLayerTest, AnOverlayOverAPopUpIsServedBeforeIt)
{
    LoadingLayer* popup = LoadingLayerLoader::load();
    m_manager->addSubLayer(popup);
    m_manager->showLoading("");
    LoadingLayer* loading = static_cast<LoadingLayer*>(scene()->getChildren().back());
    EXPECT_LT(loading->getTouchPriority(), popup->getTouchPriority());
    EXPECT_LT(engine::TouchDispatcher::instance().getPriority(loading),
              engine::TouchDispatcher::instance().getPriority(popup));
}

TEST_F(LoadingLayerTest, TheSpinnerFileIsReadAsAFlowerNode)
{
    FlowerNode* flower = FlowerNodeLoader::load();
    ASSERT_NE(nullptr, flower);
    engine::FileUtils::instance().setResourceRoot("/nonexistent/");
    EXPECT_EQ(nullptr, FlowerNodeLoader::load());
}

} // namespace
