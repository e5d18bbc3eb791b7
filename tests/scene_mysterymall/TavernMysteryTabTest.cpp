/*
 * Drives the tavern's tab table against a loopback game server and checks which panel the tavern
 * shows, the soul panel or the mystery shop. Opening the shop with its offers already at hand
 * picks the shop tab and sends nothing, while tapping that tab asks the server and waits for the
 * reply. A good reply swaps the panel for a new shop, and a refusal or a reply to some other
 * command leaves the panel alone. The chosen tab and the panel are checked apart, because the tab
 * changes on the touch and the panel only on a good reply.
 */
#include "scene_mysterymall/MysteryFixture.h"

#include "support/ChildrenOf.h"

#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/HeroSoul/HeroSoulSelectScene.h"

#include <gtest/gtest.h>

namespace {

class TavernMysteryTabTest : public MysteryFixture {
protected:
    // The tavern as the hub's tavern button opens it, on its soul panel.
    TavernTopView* openOnTavernTab()
    {
        ScenesManager::shareManage()->showHeroSoulSelectScene();
        // The screen does not count as open until it is the main scene's content, so callers get
        // null if that never happens and must check it before tapping.
        if (!m_engine.stepTimelessFramesUntil([] { return mainSceneContent<TavernTopView>() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        return mainSceneContent<TavernTopView>();
    }
    // Null when the table has no cell at that index or the cell's first child is not a sprite.
    static engine::Sprite* tabIcon(TavernTopView* tavern, unsigned int tab)
    {
        CUITableViewCell* cell = tavern->getTabTable()->cellAtIndex(tab);
        return cell ? dynamic_cast<engine::Sprite*>(cell->getFirstChild()) : nullptr;
    }
    // Counts both kinds of panel together, so 1 proves that a switch replaced the old panel rather
    // than stacking the new one over it.
    static int contentScreens(TavernTopView* tavern)
    {
        return static_cast<int>(testsupport::childrenOf<MysteryMallLayer>(tavern).size() +
                                testsupport::childrenOf<HeroSoulSelectScene>(tavern).size());
    }
};

TEST_F(TavernMysteryTabTest, ShowTypeOneChoosesTheShopTabAndShowsTheShopWithoutAsking)
{
    MysteryMallLayer* screen = openShop(offers(kIndex, {{"A", 10, 0}}));
    ASSERT_NE(nullptr, screen);
    TavernTopView* tavern = mainSceneContent<TavernTopView>();
    EXPECT_EQ(TavernTopView::kMysteryMallTab, tavern->getSelectedTab());
    EXPECT_EQ("Texture/NEW/button_icon_ShenMiShangDian_GL.png", pictureOf(tabIcon(tavern, 1)));
    EXPECT_EQ("Texture/NEW/button_icon_JiuGuan.PNG", pictureOf(tabIcon(tavern, 0)));
    EXPECT_EQ(tavern, screen->getParent());
    EXPECT_EQ(1, contentScreens(tavern));
    // Counting from request 0 covers the whole test, the opening included.
    EXPECT_TRUE(nothingSentSince(kMystery, 0));
}

TEST_F(TavernMysteryTabTest, TheShopTabAsksForTheOffersAndEachGoodReplyShowsTheShopAnew)
{
    TavernTopView* tavern = openOnTavernTab();
    ASSERT_NE(nullptr, tavern);
    answer(kIndex, offers(kIndex, {{"A", 10, 0}, {"B", 0, 20}}));
    tap(tabIcon(tavern, 1));
    // These checks run before any reply is handled: the loading layer, the chosen tab and its lit
    // icon all follow from the touch alone.
    EXPECT_TRUE(loadingShown());
    EXPECT_EQ(TavernTopView::kMysteryMallTab, tavern->getSelectedTab());
    EXPECT_EQ("Texture/NEW/button_icon_ShenMiShangDian_GL.png", pictureOf(tabIcon(tavern, 1)));
    ASSERT_TRUE(m_engine.stepTimelessFramesUntil([] { return shownShop() != nullptr && !loadingShown(); }));
    // Held, so the next shop cannot take its address.
    engine::Retained<MysteryMallLayer> first;
    first = shownShop();
    EXPECT_EQ(2, shop().getSalesItemsCount());
    EXPECT_EQ(1, contentScreens(tavern)) << "the shop replaced the soul panel";
    const MysteriousShopRequest sent = requestOf<MysteriousShopRequest>(kMystery, 0);
    EXPECT_EQ(kIndex, sent.requesttype());
    EXPECT_EQ("", sent.salesitemid());

    tap(tabIcon(tavern, 1));
    // Comparing with the held first shop tells a rebuilt shop from one merely left in place.
    ASSERT_TRUE(m_engine.stepTimelessFramesUntil([&] { return shownShop() != first.get() && shownShop() != nullptr; }));
    EXPECT_EQ(2u, shopRequestCount());
    EXPECT_EQ(1, contentScreens(tavern));

    tap(tabIcon(tavern, 0));
    EXPECT_EQ(nullptr, shownShop()) << "the tavern tab takes the shop away";
    EXPECT_EQ(1, contentScreens(tavern));
}

TEST_F(TavernMysteryTabTest, ARefusalToastsTheReasonAndKeepsTheContentShown)
{
    TavernTopView* tavern = openOnTavernTab();
    ASSERT_NE(nullptr, tavern);
    engine::Node* soulPanel = tavern->getHeroSoulScene();
    ASSERT_NE(nullptr, soulPanel);
    answer(kIndex, refusal(kIndex, "等级不足"));
    // A refusal puts no new screen up to wait for, so the wait is on the reply itself.
    pressAndAwaitReply([&] { tap(tabIcon(tavern, 1)); });
    EXPECT_EQ(std::vector<std::string>{"等级不足"}, toastsOver(tavern));
    EXPECT_EQ(nullptr, shownShop());
    EXPECT_EQ(soulPanel, tavern->getHeroSoulScene());
    EXPECT_EQ(TavernTopView::kMysteryMallTab, tavern->getSelectedTab()) << "the touched tab stays chosen";
    // Clears the first toast, so the empty check at the end speaks for the second reply alone.
    for (PopTipsView* toast : testsupport::childrenOf<PopTipsView>(tavern)) toast->removeFromParent();

    // The offers are good but arrive under another command, so they bring neither a shop nor a
    // toast.
    answerBytes(kIndex, otherCommand(offers(kIndex, {{"A", 10, 0}})));
    pressAndAwaitReply([&] { tap(tabIcon(tavern, 1)); });
    EXPECT_EQ(nullptr, shownShop());
    EXPECT_TRUE(toastsOver(tavern).empty());
}

} // namespace
