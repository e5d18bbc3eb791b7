#include "HubFixture.h"

#include "engine/base/Selectors.h"
#include "engine/scene/Layer.h"

#include <gtest/gtest.h>

namespace {

using ShowGameMainSceneTest = HubFixture;

TEST_F(ShowGameMainSceneTest, AsAFinishCallBackItBuildsTheFrameAroundANewHub)
{
    // A battle's finish call-back is the navigator with this show operation, called from a scene
    // that is no frame.
    engine::Ref* navigator = ScenesManager::shareManage();
    (navigator->*engine::callFuncSelector(&ScenesManager::showGameMainScene))();
    m_engine.stepFrame();
    ASSERT_NE(nullptr, frame());
    MainLayer* first = hub();
    ASSERT_NE(nullptr, first);
    // A new frame keeps its first page; only a swap inside the frame selects the hub's.
    EXPECT_EQ(GameMainScene::kNoPage, frame()->getSelectPage());

    // Shown again in the frame: the pop-ups close and a fresh hub replaces the old one.
    GameMainScene* shownFrame = frame();
    ScenesManager::shareManage()->addSubLayer(engine::Layer::create());
    ScenesManager::shareManage()->showGameMainScene();
    EXPECT_EQ(0, ScenesManager::shareManage()->getSubLayerCount());
    EXPECT_EQ(shownFrame, frame());
    EXPECT_NE(first, hub());
    EXPECT_EQ(nullptr, first->getParent());
    EXPECT_EQ(GameMainScene::kHubPage, frame()->getSelectPage());
}

} // namespace
