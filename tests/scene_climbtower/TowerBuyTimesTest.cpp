/*
 * Checks the box that sells more tower attempts and the tip that leads to recharging, from their
 * labels and buttons to the requests they send. The buy box takes its figures and the floor to buy
 * for from the shared tower data, so openBox prepares that data before showing it. Replies arrive
 * over later frames, which is why tests step until a box closes, a toast appears or a new layer
 * opens.
 */
#include "scene_climbtower/TowerFixture.h"

#include "support/ChargeReplies.h"

#include "Data/TowerUnit.h"
#include "Scene/ClimbTower/TowerBuyTimes.h"
#include "Scene/ClimbTower/TowerTimesTips.h"
#include "Scene/GameMall/ChargeLayer.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include "battleService.pb.h"
#include "ChargeService.pb.h"

#include <gtest/gtest.h>

namespace {

using climbtowertest::fightWon;
using climbtowertest::refusal;
using climbtowertest::towerPage;
using climbtowertest::towerReply;

// The boxes lie over whatever scene is running, so a scene has to run before one is shown;
// newestOnRunningScene then finds the box there.
class TowerBuyTimesTest : public TowerFixture {
protected:
    // The box after a won fight from list index 4 and a refusal carrying the purchase figures.
    TowerBuyTimes* openBox()
    {
        tower().clearNodeListData();
        tower().decodeTowerIndex(testsupport::contentOf(towerPage(0, 10, 10)));
        // The index picks the floor whose id a purchase sends: index 4 gives "f4".
        tower().currentNodeIndex = 4;
        // The won fight is decoded first and the refusal after it, so the tests can tell that a
        // refusal and a purchase leave the recorded battle in place.
        tower().decodeTowerFight(testsupport::contentOf(fightWon(BattleEnum_BattleResultType_WIN, 3, 50, 2, 2)));
        ClimbTowerResponse refused = refusal(kFight, ClimbTowerEnum_ClimbTowerResultType_NEED_BUY_TOKEN, "");
        // The three figures differ, so a label showing the wrong one fails the test.
        refused.set_todaybuytimes(2);
        refused.set_needfee(30);
        refused.set_remainbuytimes(5);
        tower().decodeTowerFight(testsupport::contentOf(refused));
        runGameScene();
        ScenesManager::shareManage()->showTowerBuyTimes();
        m_engine.stepFrame();
        return newestOnRunningScene<TowerBuyTimes>();
    }
    void runGameScene() { m_engine.runScene(engine::Scene::create()); }
    static std::string text(engine::Ref* box, const char* name) { return member<engine::Label>(box, name)->getString(); }
    // The close item belongs to a menu and is not a control button, so it is touched at its world
    // position. A failed ASSERT leaves only this helper, not the calling test.
    static void tapCloseItem(engine::Ref* box)
    {
        engine::Menu* menu = member<engine::Menu>(box, "m_CloseMenu");
        ASSERT_NE(nullptr, menu);
        ASSERT_FALSE(menu->getChildren().empty());
        testsupport::TouchInjector::tap(menu->convertToWorldSpace(menu->getChildren().front()->getPosition()));
    }
};

TEST_F(TowerBuyTimesTest, TheBoxShowsTheFiguresOfTheRefusedFightAndAsksNothing)
{
    TowerBuyTimes* box = openBox();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("2", text(box, "m_Count"));
    EXPECT_EQ("30", text(box, "m_Consume"));
    EXPECT_EQ("5", text(box, "m_Remain"));
    EXPECT_TRUE(nothingSentSince(kTower, 0));
}

TEST_F(TowerBuyTimesTest, AnAcceptedPurchaseClosesTheBoxAndKeepsTheFight)
{
    TowerBuyTimes* box = openBox();
    ASSERT_NE(nullptr, box);
    // Registered before the tap; without it the server would send an empty reply.
    answer(kBuy, towerReply(kBuy));
    tap(member<engine::ControlButton>(box, "m_Buy"));
    // The box is looked up again instead of through the old pointer, which must not be used once
    // the box has closed.
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<TowerBuyTimes>() == nullptr; }));
    const ClimbTowerRequest sent = towerRequests().back();
    EXPECT_EQ(kBuy, sent.requesttype());
    EXPECT_EQ("f4", sent.id());
    // A purchase names only the floor, so the page number keeps its default of 0.
    EXPECT_EQ(0, sent.pageno());
    EXPECT_EQ(1u, tower().fightResult->battles.size()) << "the fight stays for a replay";
}

TEST_F(TowerBuyTimesTest, ARefusedPurchaseIsToldAndTheBoxStays)
{
    TowerBuyTimes* box = openBox();
    ASSERT_NE(nullptr, box);
    answer(kBuy, refusal(kBuy, ClimbTowerEnum_ClimbTowerResultType_FAIL, "not enough coupons"));
    tap(member<engine::ControlButton>(box, "m_Buy"));
    // The refusal's own message has to reach the player as a toast over the box, which stays open
    // for another try.
    ASSERT_TRUE(stepUntil([&] { return !testsupport::toastsOver(box).empty(); }));
    EXPECT_EQ(std::vector<std::string>{"not enough coupons"}, testsupport::toastsOver(box));
    EXPECT_EQ(box, newestOnRunningScene<TowerBuyTimes>());
}

TEST_F(TowerBuyTimesTest, WithoutTheChosenFloorNothingIsBought)
{
    TowerBuyTimes* box = openBox();
    ASSERT_NE(nullptr, box);
    // The chosen index stays 4 but the list is now empty, so there is no floor id to send. The tap
    // must end before the loading overlay is raised, or the overlay would wait for a reply that
    // never comes.
    tower().clearNodeListData();
    tap(member<engine::ControlButton>(box, "m_Buy"));
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(nothingSentSince(kTower, 0));
    EXPECT_EQ(box, newestOnRunningScene<TowerBuyTimes>());
}

TEST_F(TowerBuyTimesTest, CancelAndCloseCloseTheBoxes)
{
    TowerBuyTimes* box = openBox();
    ASSERT_NE(nullptr, box);
    tap(member<engine::ControlButton>(box, "m_Cancel"));
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<TowerBuyTimes>() == nullptr; }));

    // The scene and the tower data from openBox are still in place, so the box can be shown again
    // directly.
    ScenesManager::shareManage()->showTowerBuyTimes();
    m_engine.stepFrame();
    tapCloseItem(newestOnRunningScene<TowerBuyTimes>());
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<TowerBuyTimes>() == nullptr; }));

    // Both ways out are tried on a new tip; each pass waits until its tip is gone, so the next
    // lookup cannot find the old one.
    for (bool viaClose : {false, true}) {
        ScenesManager::shareManage()->showTowerTimesTips();
        m_engine.stepFrame();
        TowerTimesTips* tip = newestOnRunningScene<TowerTimesTips>();
        ASSERT_NE(nullptr, tip);
        if (viaClose) {
            tapCloseItem(tip);
        } else {
            tap(member<engine::ControlButton>(tip, "m_Cancel"));
        }
        ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<TowerTimesTips>() == nullptr; }));
    }
    // Covers all four closings at once: none of them may send a tower request.
    EXPECT_TRUE(nothingSentSince(kTower, 0));
}

TEST_F(TowerBuyTimesTest, TheRechargeTipOpensTheRechargeListOnItsOffers)
{
    runGameScene();
    ScenesManager::shareManage()->showTowerTimesTips();
    m_engine.stepFrame();
    TowerTimesTips* tip = newestOnRunningScene<TowerTimesTips>();
    ASSERT_NE(nullptr, tip);
    // The recharge list belongs to another command, so its reply is registered by command and not
    // by tower request type.
    answerCommand(RequestEnum_Command_ChargeService, testsupport::chargeListReply(2));
    tap(member<engine::ControlButton>(tip, "m_Recharge"));
    EXPECT_TRUE(loadingShown());
    // The layer opens only once the list has arrived; until then the loading overlay stands, as
    // checked just before.
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<ChargeLayer>() != nullptr; }));
    EXPECT_EQ(1u, requestsOf(RequestEnum_Command_ChargeService));
}

} // namespace
