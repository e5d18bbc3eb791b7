/*
 * Checks the panel shown after a tower fight: its pictures, stars, hero rows and goods, and what
 * its confirm, fight again and see again buttons do. showResult decodes a tower page and a fight
 * into the shared tower data and opens the panel over the running scene. The buttons work on that
 * same data, so a test can follow a tap through the request and reply to the map, a box over the
 * panel or the replayed battle. Tests that loop over cases run a new empty scene each time, so
 * nothing left from the previous case is found.
 */
#include "scene_climbtower/TowerFixture.h"

#include "support/SpritePicture.h"

#include "Data/TowerUnit.h"
#include "Scene/ClimbTower/TowerBuyTimes.h"
#include "Scene/ClimbTower/TowerFightResultHeroMessagePart.h"
#include "Scene/ClimbTower/TowerFightResultScene.h"
#include "Scene/ClimbTower/TowerTimesTips.h"
#include "Scene/Common/StrengthenTips.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "battleService.pb.h"

#include <gtest/gtest.h>

namespace {

using climbtowertest::fightWon;
using climbtowertest::refusal;
using climbtowertest::towerPage;

class TowerFightResultSceneTest : public TowerFixture {
protected:
    // The panel over the fight decoded from the reply, fought from list index 3 of a loaded tower.
    TowerFightResultScene* showResult(const ClimbTowerResponse& fight, bool fresh = true)
    {
        // The floors are loaded before the index is set, so that index 3 names a real floor, the
        // one with id "f3".
        tower().clearNodeListData();
        tower().decodeTowerIndex(testsupport::contentOf(towerPage(0, 10, 10)));
        tower().currentNodeIndex = 3;
        tower().decodeTowerFight(testsupport::contentOf(fight));
        // Set after the decode, so the caller's value stands whatever the decode left there.
        tower().isFreshFight = fresh;
        ScenesManager::shareManage()->showTowerFightResultScene();
        m_engine.stepFrame();
        return newestOnRunningScene<TowerFightResultScene>();
    }
    // Counts the visible nodes among those named prefix1 to prefixN. Every one of them must exist
    // as a member, shown or hidden, because the lookup is followed without a null check.
    static int visibleOf(TowerFightResultScene* panel, const char* prefix, int count)
    {
        int visible = 0;
        for (int i = 1; i <= count; ++i) {
            const std::string name = prefix + std::to_string(i);
            if (member<engine::Node>(panel, name.c_str())->isVisible()) ++visible;
        }
        return visible;
    }
    // The star members are named by word and not by number, so visibleOf cannot count them.
    static int visibleStars(TowerFightResultScene* panel)
    {
        int visible = 0;
        for (const char* star : {"m_FirstStar", "m_SecondStar", "m_ThirdStar"}) {
            if (member<engine::Sprite>(panel, star)->isVisible()) ++visible;
        }
        return visible;
    }
    static engine::ControlButton* button(TowerFightResultScene* panel, const char* name)
    {
        return member<engine::ControlButton>(panel, name);
    }
};

TEST_F(TowerFightResultSceneTest, TheOutcomePictureFollowsTheResultAndTheStars)
{
    // For a win the stars choose the statue: none, two and five give three different pictures over
    // the same background. A loss and a tie share one picture and background. The advice box comes
    // only with a fight that was not won and is still fresh, so the replayed loss goes without it.
    struct Case {
        const char* what;
        BattleEnum_BattleResultType outcome;
        int stars;
        bool fresh;
        const char* statue;
        const char* statueBackground;
        int shownStars;
        bool advice;
    };
    const Case cases[] = {
        {"won without a star", BattleEnum_BattleResultType_WIN, 0, true, "Texture/NEW/ZT_XianSheng.png",
         "Texture/NEW/TP_back_ShengLi.png", 0, false},
        {"won with two", BattleEnum_BattleResultType_WIN, 2, true, "Texture/NEW/ZT_ShengLi.png",
         "Texture/NEW/TP_back_ShengLi.png", 2, false},
        {"won with five", BattleEnum_BattleResultType_WIN, 5, true, "Texture/NEW/ZT_WanSheng.png",
         "Texture/NEW/TP_back_ShengLi.png", 3, false},
        {"lost just now", BattleEnum_BattleResultType_LOSS, 1, true, "Texture/NEW/ZT_ZhanBai.png",
         "Texture/NEW/TP_back_ZhanBai.png", 1, true},
        {"lost, replayed", BattleEnum_BattleResultType_LOSS, 1, false, "Texture/NEW/ZT_ZhanBai.png",
         "Texture/NEW/TP_back_ZhanBai.png", 1, false},
        {"tied", BattleEnum_BattleResultType_TIE, 0, true, "Texture/NEW/ZT_ZhanBai.png",
         "Texture/NEW/TP_back_ZhanBai.png", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a new scene, a StrengthenTips left by an earlier case would be found again and
        // upset the check for a case without advice.
        m_engine.runScene(engine::Scene::create());
        TowerFightResultScene* panel = showResult(fightWon(c.outcome, c.stars, 10, 1, 1), c.fresh);
        ASSERT_NE(nullptr, panel);
        m_engine.stepFrame();
        EXPECT_EQ(c.statue, testsupport::packagePictureOf(member<engine::Sprite>(panel, "m_BattleStatue")));
        EXPECT_EQ(c.statueBackground, testsupport::packagePictureOf(member<engine::Sprite>(panel, "m_BattleStatueBG")));
        EXPECT_EQ(c.shownStars, visibleStars(panel));
        // Compares both ways, so the box must be missing where no advice is expected.
        EXPECT_EQ(c.advice, newestOnRunningScene<StrengthenTips>() != nullptr);
    }
}

TEST_F(TowerFightResultSceneTest, AtMostSixHeroRowsAndFiveGoodsAreShown)
{
    struct Case {
        const char* what;
        int expAdd;
        int heroes;
        int goods;
        int rows;
        int slots;
    };
    // Rows stop at six and goods at five, however many the reply holds: seven heroes give 6 rows,
    // seven goods give 5 slots. Without experience there are no rows at all, even with three
    // heroes.
    const Case cases[] = {{"no experience", 0, 3, 0, 0, 0},
                          {"seven heroes, four goods", 50, 7, 4, 6, 4},
                          {"five goods", 50, 2, 5, 2, 5},
                          {"seven goods", 50, 1, 7, 1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_engine.runScene(engine::Scene::create());
        TowerFightResultScene* panel = showResult(fightWon(BattleEnum_BattleResultType_WIN, 3, c.expAdd, c.heroes, c.goods));
        ASSERT_NE(nullptr, panel);
        ASSERT_EQ(static_cast<unsigned int>(c.rows), panel->getHeroRows()->count());
        // Every case that has rows adds 50 experience; in the case with 0 there are no rows and
        // the loop does not run.
        for (engine::Ref* row : *panel->getHeroRows()) {
            EXPECT_EQ("+50", member<engine::Label>(row, "m_ExpAdd")->getString());
        }
        // The case without experience has an empty list, so there is no first row to read.
        if (c.rows > 0) {
            auto* first = static_cast<TowerFightResultHeroMessagePart*>(panel->getHeroRows()->objectAtIndex(0));
            // Rows follow the order of the reply, beginning with its first hero.
            EXPECT_EQ("hero 0", member<engine::Label>(first, "m_HeroName")->getString());
        }
        // A slot consists of a picture, a background and a count, which must appear and vanish
        // together; the three counts would differ if one were left behind.
        EXPECT_EQ(c.slots, visibleOf(panel, "m_GetGoods", 5));
        EXPECT_EQ(c.slots, visibleOf(panel, "m_GetGoodsBG", 5));
        EXPECT_EQ(c.slots, visibleOf(panel, "m_GetGoodsCount", 5));
        // A larger y is higher on the screen. This holds for hidden slots too, so the case without
        // goods is checked as well.
        EXPECT_GT(centreOf(member<engine::Node>(panel, "m_GetGoodsCount1")).y,
                  centreOf(member<engine::Node>(panel, "m_GetGoods1")).y)
            << "the count stands in its picture's upper half, off the band where a picture writes its name";
    }
}

TEST_F(TowerFightResultSceneTest, ConfirmLoadsTheFloorsAfreshAndOpensTheMap)
{
    TowerFightResultScene* panel = showResult(fightWon(BattleEnum_BattleResultType_WIN, 3, 50, 2, 2));
    ASSERT_NE(nullptr, panel);
    answer(kIndex, towerPage(0, 4, 12));
    tap(button(panel, "m_OnSureButton"));
    // Read straight after the tap, before any waiting, so the list is seen empty while the reply
    // is still to be handled.
    EXPECT_EQ(0, tower().getTowerUnitCount()) << "the floors are emptied before the request";
    ASSERT_TRUE(stepUntil([] { return content<ClimbTowerScene>() != nullptr; }));
    const ClimbTowerRequest sent = towerRequests().back();
    EXPECT_EQ(kIndex, sent.requesttype());
    // The reload starts at the first page and does not carry on from the floors loaded earlier.
    EXPECT_EQ(1, sent.pageno());
    // The old tower had ten floors; four are left only if the new page replaced them and was not
    // added to them.
    EXPECT_EQ(4, tower().getTowerUnitCount());
    // The panel and the loading overlay must both be gone, or they would cover the map.
    EXPECT_EQ(0, ScenesManager::shareManage()->getSubLayerCount());
}

TEST_F(TowerFightResultSceneTest, ARefusedReloadKeepsThePanelAndFightAgainThenSendsNothing)
{
    TowerFightResultScene* panel = showResult(fightWon(BattleEnum_BattleResultType_WIN, 3, 50, 2, 2));
    ASSERT_NE(nullptr, panel);
    answer(kIndex, refusal(kIndex, ClimbTowerEnum_ClimbTowerResultType_FAIL, "tower closed"));
    tap(button(panel, "m_OnSureButton"));
    // Confirm has already emptied the list and the refusal brings no floors back, so the panel
    // stays open over an empty tower.
    ASSERT_TRUE(stepUntil([&] { return !testsupport::toastsOver(panel).empty(); }));
    EXPECT_EQ(std::vector<std::string>{"tower closed"}, testsupport::toastsOver(panel));
    EXPECT_EQ(panel, newestOnRunningScene<TowerFightResultScene>());

    // The reload request is already among those received, so the check below counts from here.
    const std::size_t sent = towerRequests().size();
    tap(button(panel, "m_OnBattleAgainButton"));
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(nothingSentSince(kTower, sent)) << "the chosen floor is no longer in the list";
}

TEST_F(TowerFightResultSceneTest, FightAgainRefusedForAttemptsOpensItsBoxOverThePanel)
{
    // Both refusals concern attempts, but they lead to different boxes: one offers to buy more,
    // the other sends the player to recharge.
    struct Case {
        ClimbTowerEnum_ClimbTowerResultType result;
        bool buyBox;
    };
    for (const Case& c : {Case{ClimbTowerEnum_ClimbTowerResultType_NEED_BUY_TOKEN, true},
                          Case{ClimbTowerEnum_ClimbTowerResultType_GO_TO_RECHARGE, false}}) {
        SCOPED_TRACE(c.result);
        m_engine.runScene(engine::Scene::create());
        TowerFightResultScene* panel = showResult(fightWon(BattleEnum_BattleResultType_WIN, 3, 50, 2, 2));
        ASSERT_NE(nullptr, panel);
        answer(kFight, refusal(kFight, c.result, ""));
        const std::size_t before = towerRequests().size();
        tap(button(panel, "m_OnBattleAgainButton"));
        // Waits for the request that follows those already received, since the server keeps the
        // ones from the earlier case.
        const ClimbTowerRequest sent = awaitTowerRequest(before);
        EXPECT_EQ(kFight, sent.requesttype());
        // The panel fights the same floor again: list index 3, set by showResult.
        EXPECT_EQ("f3", sent.id());
        ASSERT_TRUE(stepUntil([&] {
            // The two boxes are different types, so both pointers are cast to their common node
            // base to let the conditional choose between them.
            return (c.buyBox ? static_cast<engine::Node*>(newestOnRunningScene<TowerBuyTimes>())
                             : static_cast<engine::Node*>(newestOnRunningScene<TowerTimesTips>())) != nullptr;
        }));
        // The box lies over the panel and does not replace it, so the player can return to the
        // result.
        EXPECT_EQ(panel, newestOnRunningScene<TowerFightResultScene>());
    }
}

TEST_F(TowerFightResultSceneTest, SeeAgainReplaysTheFightWithoutARequestAndNoLongerCountsItFresh)
{
    // The first pass starts from a fresh fight, the second from one already replayed; both must
    // end with the flag cleared.
    for (int replay = 0; replay < 2; ++replay) {
        SCOPED_TRACE(replay);
        // The first pass ends with the battle scene running. Without a new scene, battleRuns would
        // be true in the second pass before the button had done anything.
        m_engine.runScene(engine::Scene::create());
        TowerFightResultScene* panel = showResult(fightWon(BattleEnum_BattleResultType_LOSS, 1, 50, 2, 2), replay == 0);
        ASSERT_NE(nullptr, panel);
        const std::size_t sent = towerRequests().size();
        tap(button(panel, "m_OnSeeAgainButton"));
        EXPECT_TRUE(stepUntil([] { return battleRuns(); }));
        EXPECT_FALSE(tower().isFreshFight);
        // The replay reads the recorded battle and must leave it in place, so that it can be
        // watched again.
        EXPECT_EQ(1u, tower().fightResult->battles.size());
        EXPECT_TRUE(nothingSentSince(kTower, sent));
    }
}

} // namespace
