/*
 * Checks the queue of battles a BattleField holds: the order they come out in, who frees them, and
 * how a fight moves them into the hub one by one. Each battle gets its own maximum round, so
 * getMaxRound() tells which one a test is looking at. The hub is shared by the whole process, so
 * its battle and field are released before each test, and the pool is drained after it.
 */
#include "support/BattleReports.h"

#include "Data/BattleField.h"
#include "Data/GameBattle.h"
#include "Data/GameDataManager.h"

#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class BattleQueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hub->releaseBattle();
        hub->releaseBattleField();
    }
    void TearDown() override { engine::AutoreleasePool::current().drain(); }

    // A battle with the given maximum round, to tell battles apart.
    static GameBattle* battleOfRounds(int maxRound)
    {
        Battle report = battletest::playableReport();
        report.mutable_round()->set_maxround(maxRound);
        // The caller owns the returned battle and has to queue it, set it on the hub or wrap it.
        GameBattle* battle = battletest::decodeBytes(report);
        EXPECT_NE(nullptr, battle);
        return battle;
    }

    GameDataManager* hub = GameDataManager::shareManager();
};

TEST_F(BattleQueueTest, BattlesPlayInTheOrderTheyWereQueued)
{
    BattleField field;
    EXPECT_EQ(nullptr, field.getFirstBattle());
    // Removing from an empty queue has to be a harmless no-op.
    field.removeFirstBattle();
    for (int rounds = 1; rounds <= 3; ++rounds) field.addGameBattle(battleOfRounds(rounds));
    // The count is stored apart from the queue: it reads 4 while three battles are queued.
    field.setBattleCount(4);
    EXPECT_EQ(4, field.getBattleCount());
    ASSERT_EQ(3u, field.getGameBattleSize());
    EXPECT_EQ(2, field.getBattleAt(1)->getMaxRound());
    EXPECT_EQ(nullptr, field.getBattleAt(-1));
    EXPECT_EQ(nullptr, field.getBattleAt(3));

    // Taking the front hands it over: the field no longer frees it.
    std::unique_ptr<GameBattle> taken(field.getFirstBattle());
    field.removeFirstBattle();
    EXPECT_EQ(1, taken->getMaxRound());
    EXPECT_EQ(2u, field.getGameBattleSize());
    EXPECT_EQ(2, field.getFirstBattle()->getMaxRound());
    // The two still queued are freed with the field.
}

TEST_F(BattleQueueTest, TheQueueRefusesNullAndABattleItAlreadyOwns)
{
    BattleField field;
    field.addGameBattle(nullptr);
    GameBattle* battle = battleOfRounds(1);
    field.addGameBattle(battle);
    // A second entry for the same pointer would make the field free it twice.
    field.addGameBattle(battle);
    EXPECT_EQ(1u, field.getGameBattleSize());
}

TEST_F(BattleQueueTest, AFightMakesTheFirstBattleCurrentAndPlaysTheQueueThroughTheHub)
{
    hub->setBattle(battleOfRounds(1));
    hub->getBattleField()->addGameBattle(battleOfRounds(2));
    hub->getBattleField()->addGameBattle(battleOfRounds(3));
    engine::AutoreleasePool::current().drain();

    for (int rounds = 2; rounds <= 3; ++rounds) {
        BattleField* field = hub->getBattleField();
        // Reading the front leaves it queued, so the hub takes it first and the removal then drops
        // the entry without freeing the battle.
        hub->setBattle(field->getFirstBattle());
        field->removeFirstBattle();
        EXPECT_EQ(rounds, hub->getBattle()->getMaxRound());
    }
    EXPECT_EQ(0u, hub->getBattleField()->getGameBattleSize());
    hub->releaseBattle();
    EXPECT_EQ(nullptr, hub->getBattle());
}

} // namespace
