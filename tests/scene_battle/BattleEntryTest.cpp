/*
 * Tests how battle reports enter the game, either as a list through play() or as raw bytes through
 * playBytes(). The first usable report becomes the hub's current battle, and the rest wait in the
 * field's queue. Reports are told apart by their maximum round, so a check for 7 or 9 says which
 * one was taken. The tests also cover input that yields nothing to play, and how the scene takes
 * over the units.
 */
#include "BattleFixture.h"

#include "Data/BattleUnitData.h"

namespace battletest {
namespace {

using BattleEntryTest = BattleFixture;

// A report that tells itself apart by its maximum round and its stars.
Battle numbered(int maxRound, int stars, BattleEnum_SkipType skip = BattleEnum_SkipType_NO_SKIP)
{
    Battle battle = threeASide(stars, skip);
    battle.mutable_round()->set_maxround(maxRound);
    addGroupStep(battle, {wait(PlayerSite_1, 100)});
    return battle;
}

Battle unusable()
{
    Battle battle = numbered(8, 1);
    // Without an enemy camp a report cannot be built into a battle, so the list form passes over
    // it.
    battle.mutable_troop()->clear_enemycamp();
    return battle;
}

TEST_F(BattleEntryTest, AListBuildsTheFirstUsableReportAndQueuesTheRestSkippingTheUnusable)
{
    ASSERT_TRUE(play({numbered(7, 1), unusable(), numbered(9, 2)}));
    ASSERT_NE(nullptr, battleScene());
    ASSERT_NE(nullptr, hub()->getBattle());
    EXPECT_EQ(7, hub()->getBattle()->getMaxRound());
    // Two of the three reports are usable. The count takes in the one being played, while the
    // queue holds just the one after it.
    EXPECT_EQ(2, field()->getBattleCount());
    ASSERT_EQ(1u, field()->getGameBattleSize());
    EXPECT_EQ(9, field()->getFirstBattle()->getMaxRound());
    EXPECT_EQ(2, field()->getWinLevel()) << "the field holds the last report's values";
}

TEST_F(BattleEntryTest, AListWithNothingToPlayShowsNothing)
{
    ASSERT_TRUE(play({numbered(7, 1), numbered(9, 2)}));
    engine::Scene* shown = battleScene();
    for (const std::vector<Battle>& reports : {std::vector<Battle>{}, std::vector<Battle>{unusable()}}) {
        EXPECT_FALSE(play(reports));
        EXPECT_EQ(shown, engine::Director::instance().getRunningScene());
        // The list form starts afresh even when it then finds nothing to play.
        EXPECT_EQ(nullptr, hub()->getBattle());
        EXPECT_EQ(0u, field()->getGameBattleSize());
    }
}

TEST_F(BattleEntryTest, BytesThatDoNotReadShowNothingAndKeepTheHeldBattle)
{
    ASSERT_TRUE(play({numbered(7, 1)}));
    GameBattle* held = hub()->getBattle();
    engine::Scene* shown = battleScene();
    // Unlike the list form, bytes that fail to read leave the running scene and the hub's battle
    // untouched.
    for (const std::string& bytes : {std::string(), std::string("\xff\x01not a battle", 14)}) {
        EXPECT_FALSE(playBytes(bytes));
        EXPECT_EQ(shown, engine::Director::instance().getRunningScene());
        EXPECT_EQ(held, hub()->getBattle());
    }
}

TEST_F(BattleEntryTest, BytesPlayOneReportWithNoBattleOfAnEarlierFightAfterIt)
{
    // A fight of three, skipped in its first battle, leaves nothing queued.
    const BattleEnum_SkipType all = BattleEnum_SkipType_SKIP_ALL;
    // Every report allows skipping the whole fight, so one press in the first battle also drops
    // the two still queued, and the finish is reported once.
    ASSERT_TRUE(play({numbered(7, 1, all), numbered(8, 2, all), numbered(9, 3, all)}));
    ASSERT_TRUE(playUntilRunning());
    ASSERT_TRUE(bar()->isSkipShown());
    bar()->onSkipButtonPressed(nullptr, 0);
    EXPECT_EQ(0u, field()->getGameBattleSize());
    ASSERT_TRUE(playUntil([this] { return m_finish->m_calls == 1; }));

    // A single report played later is the whole fight, even over a queue left by other means.
    field()->addGameBattle(GameBattle::createBattleByProto(numbered(11, 1)));
    ASSERT_TRUE(playBytes(bytesOf(numbered(10, 2))));
    EXPECT_EQ(10, hub()->getBattle()->getMaxRound());
    // The battle with maximum round 11 that was put in the queue above is dropped, not played
    // after this one.
    EXPECT_EQ(0u, field()->getGameBattleSize());
    ASSERT_TRUE(playUntil([this] { return m_finish->m_calls == 2; }));
    EXPECT_EQ(nullptr, hub()->getBattle());
}

TEST_F(BattleEntryTest, TheSceneReadsTheHeldBattleAndEmptiesItsUnitLists)
{
    ASSERT_TRUE(play({numbered(7, 1)}));
    GameBattle* battle = hub()->getBattle();
    EXPECT_EQ(3u, battle->getPlayerUnitSize());
    // The cards are made some frames after play() returns, and the array may still be null until
    // then, hence the check before count(). Once they exist, the battle's own unit lists are
    // empty.
    ASSERT_TRUE(playUntil([this] { return battleScene()->getPlayerCards() && battleScene()->getPlayerCards()->count() == 3; }));
    EXPECT_EQ(0u, battle->getPlayerUnitSize());
    EXPECT_EQ(0u, battle->getEnemyUnitSize());
    EXPECT_EQ(3u, battleScene()->getEnemyCards()->count());
}

} // namespace
} // namespace battletest
