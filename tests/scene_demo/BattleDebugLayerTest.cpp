/*
 * Puts the debug overlay on a running battle and checks that it is attached to that scene, keeps a
 * pointer to it and stops running when another scene replaces the battle.
 */
#include "DemoFixture.h"

#include "Scene/Battle/BattleScene.h"
#include "Scene/Demo/BattleUnitTest/BattleDebugLayer.h"
#include "Scene/Demo/DemoScene.h"

#include "support/BattleReports.h"

#include "engine/base/Retained.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using BattleDebugLayerTest = DemoFixture;

TEST_F(BattleDebugLayerTest, TheOverlayLiesOverTheBattleKeepingItsSceneAndLeavesWithIt)
{
    // Without a battle there is nothing to attach to, and the call returns null.
    EXPECT_EQ(nullptr, navigator()->addBattleDebugLayer(nullptr));
    ASSERT_TRUE(navigator()->showBattleScene(std::vector<Battle>{battletest::playableReport()}, navigator(),
                                             engine::callFuncSelector(&ScenesManager::showDemoScene), 0));
    m_engine.stepFrame();
    BattleScene* battle = running<BattleScene>();
    ASSERT_NE(nullptr, battle);

    // The test holds its own reference, because replacing the battle scene may drop the last other
    // one and the overlay is still queried after that.
    engine::Retained<BattleDebugLayer> overlay;
    overlay = navigator()->addBattleDebugLayer(battle);
    ASSERT_NE(nullptr, overlay.get());
    EXPECT_EQ(battle, overlay->getBattleScene());
    EXPECT_EQ(battle, overlay->getParent());
    EXPECT_EQ(BattleDebugLayer::kZOrder, overlay->getZOrder());
    EXPECT_NE(nullptr, member<engine::ControlButton>(overlay.get(), "m_DebugButton"));
    EXPECT_TRUE(overlay->isRunning());

    navigator()->showDemoScene();
    // The scene change takes effect in the stepped frame, so the checks come after it.
    m_engine.stepFrame();
    ASSERT_NE(nullptr, running<DemoScene>());
    EXPECT_FALSE(overlay->isRunning()) << "the overlay left the stage with its battle";
}

} // namespace
