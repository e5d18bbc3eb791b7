/*
 * Drives the tavern's soul panel through the navigator with prepared server replies, from opening
 * it to the shop, the draw and back. The tests get the panel from openTavern, and where a press
 * sends a request, its reply is queued with replyWith beforehand. Frames are then stepped until
 * the expected main scene appears or the reply has been handled. Scene pointers are looked up
 * again after a change of scene, because the main content has been replaced by then.
 */
#include "scene_herosoul/HeroSoulFixture.h"

#include "Scene/Common/TavernTopView.h"
#include "Scene/HeroSoul/HeroSoulGetSoul.h"
#include "Scene/HeroSoul/HeroSoulScene.h"
#include "Scene/HeroSoul/HeroSoulSelectScene.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HeroSoulSelectSceneTest : public HeroSoulFixture {
protected:
    // The tavern as the navigator opens it, with its soul panel.
    HeroSoulSelectScene* openTavern()
    {
        TavernTopView* tavern = openBy<TavernTopView>([] { ScenesManager::shareManage()->showHeroSoulSelectScene(); });
        // Null both when the tavern didn't open and when its current panel is of another type, so
        // one ASSERT_NE in a test covers both.
        return tavern ? dynamic_cast<HeroSoulSelectScene*>(tavern->getHeroSoulScene()) : nullptr;
    }
    // Looked up on each call, so it turns null once another scene has become the main content.
    static TavernTopView* tavern() { return mainSceneContent<TavernTopView>(); }
    static engine::ControlButton* enterButton(HeroSoulSelectScene* panel)
    {
        return member<engine::ControlButton>(panel, "m_OnEnterButton");
    }
};

TEST_F(HeroSoulSelectSceneTest, TheTavernOpensOnItsTavernTabWithTheSoulPanelAndAsksNothing)
{
    HeroSoulSelectScene* panel = openTavern();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(TavernTopView::kTavernTab, tavern()->getSelectedTab());
    EXPECT_EQ(tavern(), panel->getParent());
    EXPECT_EQ(99, panel->getZOrder());
    EXPECT_TRUE(panel->isTouchEnabled());
    EXPECT_EQ(nullptr, tavern()->getPracticeScene());
    EXPECT_EQ(0u, requestsOf(kHero));
}

TEST_F(HeroSoulSelectSceneTest, EnterAsksTheFirstShopPageAndAnAcceptedPageOpensTheShop)
{
    HeroSoulSelectScene* panel = openTavern();
    ASSERT_NE(nullptr, panel);
    replyWith(kHero, shopPage(heroes(3)));
    tap(enterButton(panel));
    // Checked before any frame is stepped, while the request is still pending.
    EXPECT_TRUE(loadingShown());
    ASSERT_TRUE(stepUntil([] { return mainSceneContent<HeroSoulScene>() != nullptr; }));
    const HeroRequest sent = lastRequest<HeroRequest>(kHero);
    EXPECT_EQ(HeroEnum_HeroRequestType_ListCandidates, sent.requesttype());
    EXPECT_EQ(1, sent.pageno());
    // The has_ calls test presence, so an id sent with a default value would fail here too.
    EXPECT_FALSE(sent.has_heromodelid());
    EXPECT_FALSE(sent.has_heroid());
    m_engine.stepFrame();
    HeroSoulScene* shop = mainSceneContent<HeroSoulScene>();
    ASSERT_NE(nullptr, shop);
    EXPECT_EQ(3u, shop->numberOfCellsInTableView(shop->getHeroList()));
    EXPECT_EQ(nullptr, tavern());
    EXPECT_FALSE(loadingShown());
}

TEST_F(HeroSoulSelectSceneTest, ARefusedOrForeignPageKeepsThePanelAndATransportErrorToasts)
{
    HeroSoulSelectScene* panel = openTavern();
    ASSERT_NE(nullptr, panel);
    // The command matches and only the result is a refusal, so the reason text must reach the
    // player as a toast.
    replyWith(kHero, heroReply(HeroEnum_HeroRequestType_ListCandidates, HeroEnum_HeroResulttType_NOLEVEL, "Level too low"));
    pressAndAwaitReply([&] { panel->onEnterButton(nullptr, 0); });
    EXPECT_EQ("Level too low", toastOver(panel));
    EXPECT_EQ(panel, tavern()->getHeroSoulScene());

    // The body is a valid page of two heroes, but it is wrapped as a Store reply. The list size of
    // 0 below shows that none of it was taken over.
    replyWithBytes(kHero, testsupport::okReply(RequestEnum_Command_Store, testsupport::contentOf(shopPage(heroes(2)))));
    pressAndAwaitReply([&] { panel->onEnterButton(nullptr, 0); });
    EXPECT_EQ(panel, tavern()->getHeroSoulScene());
    EXPECT_EQ(0, souls().getHeroSoulListSize());

    // The error is handed straight to the panel, so no request or reply is involved.
    panel->onExecuteHttpError(-2, "server away");
    m_engine.stepFrame();
    EXPECT_EQ("server away", toastOver(panel));
}

TEST_F(HeroSoulSelectSceneTest, TheTavernTabMakesAFreshPanelInPlaceOfTheOldOne)
{
    HeroSoulSelectScene* first = openTavern();
    ASSERT_NE(nullptr, first);
    CUITableView* strip = tavern()->getTabTable();
    // The tab touched is the one already selected, and the panel must still be rebuilt.
    tavern()->tableCellTouched(strip, strip->cellAtIndex(TavernTopView::kTavernTab));
    m_engine.stepFrame();
    auto* second = dynamic_cast<HeroSoulSelectScene*>(tavern()->getHeroSoulScene());
    ASSERT_NE(nullptr, second);
    // Only the address of the first panel is compared; don't dereference it after the touch.
    EXPECT_NE(first, second);
    int panels = 0;
    // Counts by type among the tavern's children: an old panel left attached beside the new one
    // would give 2.
    for (engine::Node* child : tavern()->getChildren()) panels += dynamic_cast<HeroSoulSelectScene*>(child) ? 1 : 0;
    EXPECT_EQ(1, panels);

    tavern()->cleanAllScene();
    EXPECT_EQ(nullptr, tavern()->getHeroSoulScene());
    EXPECT_EQ(nullptr, second->getParent());
}

TEST_F(HeroSoulSelectSceneTest, TheSoulGuidePointsAtTheEnterButtonAtStepTwo)
{
    // The guide state has to be set before the tavern opens, because opening it shows the mask and
    // moves the step from 2 to 3.
    player().guideType = 6;
    player().guideStep = 2;
    HeroSoulSelectScene* panel = openTavern();
    ASSERT_NE(nullptr, panel);
    EXPECT_TRUE(guideMaskShown());
    EXPECT_EQ(3, player().guideStep);
    EXPECT_TRUE(panel->isTouchEnabled());
}

TEST_F(HeroSoulSelectSceneTest, ThePlayerGoesFromTheTavernToTheShopToTheDrawAndBack)
{
    HeroSoulSelectScene* panel = openTavern();
    ASSERT_NE(nullptr, panel);
    replyWith(kHero, shopPage(heroes(2)));
    panel->onEnterButton(nullptr, 0);
    ASSERT_TRUE(stepUntil([] { return mainSceneContent<HeroSoulScene>() != nullptr; }));
    m_engine.stepFrame();

    replyWith(kGodSoul, drawIndex());
    mainSceneContent<HeroSoulScene>()->onGetSoulButton(nullptr, 0);
    ASSERT_TRUE(stepUntil([] { return mainSceneContent<HeroSoulGetSoul>() != nullptr; }));
    m_engine.stepFrame();
    EXPECT_EQ("11", labelText(mainSceneContent<HeroSoulGetSoul>(), "m_YellowSoulCount"));

    // Four heroes instead of the earlier two, so the count below can only match if the return from
    // the draw loaded a new page.
    replyWith(kHero, shopPage(heroes(4)));
    mainSceneContent<HeroSoulGetSoul>()->onReturnMenu(nullptr);
    ASSERT_TRUE(stepUntil([] { return mainSceneContent<HeroSoulScene>() != nullptr; }));
    m_engine.stepFrame();
    HeroSoulScene* shop = mainSceneContent<HeroSoulScene>();
    ASSERT_NE(nullptr, shop);
    EXPECT_EQ(4u, shop->numberOfCellsInTableView(shop->getHeroList()));

    // No reply is queued for this leg: the way back to the tavern is complete after a single
    // frame.
    shop->onReturnMenu(nullptr);
    m_engine.stepFrame();
    ASSERT_NE(nullptr, tavern());
    EXPECT_NE(nullptr, dynamic_cast<HeroSoulSelectScene*>(tavern()->getHeroSoulScene()));
}

} // namespace
