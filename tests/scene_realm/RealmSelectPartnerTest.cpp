/*
 * Drives the helper screen of a realm crossing against prepared replies and judges it by the
 * requests sent, the way the candidate items are drawn and the screen that follows. openHelpers
 * brings the screen up with its candidates. A test then sets the next reply with answer, performs
 * the touch or button press that sends the request, and steps frames until the reply is handled.
 * The reply has to be set before the action. Request counts taken beforehand separate new requests
 * from earlier ones. Realm data and the scene manager carry the chosen hero from one screen to the
 * next.
 */
#include "scene_realm/RealmFixture.h"

#include "support/BattleReports.h"

#include "Scene/Battle/BattleScene.h"
#include "Scene/Realm/RealmPartnerItem.h"
#include "Scene/Realm/RealmScene.h"
#include "Scene/Realm/RealmSceneManager.h"
#include "Scene/Realm/RealmSelectPartner.h"

#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Texture2D.h"

#include <gtest/gtest.h>

namespace {

// Adds to the realm fixture a way to open the helper screen, readers for how a candidate item is
// drawn, and touches that wait for the server only when something was sent.
class RealmSelectPartnerTest : public RealmFixture {
protected:
    // Candidates c<i> named "name of c<i>", level 20 + i, career and realm names by index.
    static RealmResponse candidates(int count)
    {
        // Each value that varies is derived from the index, so a mixed-up row shows in a failed
        // check: row 1 must read level 21, career 1 and realm name 1.
        RealmResponse reply = realmReply(RealmEnum_RealmRequestType_HEROLIST);
        for (int i = 0; i < count; ++i) {
            SelectHeroListBuf* hero = reply.add_selectherolist();
            hero->set_force(1);
            hero->set_trick(2);
            hero->set_spell(3);
            hero->set_skillname("skill");
            hero->set_level(20 + i);
            hero->set_name("name of c" + std::to_string(i));
            hero->set_roleid("c" + std::to_string(i));
            hero->set_career("career " + std::to_string(i));
            hero->set_realmname("realm name " + std::to_string(i));
            hero->set_headspriteid(40 + i);
        }
        return reply;
    }

    // The realm list held, the helper screen opened for hero 1 as the realm screen opens it, and
    // its candidate list answered.
    RealmSelectPartner* openHelpers(int candidateCount, bool withCrossing = true)
    {
        // An EXPECT is used because a fatal assertion can't stand in a function that returns a
        // value. A failed decode is reported, but the helper carries on.
        EXPECT_TRUE(data().decodeGetRealmListData(testsupport::contentOf(realmList({2, 3}, 5))));
        // The reply is prepared before the screen exists, since entering the screen is what sends
        // the candidate request.
        answer(RealmEnum_RealmRequestType_HEROLIST, candidates(candidateCount));
        RealmSelectPartner* screen = RealmSelectPartnerLoader::load();
        if (!screen) return nullptr;
        if (withCrossing) {
            // The crossing record names the hero by role id while setSelectHero names it by index.
            // The values h1 and 1 belong together, and later requests are expected to carry h1.
            RealmSelectHero* crossing = RealmSelectHero::create();
            crossing->roleId = "h1";
            crossing->level = 31;
            crossing->headSpriteId = 11;
            screen->setRealmCross(crossing);
        }
        screen->setSelectHero(1);
        RealmSceneManager::shareManager()->showRealmSelectPartScene(screen);
        // Without a crossing record no candidate table appears, so waiting for one here would
        // fail. The screen itself is enough.
        if (!withCrossing) return awaitContent<RealmSelectPartner>();
        // Waiting for the loading layer to go matters as much as waiting for the table:
        // touchCandidate takes a visible loading layer as the sign that its own touch sent a
        // request.
        if (!stepUntil([] { return content<RealmSelectPartner>() && content<RealmSelectPartner>()->getTable() && !ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag); })) {
            return nullptr;
        }
        return content<RealmSelectPartner>();
    }

    static bool checked(RealmPartnerItem* item) { return member<engine::Sprite>(item, "m_SelectTure")->isVisible(); }
    static std::string background(RealmPartnerItem* item)
    {
        engine::NineSliceSprite* bg = member<engine::NineSliceSprite>(item, "m_SelectHeroBG");
        // A sprite without a frame yields a placeholder text, so the picture comparison receives a
        // string and no null frame is dereferenced.
        return bg->getSpriteFrame() ? bg->getSpriteFrame()->getTexture()->getPath() : "<none>";
    }
    // Selection is drawn in two parts, check mark and background, which can disagree after a
    // refused choice. This and drawnUnselected demand that both parts agree, so either one can be
    // false without the other being true.
    static bool drawnSelected(RealmPartnerItem* item)
    {
        return checked(item) && isPicture(background(item), RealmPartnerItem::kSelectedBackground);
    }
    static bool drawnUnselected(RealmPartnerItem* item)
    {
        return !checked(item) && isPicture(background(item), RealmPartnerItem::kNormalBackground);
    }

    // Touches a candidate and, when a request goes out, waits for its reply.
    void touchCandidate(RealmSelectPartner* screen, unsigned int row)
    {
        // The count is taken before the tap so that the wait looks for a reply to this touch and
        // not to an earlier one. Clearing a choice sends nothing, shows no loading layer and skips
        // the wait. A failed ASSERT leaves only this helper, not the calling test.
        const std::size_t before = realmRequests().size();
        tapRow(screen->getTable(), row);
        if (loadingShown()) {
            ASSERT_TRUE(awaitRealmReply(before));
        }
    }
    // Calls the handler directly with a null sender and event 0, so the button's own touch
    // handling isn't exercised.
    void pressSure(RealmSelectPartner* screen) { screen->onSureButton(nullptr, 0); }
    // The cast gives null for another scene type and also when no scene runs, so both cases read
    // as false.
    static bool battleRuns() { return dynamic_cast<BattleScene*>(engine::Director::instance().getRunningScene()); }
};

TEST_F(RealmSelectPartnerTest, TheCandidatesArriveAFrameAfterEnteringBottomUp)
{
    RealmSelectPartner* screen = openHelpers(5);
    ASSERT_NE(nullptr, screen);
    // Opening the screen is expected to end with the candidate request as the newest one, made for
    // the hero in the crossing record.
    const RealmRequest asked = realmRequests().back();
    EXPECT_EQ(RealmEnum_RealmRequestType_HEROLIST, asked.requesttype());
    EXPECT_EQ("h1", asked.roleid());
    CUITableView* table = screen->getTable();
    EXPECT_EQ(5u, screen->numberOfCellsInTableView(table));
    EXPECT_EQ(engine::Size(460, 110), screen->tableCellSizeForIndex(table, 3));
    RealmPartnerItem* first = screen->getItemAt(0);
    RealmPartnerItem* second = screen->getItemAt(1);
    ASSERT_TRUE(first && second);
    // Rows count upwards from the bottom, so the first candidate has the smaller y.
    EXPECT_LT(centreOf(first).y, centreOf(second).y) << "row 0 lowest";
    EXPECT_EQ(engine::Point(8, 5), first->getPosition());
    EXPECT_EQ("name of c1", labelText(second, "m_HeroName"));
    EXPECT_EQ("LV.21", labelText(second, "m_HeroLevel"));
    EXPECT_EQ("career 1", labelText(second, "m_HeroCareer"));
    EXPECT_EQ("realm name 1", labelText(second, "m_RealmName"));
    EXPECT_FALSE(checked(first));
    // The level comes from the crossing record (31) and not from a candidate, whose levels here
    // run from 20 to 24.
    EXPECT_EQ("LV.31", labelText(screen, "m_UserLevel"));
}

TEST_F(RealmSelectPartnerTest, ChoosingAThenBThenAAgainTellsTheServerEachTime)
{
    RealmSelectPartner* screen = openHelpers(3);
    ASSERT_NE(nullptr, screen);
    answer(RealmEnum_RealmRequestType_SELECTHELPER, realmReply(RealmEnum_RealmRequestType_SELECTHELPER));
    // Both items are fetched once and checked after several replies, which relies on a reply
    // redrawing the existing items without rebuilding the table.
    RealmPartnerItem* a = screen->getItemAt(0);
    RealmPartnerItem* b = screen->getItemAt(1);

    touchCandidate(screen, 0);
    EXPECT_TRUE(drawnSelected(a));
    EXPECT_EQ(RealmEnum_RealmRequestType_SELECTHELPER, realmRequests().back().requesttype());
    EXPECT_EQ("h1", realmRequests().back().roleid());
    EXPECT_EQ("c0", realmRequests().back().helproleid());

    // B's check mark shows at once; the reply draws A unselected and B selected.
    tapRow(screen->getTable(), 1);
    // The tap is written out here, because touchCandidate would wait past the moment between touch
    // and reply. Only the check mark is tested then, as the background follows with the reply.
    EXPECT_TRUE(checked(b));
    EXPECT_TRUE(loadingShown());
    ASSERT_TRUE(stepUntil([&] { return !loadingShown(); }));
    EXPECT_TRUE(drawnUnselected(a));
    EXPECT_TRUE(drawnSelected(b));
    EXPECT_EQ("c1", realmRequests().back().helproleid());

    touchCandidate(screen, 0);
    EXPECT_TRUE(drawnSelected(a));
    EXPECT_TRUE(drawnUnselected(b));
    EXPECT_EQ("c0", realmRequests().back().helproleid());
    EXPECT_TRUE(screen->isHelperChosen());

    answer(RealmEnum_RealmRequestType_CROSSINGDISASTER, realmReply(RealmEnum_RealmRequestType_CROSSINGDISASTER));
    // Counted after the three choices, so the wait that follows is for the crossing request alone.
    // That request must carry c0, the last choice, and not c1.
    const std::size_t before = realmRequests().size();
    pressSure(screen);
    ASSERT_TRUE(awaitRealmReply(before));
    EXPECT_EQ(RealmEnum_RealmRequestType_CROSSINGDISASTER, realmRequests().back().requesttype());
    EXPECT_EQ("h1", realmRequests().back().roleid());
    EXPECT_EQ("c0", realmRequests().back().helproleid());
}

TEST_F(RealmSelectPartnerTest, TouchingTheChosenHelperAgainClearsItAndSureCrossesAlone)
{
    RealmSelectPartner* screen = openHelpers(2);
    ASSERT_NE(nullptr, screen);
    answer(RealmEnum_RealmRequestType_SELECTHELPER, realmReply(RealmEnum_RealmRequestType_SELECTHELPER));
    touchCandidate(screen, 1);
    // One count serves twice: it must stay unchanged when the choice is cleared, and it then marks
    // the start for the crossing reply further down.
    const std::size_t before = realmRequests().size();
    tapRow(screen->getTable(), 1);
    EXPECT_FALSE(loadingShown());
    // One more frame lets a request that was put off until the next update show up in the count.
    m_engine.stepFrame();
    EXPECT_EQ(before, realmRequests().size());
    EXPECT_TRUE(drawnUnselected(screen->getItemAt(1)));
    EXPECT_FALSE(screen->isHelperChosen());

    answer(RealmEnum_RealmRequestType_CROSSINGDISASTER, realmReply(RealmEnum_RealmRequestType_CROSSINGDISASTER));
    pressSure(screen);
    ASSERT_TRUE(awaitRealmReply(before));
    const RealmRequest sent = realmRequests().back();
    EXPECT_EQ(RealmEnum_RealmRequestType_CROSSINGDISASTER, sent.requesttype());
    // The getter also returns a value for an absent field, so presence is checked separately:
    // crossing alone still sends the helper field.
    EXPECT_TRUE(sent.has_helproleid());
    EXPECT_EQ("", sent.helproleid());
}

TEST_F(RealmSelectPartnerTest, ARefusedChoiceKeepsTheCheckMarkWithoutTheHighlightAndStaysChosen)
{
    RealmSelectPartner* screen = openHelpers(2);
    ASSERT_NE(nullptr, screen);
    RealmResponse refused = realmReply(RealmEnum_RealmRequestType_SELECTHELPER, RealmEnum_RealmResulttType_WRONG);
    refused.set_resultreason("cannot help");
    answer(RealmEnum_RealmRequestType_SELECTHELPER, refused);
    touchCandidate(screen, 0);
    // The message box is read after one further frame, not directly after the reply.
    m_engine.stepFrame();
    EXPECT_EQ("cannot help", messageBoxText());
    RealmPartnerItem* a = screen->getItemAt(0);
    // Check mark and background are tested apart because this state is neither drawnSelected nor
    // drawnUnselected.
    EXPECT_TRUE(checked(a));
    EXPECT_TRUE(isPicture(background(a), RealmPartnerItem::kNormalBackground));
    EXPECT_TRUE(screen->isHelperChosen());
}

TEST_F(RealmSelectPartnerTest, ACrossingPlaysItsBattleAndTheRealmScreenReturnsOnTheHeroWithTheMessage)
{
    RealmSelectPartner* screen = openHelpers(1);
    ASSERT_NE(nullptr, screen);
    RealmResponse crossed = realmReply(RealmEnum_RealmRequestType_CROSSINGDISASTER);
    *crossed.add_battle() = battletest::playableReport();
    crossed.set_resultreason("The crossing succeeded");
    crossed.set_fightresult(RealmEnum_FightResult_WIN);
    answer(RealmEnum_RealmRequestType_CROSSINGDISASTER, crossed);
    pressSure(screen);
    ASSERT_TRUE(stepUntil([this] { return battleRuns(); }));
    // The result is read while the battle runs, because it's gone from the realm data once the
    // realm screen has returned. It must already be marked as shown and belong to hero 1.
    const RealmFightResult* fight = data().getRealmDataFightResultIndexAt(0);
    ASSERT_NE(nullptr, fight);
    EXPECT_TRUE(fight->shown);
    EXPECT_EQ(1, fight->heroIndex);
    EXPECT_TRUE(fight->won);

    RealmScene* realm = nullptr;
    // The lambda assigns realm as it polls, so the pointer is set as soon as the wait succeeds.
    // The message box gets its own wait, since it may come later than the screen.
    ASSERT_TRUE(stepUntil([&] { return (realm = content<RealmScene>()) != nullptr; }));
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<WindowsTips>() != nullptr; }));
    EXPECT_EQ("The crossing succeeded", messageBoxText());
    EXPECT_EQ(1, realm->getSelectHero());
    EXPECT_EQ("realm 2", labelText(realm, "m_Process"));
    EXPECT_EQ(0, data().getRealmFightResultDataSize());
}

TEST_F(RealmSelectPartnerTest, ACrossingWithoutABattleShowsTheRealmScreenWithTheMessageAtOnce)
{
    RealmSelectPartner* screen = openHelpers(1);
    ASSERT_NE(nullptr, screen);
    RealmResponse crossed = realmReply(RealmEnum_RealmRequestType_CROSSINGDISASTER);
    // No battle is added and no reason is set, so the crossing has nothing to play and goes
    // straight to the realm screen.
    crossed.set_fightresult(RealmEnum_FightResult_LOSS);
    answer(RealmEnum_RealmRequestType_CROSSINGDISASTER, crossed);
    pressSure(screen);
    RealmScene* realm = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (realm = content<RealmScene>()) != nullptr; }));
    // Waiting for the box itself is what proves that it appeared. Its text alone would not tell an
    // empty box from a missing one.
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<WindowsTips>() != nullptr; }));
    EXPECT_EQ("", messageBoxText()) << "the box shows also for an empty reason";
    EXPECT_EQ(1, realm->getSelectHero());
}

TEST_F(RealmSelectPartnerTest, ReturnReopensTheRealmScreenOnTheSameHeroAfterAFreshList)
{
    RealmSelectPartner* screen = openHelpers(1);
    ASSERT_NE(nullptr, screen);
    // The new list differs from the one openHelpers loaded. The 777 points checked below can
    // therefore only come from this reply, not from data still held.
    answer(RealmEnum_RealmRequestType_REALMINDEX, realmList({2, 4}, 6, 2, 777));
    const std::size_t before = realmRequests().size();
    screen->onReturnMenu(nullptr);
    EXPECT_TRUE(loadingShown());
    RealmScene* realm = awaitContent<RealmScene>();
    ASSERT_NE(nullptr, realm);
    // The count taken before the press is also the index of the first request after it.
    EXPECT_EQ(RealmEnum_RealmRequestType_REALMINDEX, realmRequests()[before].requesttype());
    EXPECT_EQ(1, realm->getSelectHero());
    EXPECT_EQ("777", labelText(realm, "m_RealmPoint1"));
    EXPECT_EQ("realm 3", labelText(realm, "m_Process"));
    EXPECT_EQ(0, data().getRealmHeroDataSize()) << "the candidates go with the helper screen";
}

TEST_F(RealmSelectPartnerTest, WithoutACrossingRecordNothingIsSent)
{
    RealmSelectPartner* screen = openHelpers(2, false);
    ASSERT_NE(nullptr, screen);
    // Candidates are normally requested shortly after entering, so several frames pass before the
    // absence of a request means anything.
    for (int frame = 0; frame < 5; ++frame) m_engine.stepFrame();
    pressSure(screen);
    m_engine.stepFrame();
    EXPECT_TRUE(realmRequests().empty());
    EXPECT_FALSE(loadingShown());
    // The table is made only when candidates arrive, and here none were requested.
    EXPECT_EQ(nullptr, screen->getTable());
}

} // namespace
