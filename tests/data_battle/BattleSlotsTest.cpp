/*
 * Checks the two slots of the hub that a fight uses: the current battle, which the hub owns, and
 * the battle field, which it makes on demand. Battles are handed over as raw pointers and freed by
 * the hub or the field. The hub outlives each test and there is no SetUp, so the tests that set a
 * battle empty the slot again before they end.
 */
#include "support/BattleReports.h"

#include "Data/BattleField.h"
#include "Data/GameBattle.h"
#include "Data/GameDataManager.h"

#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

class BattleSlotsTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }

    static GameBattle* newBattle() { return battletest::decodeBytes(battletest::playableReport()); }

    GameDataManager* hub = GameDataManager::shareManager();
};

TEST_F(BattleSlotsTest, NoBattleBeforeTheFirstFightAndNoneAfterRelease)
{
    EXPECT_EQ(nullptr, hub->getBattle());
    hub->releaseBattle();
    EXPECT_EQ(nullptr, hub->getBattle());

    GameBattle* battle = newBattle();
    ASSERT_NE(nullptr, battle);
    hub->setBattle(battle);
    EXPECT_EQ(battle, hub->getBattle());
    hub->releaseBattle();
    EXPECT_EQ(nullptr, hub->getBattle());
    hub->releaseBattle();
    EXPECT_EQ(nullptr, hub->getBattle());
}

// The sanitizer reports a leak when the replaced battle is not freed and a double free when
// the battle handed over again is.
TEST_F(BattleSlotsTest, SettingABattleFreesTheOneHeldAndNullEmptiesTheSlot)
{
    hub->setBattle(newBattle());
    GameBattle* second = newBattle();
    hub->setBattle(second);
    EXPECT_EQ(second, hub->getBattle());
    // Handing over the battle already held must not free it; reading its steps afterwards shows it
    // is still alive.
    hub->setBattle(second);
    EXPECT_EQ(second, hub->getBattle());
    EXPECT_EQ(1u, second->getBattleStepSize());
    hub->setBattle(nullptr);
    EXPECT_EQ(nullptr, hub->getBattle());
}

TEST_F(BattleSlotsTest, TheFieldIsCreatedZeroedAndReleasedWithTheBattlesStillQueued)
{
    BattleField* field = hub->getBattleField();
    ASSERT_NE(nullptr, field);
    EXPECT_EQ(field, hub->getBattleField());
    hub->releaseBattleField();
    // Releasing with no field held must do nothing.
    hub->releaseBattleField();

    field = hub->getBattleField();
    field->addGameBattle(newBattle());
    field->addGameBattle(newBattle());
    field->setBattleCount(3);
    field->setWinLevel(2);
    // The test never sets this value: decoding the battles above wrote the report's scene id, 5,
    // into the hub's field.
    EXPECT_EQ(5, field->getBattleBgId());
    hub->releaseBattleField();

    // The getter makes a new field after the release, so none of the values set above may show
    // here.
    const BattleField* fresh = hub->getBattleField();
    ASSERT_NE(nullptr, fresh);
    EXPECT_EQ(0u, fresh->getGameBattleSize());
    EXPECT_EQ(nullptr, fresh->getFirstBattle());
    EXPECT_EQ(0, fresh->getBattleBgId());
    EXPECT_EQ(0, static_cast<int>(fresh->getBattleResult()));
    EXPECT_EQ(0, static_cast<int>(fresh->getBattleSkipType()));
    EXPECT_EQ(0, fresh->getWinLevel());
    EXPECT_EQ(0, fresh->getBattleCount());
}

} // namespace
