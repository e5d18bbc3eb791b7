/*
 * Puts the arena's fight result pop-up on a running scene and checks its pictures, labels, award
 * counters, level-up, guide bubble and buttons. Two tests reach the pop-up by tapping an opponent
 * and waiting out the playback; the others decode a built fight report straight into the data
 * manager and then open the result. Both ways go through arena().fightResult, which outlives the
 * pop-up, so a report has to be decoded before the result is shown, and what one showing writes
 * there is met by the next. Tests that loop over cases call closeAll after each case, because the
 * lookups take the newest pop-up on the running scene.
 */
#include "scene_arena/ArenaFixture.h"

#include "Data/GameGoods.h"
#include "Scene/Arena/ArenaResult.h"
#include "Scene/Arena/StrengthCompareItem.h"
#include "Scene/Arena/StrengthCompareLayer.h"
#include "Scene/Battle/BattleScene.h"
#include "Scene/Common/StrengthenTips.h"
#include "Scene/CommonItem/ChangeValueLabel.h"
#include "Scene/PlayerGuide/TipsGuide.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "support/SpritePicture.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Sprite.h"

#include "battleService.pb.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
namespace arenaresulttest {

using namespace arenatest;

constexpr auto kIndex = ArenaEnum_ArenaRequestType_INDEX;
constexpr auto kFight = ArenaEnum_ArenaRequestType_FIGHT;

class ArenaResultTest : public ArenaFixture {
protected:
    // The guide type starts at -1, which is none of the types the guide test uses, so the other
    // tests run without a guide bubble. The guide test sets its own type and step before it shows
    // the result.
    ArenaResultTest() { player().guideType = -1; }

    // The fight decoded as the arena's FIGHT reply does, and its result laid over the running
    // scene as the playback's end does, past its pop-up's growing.
    ArenaResult* showResultOf(const ArenaResponse& fought)
    {
        // ASSERT_TRUE does not compile in a function that returns a value, so a failed decode is
        // only recorded and the result still opens on whatever the holder has.
        EXPECT_TRUE(GameDataManager::shareManager()->decodeArenaFightData(testsupport::contentOf(fought)));
        ScenesManager::shareManage()->showArenaResultScene();
        m_engine.stepSeconds(0.2);
        return newestOnRunningScene<ArenaResult>();
    }
    // The frame after the removal gives the next case a scene that has already run once without
    // the old pop-ups.
    void closeAll()
    {
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
    // The arena on three opponents with the server answering the challenge and the index.
    ArenaLayer* openArenaAnswering(const ArenaResponse& fought)
    {
        // Replies are chosen by request type, not by order: the challenge gets the fight, and the
        // INDEX request that the Sure button sends later gets three opponents.
        answerByType({{kFight, fought}, {kIndex, index(3)}});
        return openArena(index(3));
    }
    // Waits for a result laid over a battle scene other than `previous`.
    ArenaResult* awaitResultOverBattle(const engine::Scene* previous = nullptr)
    {
        ArenaResult* result = nullptr;
        // Each poll starts afresh. The result stays null while the running scene is no battle or
        // is still `previous`, since the result of that earlier battle may still be lying on it.
        const bool shown = stepUntil([&] {
            auto* battle = dynamic_cast<BattleScene*>(engine::Director::instance().getRunningScene());
            result = battle && battle != previous ? newestOnRunningScene<ArenaResult>() : nullptr;
            return result != nullptr;
        });
        // The same wait as in showResultOf: callers tap buttons right away, and the pop-up has to
        // be past its growing by then.
        if (shown) m_engine.stepSeconds(0.2);
        return shown ? result : nullptr;
    }
    // Goes by z-order alone and looks at direct children only, so any other child given
    // kLevelUpZOrder would count as a level-up.
    static bool levelUpShown(ArenaResult* result)
    {
        for (engine::Node* child : result->getChildren()) {
            if (child->getZOrder() == ArenaResult::kLevelUpZOrder) return true;
        }
        return false;
    }
    // Keeps the order of the children. The award test relies on it when it expects prestige first
    // and takes the last counter as gold.
    static std::vector<ChangeValueLabel*> countersOn(ArenaResult* result)
    {
        std::vector<ChangeValueLabel*> counters;
        for (engine::Node* child : result->getChildren()) {
            if (auto* counter = dynamic_cast<ChangeValueLabel*>(child)) counters.push_back(counter);
        }
        return counters;
    }
    static std::string pictureOf(ArenaResult* result, const char* name)
    {
        return testsupport::packagePictureOf(member<engine::Sprite>(result, name));
    }
    static engine::ControlButton* button(engine::Ref* screen, const char* name)
    {
        return member<engine::ControlButton>(screen, name);
    }
};

TEST_F(ArenaResultTest, AWonChallengePlaysBothBattlesAndSureBringsTheArenaBackInANewMainScene)
{
    // After the verdict come the awards, the level before and the level after: here 120 and 30,
    // and a rise from 40 to 41.
    ArenaLayer* screen = openArenaAnswering(fight(BattleEnum_BattleResultType_WIN, {120, 30}, 40, 41));
    ASSERT_NE(nullptr, screen);
    testsupport::TouchInjector::tap(opponentPoint(screen, 0));
    ArenaResult* result = awaitResultOverBattle();
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(2u, arena().battles.size());
    EXPECT_EQ(1, ScenesManager::shareManage()->getSubLayerCount()) << "the result is the only pop-up";
    EXPECT_EQ(engine::Point(0, 0), result->getPosition());
    EXPECT_TRUE(levelUpShown(result));
    // The report gave 40 as the level before. Showing the result has moved it up to the level
    // after, 41, which is why a second showing finds no gain.
    EXPECT_EQ(41, arena().fightResult->levelBefore);
    EXPECT_EQ("青云子", labelText(result, "m_NamePlayer2"));

    const ArenaRequest sent = requestSentBy<ArenaRequest>(kArena, [&] {
        tap(button(result, "m_SureButton"));
        // Checked inside the press, while the reply is still out; once the arena stands, the
        // loading sign must be gone again.
        EXPECT_TRUE(loadingShown());
    });
    EXPECT_EQ(kIndex, sent.requesttype());
    ASSERT_TRUE(stepUntil([] { return mainSceneContent<ArenaLayer>() != nullptr; }));
    EXPECT_EQ(nullptr, dynamic_cast<BattleScene*>(engine::Director::instance().getRunningScene()));
    EXPECT_NE(nullptr, ScenesManager::shareManage()->getGameMainScene());
    EXPECT_FALSE(loadingShown());
}

TEST_F(ArenaResultTest, TheReplayPlaysTheFightAgainWithoutAskingAndItsResultShowsNoLevelUp)
{
    ArenaLayer* screen = openArenaAnswering(fight(BattleEnum_BattleResultType_WIN, {120, 30}, 40, 41));
    ASSERT_NE(nullptr, screen);
    testsupport::TouchInjector::tap(opponentPoint(screen, 0));
    ArenaResult* first = awaitResultOverBattle();
    ASSERT_NE(nullptr, first);
    // Scene and request count are both taken before the replay is pressed: the pointer tells the
    // replay's battle from this one, and the count is the base for showing that nothing more was
    // asked.
    const engine::Scene* firstBattle = engine::Director::instance().getRunningScene();
    const std::size_t asked = requestsOf(kArena);

    const unsigned int effects = testsupport::effectsPlayedWhile([&] { tap(button(first, "m_ReplayButton")); });
    EXPECT_EQ(1u, effects);
    ArenaResult* again = awaitResultOverBattle(firstBattle);
    ASSERT_NE(nullptr, again);
    // The first showing left levelBefore at 41, so the same fight now compares 41 with 41.
    EXPECT_FALSE(levelUpShown(again));
    EXPECT_EQ(asked, requestsOf(kArena)) << "a replay asks nothing";
}

TEST_F(ArenaResultTest, OnlyALossShowsDefeatDarkStarsAndTheGetStrongerBox)
{
    // The pictures split between the loss and the three other cases: a tie and a report without a
    // verdict get the winner's lettering and the bright stars.
    const struct {
        const char* name;
        BattleEnum_BattleResultType verdict;
        bool withVerdict;
        const char* lettering;
        const char* star;
    } cases[] = {
        {"win", BattleEnum_BattleResultType_WIN, true, "Texture/NEW/ZT_WanSheng.png", "Texture/NEW/TP_Xing.png"},
        {"loss", BattleEnum_BattleResultType_LOSS, true, "Texture/NEW/ZT_ZhanBai.png", "Texture/NEW/TP_Xing_AN.png"},
        {"tie", BattleEnum_BattleResultType_TIE, true, "Texture/NEW/ZT_WanSheng.png", "Texture/NEW/TP_Xing.png"},
        {"none", BattleEnum_BattleResultType_WIN, false, "Texture/NEW/ZT_WanSheng.png", "Texture/NEW/TP_Xing.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The holder keeps the last verdict when a report has none: start from none at all.
        arena().fightResult->resultType = 0;
        ArenaResponse fought = fight(c.verdict, {120}, 40, 40);
        // Index 1 is the second battle of the report. Clearing the field there makes it absent,
        // although fight() was given a win, so the holder has no new verdict to put over the 0 set
        // above.
        if (!c.withVerdict) fought.mutable_battle(1)->mutable_result()->clear_resulttype();
        ArenaResult* result = showResultOf(fought);
        ASSERT_NE(nullptr, result);
        EXPECT_EQ(c.lettering, pictureOf(result, "m_ResultSprite"));
        for (const char* star : {"m_FirstStar", "m_SecondStar", "m_ThirdStar"}) EXPECT_EQ(c.star, pictureOf(result, star));
        m_engine.stepFrame();
        // Expected for the loss case alone. The "none" case passes a win as its verdict, so
        // withVerdict would matter here only for a loss whose verdict is cleared.
        EXPECT_EQ(c.verdict == BattleEnum_BattleResultType_LOSS && c.withVerdict,
                  newestOnRunningScene<StrengthenTips>() != nullptr);
        closeAll();
    }
}

TEST_F(ArenaResultTest, BothFightersShowTheirHeadsNamesAndLevels)
{
    // The own level is set to the 39 that the report also gives before and after, so both agree on
    // Lv.39 and no gain is involved. The opponent's 41 comes with the fight.
    player().level = 39;
    ArenaResult* result = showResultOf(fight(BattleEnum_BattleResultType_WIN, {}, 39, 39));
    ASSERT_NE(nullptr, result);
    EXPECT_EQ("逍遥子", labelText(result, "m_NamePlayer1"));
    EXPECT_EQ("Lv.39", labelText(result, "m_LevelPlayer1"));
    EXPECT_EQ("青云子", labelText(result, "m_NamePlayer2"));
    EXPECT_EQ("Lv.41", labelText(result, "m_LevelPlayer2"));
    EXPECT_EQ("Texture/Head/head_26001.png", pictureOf(result, "m_Player2"));
    EXPECT_EQ("Texture/Equ/equip_20001.png", pictureOf(result, "m_VipPlayer2"));
    // The own record of this fight names no head or badge: the default picture.
    EXPECT_EQ("Texture/Common/HaLei.png", pictureOf(result, "m_Player1"));
}

TEST_F(ArenaResultTest, TheFirstAwardCountsUpAsGoldAndTheSecondAsPrestige)
{
    // The flags say which awards get a counter. A counter takes the place of its laid-out label,
    // so with {120} the m_Gold label is hidden and "+120" appears, while m_Prestige stays visible.
    const struct {
        std::vector<int> awards;
        bool gold;
        bool prestige;
    } cases[] = {{{}, false, false}, {{120}, true, false}, {{120, 30}, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.awards.size());
        ArenaResult* result = showResultOf(fight(BattleEnum_BattleResultType_WIN, c.awards, 40, 40));
        ASSERT_NE(nullptr, result);
        EXPECT_EQ(!c.gold, shown(result, "m_Gold"));
        EXPECT_EQ(!c.prestige, shown(result, "m_Prestige"));
        // The counters run up over time, so their texts are read after three seconds; read too
        // early, one could still show a number below its award.
        m_engine.stepSeconds(3.0);
        std::vector<std::string> counted;
        for (ChangeValueLabel* counter : countersOn(result)) counted.push_back(counter->getString());
        std::vector<std::string> expected;
        if (c.prestige) expected.push_back("+30");
        if (c.gold) expected.push_back("+120");
        EXPECT_EQ(expected, counted) << "prestige is counted first";
        if (c.gold) {
            // The gold counter is the last one, also when it is the only one, and it has to stand
            // exactly where the hidden label was laid out.
            EXPECT_EQ(member<engine::Label>(result, "m_Gold")->getPosition(), countersOn(result).back()->getPosition());
        }
        closeAll();
    }
}

TEST_F(ArenaResultTest, AnAwardEntryThatIsNoGoodsLeavesItsLabelAsLaidOut)
{
    // Decoding and showing are separate here, unlike in showResultOf, because the award list has
    // to be changed between the two.
    ASSERT_TRUE(GameDataManager::shareManager()->decodeArenaFightData(
        testsupport::contentOf(fight(BattleEnum_BattleResultType_WIN, {120}, 40, 40))));
    // The ArenaUser takes index 0 and pushes the goods worth 120 to index 1. The place in the list
    // decides the label, so m_Gold keeps its layout, the 120 goes to prestige, and one counter is
    // made.
    arena().fightResult->awardList->insertObject(ArenaUser::create(), 0);
    ScenesManager::shareManage()->showArenaResultScene();
    m_engine.stepFrame();
    ArenaResult* result = newestOnRunningScene<ArenaResult>();
    ASSERT_NE(nullptr, result);
    EXPECT_TRUE(shown(result, "m_Gold"));
    EXPECT_FALSE(shown(result, "m_Prestige")) << "the goods in second place count as prestige";
    ASSERT_EQ(1u, countersOn(result).size());
}

TEST_F(ArenaResultTest, ALevelGainedShowsTheLevelUpOnceAndTheSameResultAgainShowsNone)
{
    const struct {
        int before;
        int after;
        bool levelUp;
    } cases[] = {{3, 4, true}, {4, 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        ArenaResult* result = showResultOf(fight(BattleEnum_BattleResultType_WIN, {}, c.before, c.after));
        ASSERT_NE(nullptr, result);
        EXPECT_EQ(c.levelUp, levelUpShown(result));
        EXPECT_EQ(c.after, arena().fightResult->levelBefore);
        closeAll();
        // Shown again without a new decode, so the holder still has what the first showing left:
        // after the rise from 3 to 4 it now compares 4 with 4.
        ScenesManager::shareManage()->showArenaResultScene();
        m_engine.stepFrame();
        ASSERT_NE(nullptr, newestOnRunningScene<ArenaResult>());
        EXPECT_FALSE(levelUpShown(newestOnRunningScene<ArenaResult>()));
        closeAll();
    }
}

TEST_F(ArenaResultTest, TheBackReplyOpensTheArenaOnlyForAnIndexThatDecodes)
{
    const struct {
        const char* name;
        std::string reply;
        bool arenaOpens;
        // Null means that no box may appear, an empty text means a box whose wording is not
        // checked, and any other text has to match exactly.
        const char* box;
    } cases[] = {
        {"success", testsupport::okReply(kArena, testsupport::contentOf(index(3))), true, nullptr},
        {"vip limit", testsupport::okReply(kArena, testsupport::contentOf(index(3, ArenaEnum_ArenaResultType_Vip_limit))),
         true, nullptr},
        {"fail",
         testsupport::okReply(kArena, testsupport::contentOf(refusal(kIndex, ArenaEnum_ArenaResultType_Fail, "竞技场维护中"))),
         false, "竞技场维护中"},
        {"another command", otherCommand(index(3)), false, nullptr},
        {"transport error", serverError(kArena), false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the main scene. The first two leave an arena open in it, while
        // the later ones check that none is there.
        ScenesManager::shareManage()->showGameMainScene();
        ASSERT_TRUE(stepUntil([] { return ScenesManager::shareManage()->getGameMainScene() != nullptr; }));
        ArenaResult* result = showResultOf(fight(BattleEnum_BattleResultType_WIN, {}, 40, 40));
        ASSERT_NE(nullptr, result);
        replyWithBytes(kArena, c.reply);
        pressAndAwaitReply([&] { tap(button(result, "m_SureButton")); });
        EXPECT_EQ(kIndex, lastRequest<ArenaRequest>(kArena).requesttype());
        if (c.arenaOpens) {
            ASSERT_TRUE(stepUntil([] { return mainSceneContent<ArenaLayer>() != nullptr; }));
            EXPECT_EQ(nullptr, newestOnRunningScene<ArenaResult>());
        } else {
            m_engine.stepFrame();
            // The same object has to be on top, not a result opened anew: a reply that opens no
            // arena leaves the player where he was.
            EXPECT_EQ(result, newestOnRunningScene<ArenaResult>());
            EXPECT_EQ(nullptr, mainSceneContent<ArenaLayer>());
        }
        EXPECT_FALSE(loadingShown());
        if (c.box) {
            EXPECT_NE(nullptr, newestOnRunningScene<WindowsTips>());
            if (*c.box) {
                EXPECT_EQ(c.box, messageBoxText());
            }
        } else {
            EXPECT_EQ(nullptr, newestOnRunningScene<WindowsTips>());
        }
        closeAll();
    }
}

TEST_F(ArenaResultTest, GuideSevenAtStepSixShowsItsBubbleNextFrameAndEndsWhileAnotherTypeShowsNothing)
{
    // Type 7 at step 6 ends when its bubble shows: the next type is 3, taken from the second
    // pending slot because the first holds -1, and the step goes back to 0. Type 5 keeps both its
    // type and its step 6.
    const struct {
        int type;
        bool bubble;
        int typeAfter;
        int stepAfter;
    } cases[] = {{7, true, 3, 0}, {5, false, 5, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        player().guideType = c.type;
        player().guideStep = 6;
        player().pendingGuideTypes[0] = -1;
        player().pendingGuideTypes[1] = 3;
        ASSERT_TRUE(GameDataManager::shareManager()->decodeArenaFightData(
            testsupport::contentOf(fight(BattleEnum_BattleResultType_WIN, {}, 40, 40))));
        // Opened without showResultOf, which steps the engine: the guide check runs in the next
        // frame, and the state before it has to be seen first.
        ScenesManager::shareManage()->showArenaResultScene();
        ArenaResult* result = newestOnRunningScene<ArenaResult>();
        ASSERT_NE(nullptr, result);
        EXPECT_FALSE(result->isTouchEnabled()) << "touch is off until the check";
        EXPECT_EQ(nullptr, newestOnRunningScene<TipsGuide>());
        m_engine.stepFrame();
        EXPECT_TRUE(result->isTouchEnabled());
        EXPECT_EQ(c.bubble, newestOnRunningScene<TipsGuide>() != nullptr);
        EXPECT_EQ(c.typeAfter, player().guideType);
        EXPECT_EQ(c.stepAfter, player().guideStep);
        closeAll();
    }
}

TEST_F(ArenaResultTest, CompareOnlyToastsThatItIsNotOpen)
{
    ArenaResult* result = showResultOf(fight(BattleEnum_BattleResultType_WIN, {}, 40, 40));
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(1u, testsupport::effectsPlayedWhile([&] { tap(button(result, "m_CompareButton")); }));
    EXPECT_EQ(std::vector<std::string>{"该功能暂未开放，敬请期待"}, toasts(result));
    EXPECT_EQ(nullptr, result->getChildByTag(ArenaResult::kCompareTag));
    // Counting from 0 works because the fight was decoded directly, so opening the result sent no
    // arena request either.
    EXPECT_TRUE(nothingSentSince(kArena, 0));
}

TEST_F(ArenaResultTest, TheComparisonShowsTwentySampleItemsAndItsSureClosesItInsideTheResult)
{
    ArenaResult* result = showResultOf(fight(BattleEnum_BattleResultType_WIN, {}, 40, 40));
    ASSERT_NE(nullptr, result);
    // Called directly because the compare button does nothing but toast, so no tap leads to this
    // layer.
    result->showArenaStrengthCompareScene();
    m_engine.stepFrames(2);
    auto* compare = dynamic_cast<StrengthCompareLayer*>(result->getChildByTag(ArenaResult::kCompareTag));
    ASSERT_NE(nullptr, compare);
    EXPECT_EQ(ArenaResult::kCompareTag, compare->getRemovalTag());

    CUITableView* table = compare->getTable();
    ASSERT_NE(nullptr, table);
    ASSERT_EQ(StrengthCompareLayer::kRows, compare->numberOfCellsInTableView(table));
    EXPECT_EQ(engine::Size(500, 200), compare->tableCellSizeForIndex(table, 0));
    int items = 0;
    // Two items in each row have to add up to the 20 counted below, which holds only while kRows
    // is 10.
    for (unsigned int row = 0; row < StrengthCompareLayer::kRows; ++row) {
        CUITableViewCell* cell = compare->tableCellAtIndex(table, row);
        ASSERT_NE(nullptr, cell);
        ASSERT_EQ(2u, cell->getChildren().size());
        for (engine::Node* child : cell->getChildren()) {
            auto* item = dynamic_cast<StrengthCompareItem*>(child);
            ASSERT_NE(nullptr, item);
            ++items;
            EXPECT_EQ("DDD", labelText(item, "m_Name"));
            EXPECT_EQ("1200", labelText(item, "m_Power"));
            EXPECT_EQ("980", labelText(item, "m_Stunt"));
            EXPECT_EQ("1300", labelText(item, "m_Spell"));
            EXPECT_EQ("fdsfdsa", labelText(item, "m_Skill"));
        }
        // The item's layout place is the origin.
        EXPECT_EQ(engine::Point(120, 100), cell->getChildren()[0]->getPosition());
        // The second item stands 230 to the right of the first, and both sit at 100, half the row
        // height of 200.
        EXPECT_EQ(engine::Point(350, 100), cell->getChildren()[1]->getPosition());
    }
    EXPECT_EQ(20, items);

    EXPECT_EQ(1u, testsupport::effectsPlayedWhile([&] { tap(button(compare, "m_SureButton")); }));
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, result->getChildByTag(ArenaResult::kCompareTag));
    EXPECT_EQ(result, newestOnRunningScene<ArenaResult>()) << "only the comparison goes";
}

} // namespace arenaresulttest
} // namespace
