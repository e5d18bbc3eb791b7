/*
 * Exercises the crossing pop-up over the running scene, from the tap on its slot or button to the
 * request on the loopback server and the screen that follows. openCross builds the hero by hand,
 * so a realm list is present only where a test decodes one. Replies are stored by request type and
 * looked up when a request arrives, so a test scripts them before the tap. The realm data behind
 * data() outlives one pass of a loop, so the table-driven test resets the cross state itself.
 */
#include "scene_realm/RealmFixture.h"

#include "support/BattleReports.h"

#include "Scene/Battle/BattleScene.h"
#include "Scene/Realm/RealmCross.h"
#include "Scene/Realm/RealmScene.h"
#include "Scene/Realm/RealmSelectPartner.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

namespace {

class RealmCrossTest : public RealmFixture {
protected:
    // The pop-up over the running scene for hero "h0" at level 30, the strip's hero 1.
    RealmCross* openCross()
    {
        RealmCross* pop = RealmCrossLoader::load();
        if (!pop) return nullptr;
        // The hero is filled in by hand: its role id is what the requests are checked for, and
        // level 30 is the base from which a won crossing reaches 31.
        RealmSelectHero* crossing = RealmSelectHero::create();
        crossing->roleId = "h0";
        crossing->level = 30;
        crossing->headSpriteId = 10;
        pop->crossing = crossing;
        pop->heroIndex = 1;
        return show(pop);
    }
    static engine::Point helperSlot(RealmCross* pop)
    {
        // The sprite's position is relative to its parent, while touches are injected in world
        // points, so it is converted through the pop-up.
        return pop->convertToWorldSpace(member<engine::Sprite>(pop, "m_CrossTwo")->getPosition());
    }
    static RealmResponse crossingReply(bool withResult, RealmEnum_FightResult result)
    {
        RealmResponse reply = realmReply(RealmEnum_RealmRequestType_CROSSINGDISASTER);
        *reply.add_battle() = battletest::playableReport();
        // Without a result the field stays unset on the wire, so the WIN given in the "no result"
        // case never reaches the pop-up.
        if (withResult) reply.set_fightresult(result);
        reply.set_resultreason("the fight is over");
        return reply;
    }
    static bool battleRuns() { return dynamic_cast<BattleScene*>(engine::Director::instance().getRunningScene()); }
};

TEST_F(RealmCrossTest, OnlyATouchOnTheRaisedHelperSlotAsksForTheCandidates)
{
    RealmCross* pop = openCross();
    ASSERT_NE(nullptr, pop);
    RealmResponse helpers = realmReply(RealmEnum_RealmRequestType_HEROLIST);
    SelectHeroListBuf* helper = helpers.add_selectherolist();
    helper->set_force(1);
    helper->set_trick(1);
    helper->set_spell(1);
    helper->set_skillname("s");
    helper->set_level(3);
    helper->set_name("helper");
    helper->set_roleid("c0");
    answer(RealmEnum_RealmRequestType_HEROLIST, helpers);

    const engine::Point slot = helperSlot(pop);
    testsupport::TouchInjector::tap(slot);
    // A request that must not be sent cannot be waited for, so a few frames give a wrong one time
    // to reach the server.
    for (int frame = 0; frame < 5; ++frame) m_engine.stepFrame();
    EXPECT_TRUE(realmRequests().empty()) << "the picture itself is not the slot";

    testsupport::TouchInjector::tap(engine::Point(slot.x, slot.y + RealmCross::kHelperTouchLift));
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<RealmSelectPartner>() != nullptr; }));
    const RealmRequest sent = realmRequests().back();
    EXPECT_EQ(RealmEnum_RealmRequestType_HEROLIST, sent.requesttype());
    EXPECT_EQ("h0", sent.roleid());
    EXPECT_FALSE(sent.has_helproleid());
    EXPECT_EQ(RealmCross::kHelperList, pop->getRequestKind());
    EXPECT_EQ(1, data().getRealmHeroDataSize());
    // The helper screen over the pop-up has no crossing record: it asks for nothing.
    for (int frame = 0; frame < 5; ++frame) m_engine.stepFrame();
    EXPECT_EQ(1u, realmRequests().size());
}

TEST_F(RealmCrossTest, AWonCrossingRaisesTheHeroMarksTheCrossStateAndPlaysTheBattle)
{
    struct Case {
        const char* what;
        bool withResult;
        RealmEnum_FightResult result;
        int levelAfter;
    };
    // Only a win raises the level, 30 to 31; a loss or a reply with no result leaves 30, yet all
    // three cases play the battle and set the cross state.
    const Case cases[] = {{"won", true, RealmEnum_FightResult_WIN, 31}, {"lost", true, RealmEnum_FightResult_LOSS, 30},
                          {"no result", false, RealmEnum_FightResult_WIN, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each case: the battle scene of the case before would otherwise satisfy
        // battleRuns at once.
        m_engine.runScene(engine::Scene::create());
        data().setCrossState(false);
        RealmCross* pop = openCross();
        ASSERT_NE(nullptr, pop);
        // The level is read after the battle has taken over the running scene, so the test holds
        // its own reference instead of relying on the pop-up to keep the hero.
        engine::Retained<RealmSelectHero> crossing;
        crossing = pop->crossing.get();
        answer(RealmEnum_RealmRequestType_CROSSINGDISASTER, crossingReply(c.withResult, c.result));
        tap(member<engine::ControlButton>(pop, "m_OnCrossButton"));
        EXPECT_FALSE(loadingShown());
        ASSERT_TRUE(stepUntil([this] { return battleRuns(); }));
        const RealmRequest sent = realmRequests().back();
        EXPECT_EQ(RealmEnum_RealmRequestType_CROSSINGDISASTER, sent.requesttype());
        EXPECT_EQ("h0", sent.roleid());
        EXPECT_EQ("", sent.helproleid());
        EXPECT_EQ(c.levelAfter, crossing->level);
        EXPECT_TRUE(data().getCrossState());
        const RealmFightResult* fight = data().getRealmDataFightResultIndexAt(0);
        ASSERT_NE(nullptr, fight);
        EXPECT_TRUE(fight->shown);
        EXPECT_EQ(1, fight->heroIndex);
    }
}

TEST_F(RealmCrossTest, TheRealmScreenAfterThePopUpsCrossingDropsTheOldListWhenItLeaves)
{
    // Two heroes are listed so that the pop-up's hero index 1 is a valid row when the realm screen
    // opens on it.
    EXPECT_TRUE(data().decodeGetRealmListData(testsupport::contentOf(realmList({2, 2}, 4))));
    RealmCross* pop = openCross();
    ASSERT_NE(nullptr, pop);
    answer(RealmEnum_RealmRequestType_CROSSINGDISASTER, crossingReply(true, RealmEnum_FightResult_WIN));
    tap(member<engine::ControlButton>(pop, "m_OnCrossButton"));
    RealmScene* realm = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (realm = content<RealmScene>()) != nullptr; }));
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<WindowsTips>() != nullptr; }));
    EXPECT_EQ("the fight is over", messageBoxText());
    EXPECT_EQ(1, realm->getSelectHero());
    EXPECT_EQ(1, data().getRealmDataSize());
    // Leaving the realm screen clears the cross state and empties the list, so its size falls from
    // 1 to 0 only after this.
    ScenesManager::shareManage()->showGameMainScene();
    ASSERT_TRUE(stepUntil([] { return content<RealmScene>() == nullptr; }));
    EXPECT_FALSE(data().getCrossState());
    EXPECT_EQ(0, data().getRealmDataSize());
}

TEST_F(RealmCrossTest, ARefusedOrForeignReplyPlaysNothingAndOneRequestIsOutAtATime)
{
    RealmCross* pop = openCross();
    ASSERT_NE(nullptr, pop);
    // The body is a valid won crossing under the hero command, so the command alone has to keep it
    // from being played.
    answerBytes(RealmEnum_RealmRequestType_CROSSINGDISASTER,
                testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(crossingReply(true, RealmEnum_FightResult_WIN))));
    engine::ControlButton* button = member<engine::ControlButton>(pop, "m_OnCrossButton");
    tap(button);
    tap(button);
    ASSERT_TRUE(stepUntil([&] { return realmRequests().size() == 1; }));
    for (int frame = 0; frame < 10; ++frame) m_engine.stepFrame();
    EXPECT_EQ(1u, realmRequests().size()) << "the second press waits for the first reply";
    EXPECT_FALSE(battleRuns());
    EXPECT_EQ(0, data().getRealmFightResultDataSize());

    RealmResponse refused = realmReply(RealmEnum_RealmRequestType_CROSSINGDISASTER, RealmEnum_RealmResulttType_WRONG);
    refused.set_resultreason("no crossing now");
    answer(RealmEnum_RealmRequestType_CROSSINGDISASTER, refused);
    pop->onExecuteHttpError(0, nullptr);
    EXPECT_EQ("", messageBoxText());
    // The empty box is removed first, or the wait below would find it and end before the refusal
    // arrives.
    ScenesManager::shareManage()->removeSubLayer(newestOnRunningScene<WindowsTips>());
    tap(button);
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<WindowsTips>() != nullptr; }));
    EXPECT_EQ("no crossing now", messageBoxText());
    EXPECT_EQ(2u, realmRequests().size());
    EXPECT_FALSE(battleRuns());
    EXPECT_FALSE(data().getCrossState());
    EXPECT_EQ(pop, newestOnRunningScene<RealmCross>());
}

TEST_F(RealmCrossTest, ReturnClosesThePopUp)
{
    RealmCross* pop = openCross();
    ASSERT_NE(nullptr, pop);
    pop->onReturnMenu(nullptr);
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<RealmCross>());
    EXPECT_TRUE(realmRequests().empty());
}

} // namespace
