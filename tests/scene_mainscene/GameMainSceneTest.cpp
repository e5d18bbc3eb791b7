#include "HubFixture.h"

#include "support/GameReplies.h"

#include "Scene/CommonItem/LoadingLayer.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/UI/CUIScrollView.h"

#include "engine/scene/Layer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

namespace {

class GameMainSceneTest : public HubFixture {
protected:
    // A frame around a feature screen, as after a bar item's screen opened.
    GameMainScene* showFrameWithScreen()
    {
        ScenesManager::shareManage()->showWithGameBackground(engine::Layer::create());
        m_engine.stepFrame();
        return frame();
    }
    void pressHome(GameMainScene* shown)
    {
        tap(member<engine::MenuItemImage>(shown, "m_MainMenuItem"));
    }
    static bool highlighted(GameMainScene* shown, const char* name)
    {
        return member<engine::Sprite>(shown, name)->isVisible();
    }
};

TEST_F(GameMainSceneTest, HomeAsksForTheLineUpWithItsLoadingTextAndItsReplyShowsTheHub)
{
    replyWith(RequestEnum_Command_Hero, lineUp({"A", "B"}));
    GameMainScene* shown = showFrameWithScreen();
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(GameMainScene::kNoPage, shown->getSelectPage());

    pressHome(shown);
    EXPECT_EQ(GameMainScene::kHubPage, shown->getSelectPage());
    EXPECT_NE(nullptr, dynamic_cast<LoadingLayer*>(ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag)));
    ASSERT_TRUE(stepUntil([this] { return hub() != nullptr; }));

    EXPECT_EQ(HeroEnum_HeroRequestType_IndexListHero, lastRequest<HeroRequest>(RequestEnum_Command_Hero).requesttype());
    EXPECT_EQ(shown, frame());
    EXPECT_EQ(GameMainScene::kHubPage, shown->getSelectPage());
    EXPECT_TRUE(highlighted(shown, "m_MainBG"));
    for (const char* other : {"m_EquipmentBG", "m_StoreBG", "m_CliqueBG", "m_MallBG"}) {
        EXPECT_FALSE(highlighted(shown, other)) << other;
    }
    EXPECT_EQ(2u, hub()->numberOfCellsInTableView(hub()->getPartnerStrip()));
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));

    // The hub is shown: home and every back-to-hub call send nothing more.
    const std::size_t sent = requestsOf(RequestEnum_Command_Hero);
    pressHome(shown);
    shown->onMainMenuItemPressed(nullptr);
    m_engine.stepFrames(5);
    EXPECT_EQ(sent, requestsOf(RequestEnum_Command_Hero));
}

TEST_F(GameMainSceneTest, AReplyOfAnotherCommandKeepsTheContentAndFreesTheItem)
{
    const HeroResponse reply = lineUp({"A"});
    const std::string content = testsupport::contentOf(reply);
    replyWithBytes(RequestEnum_Command_Hero,
                   testsupport::replyBytes(testsupport::replyHeader(RequestEnum_Command_ShopService), &content));
    GameMainScene* shown = showFrameWithScreen();
    engine::Node* screen = shown->getContentLayer();
    pressHome(shown);
    ASSERT_TRUE(stepUntil([&] { return shown->getSelectPage() == GameMainScene::kNoPage; }));
    EXPECT_EQ(screen, shown->getContentLayer());
    EXPECT_EQ(nullptr, shownOverHub<WindowsTips>());

    // Pressed again, home asks again.
    replyWith(RequestEnum_Command_Hero, reply);
    pressHome(shown);
    ASSERT_TRUE(stepUntil([this] { return hub() != nullptr; }));
    EXPECT_EQ(2u, requestsOf(RequestEnum_Command_Hero));
}

TEST_F(GameMainSceneTest, AFailureShowsTheMessageBoxAndTheItemSendsAgain)
{
    replyWithBytes(RequestEnum_Command_Hero,
                   testsupport::replyBytes(testsupport::replyHeader(RequestEnum_Command_Hero, "500"), nullptr));
    GameMainScene* shown = showFrameWithScreen();
    pressHome(shown);
    ASSERT_TRUE(stepUntil([this] { return shownOverHub<WindowsTips>() != nullptr; }));
    EXPECT_EQ(GameMainScene::kNoPage, shown->getSelectPage());
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));

    // The box covers the bar; the back-to-hub call of a screen asks again.
    replyWith(RequestEnum_Command_Hero, lineUp({"A"}));
    shown->onMainMenuItemPressed(nullptr);
    ASSERT_TRUE(stepUntil([this] { return hub() != nullptr; }));
    EXPECT_EQ(2u, requestsOf(RequestEnum_Command_Hero));
}

TEST_F(GameMainSceneTest, EnteringLightsHomeAndLiftsTheBarAndBorders)
{
    GameMainScene* shown = showFrameWithScreen();
    shown->lightOnNavigationItemAt(5);
    EXPECT_TRUE(highlighted(shown, "m_MallBG"));
    shown->lightOnNavigationItemAt(1);
    EXPECT_FALSE(highlighted(shown, "m_MallBG"));
    EXPECT_TRUE(highlighted(shown, "m_MainBG"));
    shown->lightOnNavigationItemAt(6);
    EXPECT_FALSE(highlighted(shown, "m_MainBG"));

    EXPECT_EQ(101, member<engine::Menu>(shown, "m_FunctionMenu")->getZOrder());
    for (const char* border : {"m_WindowsUp", "m_WIndowsLeft", "m_WindowsRight", "m_WindowsDown", "m_MainBG", "m_MallBG"}) {
        EXPECT_EQ(100, member<engine::Sprite>(shown, border)->getZOrder()) << border;
    }
    EXPECT_EQ(90, member<engine::Sprite>(shown, "m_WindowsRightUp")->getZOrder());
    EXPECT_EQ(engine::Rect(0, 90, 480, 580), shown->getMainPannelRect());
}

TEST_F(GameMainSceneTest, TheTipsStripIsMadeOnceAndTwentyCloudsDriftBehindTheContent)
{
    GameMainScene* shown = showFrameWithScreen();
    CUIScrollView* tips = shown->getTipsWindow();
    ASSERT_NE(nullptr, tips);
    EXPECT_EQ(GameMainScene::kTipsZOrder, tips->getZOrder());
    EXPECT_EQ(member<engine::Node>(shown, "m_TitleRect")->getContentSize(), tips->getViewSize());
    shown->initTipsRollView();
    EXPECT_EQ(tips, shown->getTipsWindow());

    int clouds = 0;
    for (engine::Node* child : shown->getChildren()) {
        auto* cloud = dynamic_cast<engine::Sprite*>(child);
        if (!cloud || cloud->getZOrder() != 0 || cloud->getNumberOfRunningActions() != 1) continue;
        ++clouds;
    }
    EXPECT_EQ(GameMainScene::kCloudCount, clouds);

    // Every cloud starts half its width off the left edge on one of the three heights.
    m_engine.stepFrame();
    for (engine::Node* child : shown->getChildren()) {
        auto* cloud = dynamic_cast<engine::Sprite*>(child);
        if (!cloud || cloud->getZOrder() != 0 || cloud->getNumberOfRunningActions() != 1) continue;
        const float y = cloud->getPosition().y;
        EXPECT_TRUE(y == 720 * 0.75f || y == 720 * 0.5f || y == 720 * 0.4f) << y;
        EXPECT_LT(cloud->getPosition().x, 0.0f);
    }
}

} // namespace
