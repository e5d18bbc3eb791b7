/*
 * Presses the hub's tavern button and checks that the tavern opens on its own tab with the hero
 * soul panel attached. Unlike a screen that waits for an index, this one opens with no reply
 * queued.
 */
#include "HubFixture.h"

#include "Scene/Common/TavernTopView.h"
#include "Scene/HeroSoul/HeroSoulSelectScene.h"

#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

namespace {

class MainLayerHeroSoulTest : public HubFixture {};

TEST_F(MainLayerHeroSoulTest, TheTavernButtonOpensTheTavernOnItsSoulPanelWithoutARequest)
{
    player().guideType = -1;
    MainLayer* layer = showHub();
    ASSERT_NE(nullptr, layer);
    m_engine.stepFrame();
    tap(member<engine::ControlButton>(layer, "m_HeroSoulButton"));
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<TavernTopView*>(frame()->getContentLayer()) != nullptr; }));
    auto* tavern = dynamic_cast<TavernTopView*>(frame()->getContentLayer());
    EXPECT_EQ(TavernTopView::kTavernTab, tavern->getSelectedTab());
    auto* panel = dynamic_cast<HeroSoulSelectScene*>(tavern->getHeroSoulScene());
    ASSERT_NE(nullptr, panel);
    // The panel has to hang in the tavern itself, not merely exist.
    EXPECT_EQ(tavern, panel->getParent());
    // Three more frames give a delayed request time to go out before the counts are read.
    m_engine.stepFrames(3);
    EXPECT_EQ(0u, requestsOf(RequestEnum_Command_Hero) + requestsOf(RequestEnum_Command_GodSoulService));
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
}

} // namespace
