/*
 * Covers decoding a battle report into a GameBattle, from the message and from its bytes, and
 * reading back its steps, unit actions, single actions and units. Tests start from
 * playableReport() and change just the part they are about. Decoding has two effects outside the
 * battle: it writes the fight values into the hub's BattleField and takes hold of the action
 * table. The fixture therefore releases the field before each test, while the helpers drain the
 * pool and hand the battle over in a unique_ptr.
 */
#include "support/BattleReports.h"

#include "AppShell/DataInfoFile.h"
#include "Data/BattleActionStep.h"
#include "Data/BattleField.h"
#include "Data/BattleUnitAction.h"
#include "Data/BattleUnitData.h"
#include "Data/GameBattle.h"
#include "Data/GameDataManager.h"
#include "Data/SingleAction.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using battletest::action;
using battletest::addGroupStep;
using battletest::campSite;
using battletest::playableReport;

using BattlePtr = std::unique_ptr<GameBattle>;

// Each decoded battle is read after the frame's pool has drained: the records must live on
// through the lists that retain them.
BattlePtr drained(GameBattle* battle)
{
    engine::AutoreleasePool::current().drain();
    // A failed decode passes through as an empty pointer, so callers can compare the result with
    // nullptr.
    return BattlePtr(battle);
}

BattlePtr fromMessage(const Battle& report)
{
    return drained(GameBattle::createBattleByProto(report));
}

BattlePtr fromBytes(const Battle& report)
{
    return drained(battletest::decodeBytes(report));
}

class GameBattleTest : public ::testing::Test {
protected:
    // Values written by an earlier test's decode would otherwise still be in the shared field.
    void SetUp() override { GameDataManager::shareManager()->releaseBattleField(); }
    void TearDown() override
    {
        // The sink captures this, so it has to be replaced before the fixture is destroyed.
        engine::setLogSink({});
        engine::AutoreleasePool::current().drain();
    }

    // Collects log lines from here until TearDown; a test that checks several cases clears them
    // between cases.
    void captureLog()
    {
        engine::setLogSink([this](engine::LogPriority, const std::string&, const std::string& line) {
            lines.push_back(line);
        });
    }
    // Compares whole lines, so a text that is merely part of a longer line does not count.
    bool logged(const std::string& text) const
    {
        for (const std::string& line : lines) {
            if (line == text) return true;
        }
        return false;
    }

    std::vector<std::string> lines;
};

// Per step: the number of unit actions, or -1 for a round-end marker.
using StepShape = std::vector<int>;

// Boils a battle down to one number per step, so a whole decode compares in one line: {1, -1} is a
// step with one unit action followed by a round end.
StepShape shapeOf(const GameBattle& battle)
{
    StepShape shape;
    for (std::size_t i = 0; i < battle.getBattleStepSize(); ++i) {
        const BattleActionStep* step = battle.getBattleStepsAtIndex(static_cast<int>(i));
        if (step->isRoundEnd) {
            // The -1 would hide unit actions stored in a marker, so their absence is checked here.
            EXPECT_EQ(0u, step->getUnitSimuStepActionSize());
            shape.push_back(-1);
        } else {
            shape.push_back(static_cast<int>(step->getUnitSimuStepActionSize()));
        }
    }
    return shape;
}

// One change to the playable report and what decoding it must give. The steps are not compared
// when decodes is false.
struct ReportCase {
    const char* name;
    std::function<void(Battle&)> change;
    bool decodes;
    StepShape steps;
};

TEST_F(GameBattleTest, ReportsDecodeIntoStepsOrGiveNullThroughBothFactories)
{
    // The playable report has one step with one unit action, so expected shapes start with 1
    // unless the change clears the steps.
    const std::vector<ReportCase> cases = {
        {"one attack", [](Battle&) {}, true, {1}},
        {"only a round end", [](Battle& b) {
             b.mutable_round()->clear_step();
             b.mutable_round()->add_step()->set_roundend(true);
         }, true, {-1}},
        {"empty round step without round end adds nothing", [](Battle& b) {
             b.mutable_round()->add_step();
             b.mutable_round()->add_step()->set_roundend(true);
         }, true, {1, -1}},
        {"two groups with round end give no marker", [](Battle& b) {
             // Each group becomes a step of its own: the report's step and these two give 1, 1, 1.
             // The round-end flag makes a marker on a step without groups, but not here.
             Round_RoundStep* step = b.mutable_round()->add_step();
             step->set_roundend(true);
             *step->add_sametimeactions()->add_action() = action(EnemySite_2, 43002, {PlayerSite_1});
             *step->add_sametimeactions()->add_action() = action(PlayerSite_1, 60001);
         }, true, {1, 1, 1}},
        {"group without actions", [](Battle& b) { b.mutable_round()->add_step()->add_sametimeactions(); },
         true, {1, 0}},
        {"unknown effect id", [](Battle& b) {
             addGroupStep(b, {action(EnemySite_2, 123456789, {PlayerSite_1})});
         }, true, {1, 1}},
        {"no steps", [](Battle& b) { b.mutable_round()->clear_step(); }, false, {}},
        {"only empty round steps leave a battle without steps", [](Battle& b) {
             // The difference to the case above is one empty step: a report with no step at all is
             // refused, while this one decodes although nothing comes out of it.
             b.mutable_round()->clear_step();
             b.mutable_round()->add_step();
         }, true, {}},
        {"no player camp", [](Battle& b) { b.mutable_troop()->clear_playercamp(); }, false, {}},
        {"no enemy camp", [](Battle& b) { b.mutable_troop()->clear_enemycamp(); }, false, {}},
    };
    for (const ReportCase& report : cases) {
        // Built anew for each case, so changes do not add up.
        Battle battle = playableReport();
        report.change(battle);
        // Both ways in must agree, so each case runs once on the message itself and once on its
        // serialized bytes.
        const std::function<BattlePtr(const Battle&)> factories[] = {fromMessage, fromBytes};
        for (int kind = 0; kind < 2; ++kind) {
            SCOPED_TRACE(std::string(report.name) + (kind == 0 ? " (message)" : " (bytes)"));
            BattlePtr decoded = factories[kind](battle);
            // Has to be an ASSERT: the checks below dereference the battle, and a battle that
            // should have been null must not go on to them.
            ASSERT_EQ(report.decodes, decoded != nullptr);
            if (!decoded) continue;
            EXPECT_EQ(report.steps, shapeOf(*decoded));
            EXPECT_EQ(0, decoded->getCurrentStep());
            EXPECT_EQ(0, decoded->getCurrentRound());
            // The round limit comes from the playable report, while the current step and round
            // start at 0.
            EXPECT_EQ(3, decoded->getMaxRound());
            EXPECT_EQ(1u, decoded->getPlayerUnitSize());
            EXPECT_EQ(1u, decoded->getEnemyUnitSize());
        }
    }
}

TEST_F(GameBattleTest, UnreadableBytesGiveNull)
{
    const std::string whole = battletest::bytesOf(playableReport());
    Battle withoutTroop = playableReport();
    withoutTroop.clear_troop();
    // An acting site the schema does not know leaves the action without its required site.
    std::string unknownSiteBytes;
    {
        Action wire;
        // The generated setter takes just the enum's known values, so 99 is written as an unknown
        // field under the site's number. On the wire it looks like a site from a newer schema; the
        // parser sets it aside and the required field stays unset.
        wire.mutable_unknown_fields()->AddVarint(Action::kOriSiteIDFieldNumber, 99);
        Battle partial = playableReport();
        *partial.mutable_round()->mutable_step(0)->mutable_sametimeactions(0)->mutable_action(0) = wire;
        // The partial form is needed because the action has no site in memory, and the ordinary
        // serializer insists on required fields.
        unknownSiteBytes = partial.SerializePartialAsString();
    }
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"cut by one byte", whole.substr(0, whole.size() - 1)},
        {"garbage", std::string("\xff\xff\xff\xff\x0f\x01", 6)},
        {"required troop missing", battletest::bytesOf(withoutTroop)},
        {"unknown acting site", unknownSiteBytes},
    };
    for (const auto& report : cases) {
        SCOPED_TRACE(report.first);
        EXPECT_EQ(nullptr, drained(GameBattle::createBattleByProto(report.second)));
        // The factory reports failure by null and a direct decode by false; both have to refuse
        // the same bytes.
        GameBattle battle;
        EXPECT_FALSE(battle.decodeBattleProtoData(report.second));
    }
}

TEST_F(GameBattleTest, AGroupMakesOneUnitActionPerSiteInTheOrderTheSitesFirstAct)
{
    Battle report = playableReport();
    report.mutable_round()->clear_step();
    // Four actions by three sites: action 3 joins the unit action that action 1 opened for
    // EnemySite_2, which gives {1, 3}, {2}, {4}. Without the grouping there would be four entries.
    addGroupStep(report, {action(EnemySite_2, 1), action(PlayerSite_2, 2), action(EnemySite_2, 3),
                          action(PlayerSite_3, 4)});
    BattlePtr battle = fromBytes(report);
    ASSERT_NE(nullptr, battle);
    const BattleActionStep* step = battle->getBattleStepsAtIndex(0);
    ASSERT_EQ(3u, step->getUnitSimuStepActionSize());
    const SiteID sites[] = {EnemySite_2, PlayerSite_2, PlayerSite_3};
    const std::vector<std::vector<int>> effects = {{1, 3}, {2}, {4}};
    for (int i = 0; i < 3; ++i) {
        const BattleUnitAction* unitAction = step->getUnitComboActionAt(i);
        EXPECT_EQ(sites[i], unitAction->getUnitSiteID());
        std::vector<int> played;
        // The array hands out plain engine::Ref pointers, so each has to be cast to the type the
        // list is known to hold.
        for (engine::Ref* single : *unitAction->getComboActions()) {
            played.push_back(static_cast<SingleAction*>(single)->getEffect());
        }
        EXPECT_EQ(effects[static_cast<std::size_t>(i)], played);
        EXPECT_EQ(played.size(), unitAction->getComboActionSize());
    }
    // With three unit actions the valid indexes are 0 to 2; one step outside at either end gives
    // null.
    EXPECT_EQ(nullptr, step->getUnitComboActionAt(-1));
    EXPECT_EQ(nullptr, step->getUnitComboActionAt(3));
}

TEST_F(GameBattleTest, ActionsCarryWhatTheReportGivesAndKeepTheRestAtZero)
{
    // Decoding a single action needs no report loaded first, so an empty battle will do.
    GameBattle battle;
    Action bare;
    // The acting site is required by the schema; everything else is left out to show the defaults.
    bare.set_orisiteid(PlayerSite_1);
    const SingleAction* fresh = battle.decodeBattleAction(bare);
    EXPECT_FALSE(fresh->hasPropertyChange());
    EXPECT_FALSE(fresh->isShowValueAni());
    EXPECT_FALSE(fresh->isStatusOn());
    EXPECT_EQ(0, fresh->getEffect());
    EXPECT_EQ(0, static_cast<int>(fresh->getStatus()));
    EXPECT_EQ(0.0f, fresh->getDelayTime());
    EXPECT_EQ(0.0f, fresh->getForwardTime());
    EXPECT_EQ(0u, fresh->getActionTargetSize());

    Action full = action(PlayerSite_1, 49001, {EnemySite_1, EnemySite_3});
    full.mutable_propertychange()->set_property(HP);
    full.mutable_propertychange()->set_delta(-120);
    full.mutable_propertychange()->set_currentvalue(380);
    full.set_status(State_Dizzy);
    full.set_stateon(true);
    // The report gives the delay in thousandths: 250 reads back as 0.25. The advance below is
    // passed on unscaled, 0.3 as 0.3.
    full.set_delay(250);
    full.set_needadvance(true);
    full.set_advance(0.3f);
    const SingleAction* single = battle.decodeBattleAction(full);
    EXPECT_TRUE(single->hasPropertyChange());
    EXPECT_TRUE(single->isShowValueAni());
    EXPECT_EQ(HP, single->getProperty());
    EXPECT_EQ(-120, single->getPropertyDelta());
    EXPECT_EQ(380, single->getCurPropertyValue());
    EXPECT_EQ(State_Dizzy, single->getStatus());
    EXPECT_TRUE(single->isStatusOn());
    EXPECT_EQ(49001, single->getEffect());
    EXPECT_FLOAT_EQ(0.25f, single->getDelayTime());
    EXPECT_FLOAT_EQ(0.3f, single->getForwardTime());
    ASSERT_EQ(2u, single->getActionTargetSize());
    EXPECT_EQ(EnemySite_1, single->getActionTargetAt(0));
    EXPECT_EQ(EnemySite_3, single->getActionTargetAt(1));
    // Reading past the last target gives NoneSite, so a caller can tell it from a real site.
    EXPECT_EQ(NoneSite, single->getActionTargetAt(2));

    full.mutable_propertychange()->set_notshow(true);
    // The advance of 0.3 is still in the message; without needadvance it is ignored and the
    // forward time is 0.
    full.set_needadvance(false);
    const SingleAction* hidden = battle.decodeBattleAction(full);
    EXPECT_FALSE(hidden->isShowValueAni());
    EXPECT_EQ(0.0f, hidden->getForwardTime());
}

TEST_F(GameBattleTest, OnlyAnAttackWithoutTargetsLogsTheMissingTarget)
{
    // The log line is matched letter by letter, spelling included, so the text here and in the
    // decoder must change together.
    const char* missing = "Battle Action data Error, No Taget site ID~~~~";
    GameBattle battle;
    captureLog();
    // The cases sit on both edges of the attack range: 43000 and 48999 still log, 42999 and 49000
    // no longer do. 45000 lies inside but has a target, so it stays quiet.
    const struct {
        int effect;
        bool targeted;
        bool logs;
    } cases[] = {{43000, false, true}, {48999, false, true}, {42999, false, false},
                 {49000, false, false}, {45000, true, false}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.effect);
        // A line left from the case before would count for this one.
        lines.clear();
        Action wire = entry.targeted ? action(PlayerSite_1, entry.effect, {EnemySite_1})
                                     : action(PlayerSite_1, entry.effect);
        // The missing target is logged, not refused: the action is decoded in either case.
        EXPECT_EQ(entry.effect, battle.decodeBattleAction(wire)->getEffect());
        EXPECT_EQ(entry.logs, logged(missing));
    }
}

TEST_F(GameBattleTest, UnitsKeepTheirFullHitPointsAndTheReportsValues)
{
    Battle report = playableReport();
    CampSite* boss = report.mutable_troop()->mutable_enemycamp(0);
    boss->set_isboss(true);
    Unit* unit = boss->mutable_unit();
    unit->set_name("Gate warden");
    // Too large for 32 bits on purpose: cut to the low 32 bits these hit points would read 100,
    // and the maximum below would read 0.
    unit->set_hp((std::int64_t{1} << 32) + 100);
    unit->set_maxhp((std::int64_t{1} << 33));
    unit->set_vp(40);
    unit->set_level(27);
    unit->set_status(State_Posion);
    // The report names the starting vigour site by a whole camp entry, of which the battle gives
    // back the site.
    report.mutable_troop()->mutable_vpstartenemy()->CopyFrom(*boss);
    BattlePtr battle = fromBytes(report);
    ASSERT_NE(nullptr, battle);

    const auto* enemy = static_cast<BattleUnitData*>(battle->getEnemyUnits()->objectAtIndex(0));
    EXPECT_EQ(EnemySite_2, enemy->getSiteID());
    EXPECT_EQ("Gate warden", enemy->getName());
    EXPECT_EQ((std::int64_t{1} << 32) + 100, enemy->getHp());
    EXPECT_EQ(std::int64_t{1} << 33, enemy->getMaxHp());
    EXPECT_EQ(40, enemy->getVP());
    EXPECT_EQ(27, enemy->getLevel());
    // Not set above: the sprite id comes from the playable report, which shows that changing other
    // fields leaves it alone.
    EXPECT_EQ(22, enemy->getSpriteID());
    EXPECT_EQ(State_Posion, enemy->getStatus());
    EXPECT_TRUE(enemy->getBoss());

    // The player's unit was not touched, so the boss mark and status of the enemy must not show up
    // on it.
    const auto* player = static_cast<BattleUnitData*>(battle->getPlayerUnits()->objectAtIndex(0));
    EXPECT_EQ(State_Normal, player->getStatus());
    EXPECT_FALSE(player->getBoss());

    EXPECT_EQ(EnemySite_2, battle->getInitEnemyVPSite());
    // No starting site was given for the player, which reads as NoneSite rather than as a default
    // camp.
    EXPECT_EQ(NoneSite, battle->getInitPlayerVPSite());
}

TEST_F(GameBattleTest, EveryDecodedReportOverwritesTheFightValuesAFailingOneIncluded)
{
    Battle first = playableReport();
    Battle failing = playableReport();
    failing.set_scenesid(9);
    failing.mutable_result()->set_resulttype(BattleEnum_BattleResultType_LOSS);
    failing.mutable_result()->set_starlevel(1);
    failing.mutable_result()->set_skiptype(BattleEnum_SkipType_SKIP_ALL);
    // Without an enemy camp the decode gives null, yet the scene and result set above must still
    // reach the field.
    failing.mutable_troop()->clear_enemycamp();

    BattlePtr played = fromBytes(first);
    ASSERT_NE(nullptr, played);
    // A null result does not mean nothing happened: from here on the field describes this report,
    // although the battle still held is the first one.
    EXPECT_EQ(nullptr, fromBytes(failing));
    const BattleField* field = GameDataManager::shareManager()->getBattleField();
    EXPECT_EQ(9, field->getBattleBgId());
    EXPECT_EQ(BattleEnum_BattleResultType_LOSS, field->getBattleResult());
    EXPECT_EQ(1, field->getWinLevel());
    EXPECT_EQ(BattleEnum_SkipType_SKIP_ALL, field->getBattleSkipType());

    // A report without its result leaves the result values alone.
    Battle noResult = playableReport();
    noResult.clear_result();
    EXPECT_NE(nullptr, fromMessage(noResult));
    // The scene is back at the playable report's 5 while LOSS stays from the failing report: the
    // scene is written on its own, the result when present.
    EXPECT_EQ(5, field->getBattleBgId());
    EXPECT_EQ(BattleEnum_BattleResultType_LOSS, field->getBattleResult());
}

TEST_F(GameBattleTest, StepsAdvanceUntilTheLastAndClearKeepsTheRoundLimitAndVigourSites)
{
    Battle report = playableReport();
    report.mutable_troop()->mutable_vpstartplayer()->CopyFrom(report.troop().playercamp(0));
    BattlePtr single = fromMessage(report);
    ASSERT_NE(nullptr, single);
    // With one step, step 0 is already the last, so the call refuses and the index stays.
    EXPECT_FALSE(single->goToNextStep());
    EXPECT_EQ(0, single->getCurrentStep());

    // Together with the report's own step this makes three: two attacks and a round-end marker.
    // The index goes 0, 1, 2 and the third call refuses.
    addGroupStep(report, {action(EnemySite_2, 43001, {PlayerSite_1})});
    report.mutable_round()->add_step()->set_roundend(true);
    BattlePtr three = fromMessage(report);
    ASSERT_NE(nullptr, three);
    EXPECT_EQ(nullptr, three->getBattleStepsAtIndex(-1));
    EXPECT_EQ(nullptr, three->getBattleStepsAtIndex(3));
    EXPECT_TRUE(three->goToNextStep());
    EXPECT_EQ(1, three->getCurrentStep());
    EXPECT_TRUE(three->goToNextStep());
    EXPECT_FALSE(three->goToNextStep());
    EXPECT_EQ(2, three->getCurrentStep());

    // Set to a value other than 0 so that the reset in Clear() can be seen.
    three->setCurrentRound(2);
    three->Clear();
    EXPECT_EQ(0u, three->getBattleStepSize());
    EXPECT_EQ(0u, three->getPlayerUnitSize());
    EXPECT_EQ(0u, three->getEnemyUnitSize());
    EXPECT_EQ(0, three->getCurrentStep());
    EXPECT_EQ(0, three->getCurrentRound());
    // The round limit and the vigour site survive the Clear(), so a later reader must not take
    // them for signs of a loaded battle.
    EXPECT_EQ(3, three->getMaxRound());
    EXPECT_EQ(PlayerSite_1, three->getInitPlayerVPSite());

    // The same battle decodes a new report in place of the old one.
    EXPECT_TRUE(three->decodeBattleProtoData(battletest::bytesOf(report)));
    // Three steps and one unit, not more: the new report must not be appended to what was there.
    EXPECT_EQ(3u, three->getBattleStepSize());
    EXPECT_EQ(1u, three->getPlayerUnitSize());
}

TEST_F(GameBattleTest, RecordsHandedOutByTheBattleOutliveItWhileSomeoneRetainsThem)
{
    BattlePtr battle = fromBytes(playableReport());
    ASSERT_NE(nullptr, battle);
    BattleUnitAction* unitAction = battle->getBattleStepsAtIndex(0)->getUnitComboActionAt(0);
    // The battle's own lists are about to go. This extra hold keeps the unit action alive, and
    // through it the single actions in its list.
    unitAction->retain();
    battle.reset();
    EXPECT_EQ(PlayerSite_1, unitAction->getUnitSiteID());
    ASSERT_EQ(1u, unitAction->getComboActionSize());
    EXPECT_EQ(43001, static_cast<SingleAction*>(unitAction->getComboActions()->objectAtIndex(0))->getEffect());
    // Gives back the hold taken above; without it the record would leak.
    unitAction->release();
}

TEST_F(GameBattleTest, DecodedBattlesHoldTheActionTableAndReleaseOnlyWhatTheirOwnLoadLoaded)
{
    // The action table is loaded from the package's resources, so the root has to be set before
    // the first decode here.
    engine::FileUtils::instance().setResourceRoot(PACKAGE_RES_DIR);
    DataInfoFile* tables = GameDataManager::shareManager()->getDataInfo();
    // A precondition: if someone else already held the table, the null checks below could not tell
    // what the battles release.
    ASSERT_EQ(nullptr, tables->getActionInfoDict());

    // A failed decode takes nothing; a fight's battles hold the table until the last one goes.
    Battle unplayable = playableReport();
    unplayable.mutable_troop()->clear_enemycamp();
    EXPECT_EQ(nullptr, fromMessage(unplayable));
    EXPECT_EQ(nullptr, tables->getActionInfoDict());
    BattlePtr first = fromMessage(playableReport());
    BattlePtr queued = fromBytes(playableReport());
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, queued);
    // Decoding again into the same battle must not take a second hold; otherwise the table would
    // still be loaded after queued is reset.
    EXPECT_TRUE(queued->decodeBattle(playableReport()));
    EXPECT_NE(nullptr, tables->getActionInfoDict());
    // Two battles hold the table, so it stays after the first goes and is released with the
    // second.
    first.reset();
    EXPECT_NE(nullptr, tables->getActionInfoDict());
    queued.reset();
    EXPECT_EQ(nullptr, tables->getActionInfoDict());

    // A screen that loaded the table keeps it after the battle goes.
    ASSERT_TRUE(tables->loadActionInfoData());
    // This battle finds the table already loaded by the call above, so its end must not release
    // it.
    fromMessage(playableReport()).reset();
    EXPECT_NE(nullptr, tables->getActionInfoDict());
    // The test loaded the table itself and gives it back, since the hub and its tables live on
    // after the test.
    tables->releaseActionInfoData();
}

} // namespace
