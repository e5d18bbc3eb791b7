/*
 * Turns a battle report into objects that playback can walk. Both factories end in decodeBattle,
 * which empties the battle, writes the fight-wide values to the hub's shared battle field, splits
 * the rounds into steps and then reads the two camps. A refused report gives no battle from the
 * factories, though the field may already carry its values. Units and steps sit in three retained
 * lists that live until Destroy. A process-wide count shared by the decoded battles decides when
 * the action table is loaded and given back, so a battle has to be destroyed for its share to
 * return.
 */
#include "Data/GameBattle.h"

#include "AppShell/DataInfoFile.h"
#include "Data/BattleActionStep.h"
#include "Data/BattleField.h"
#include "Data/BattleUnitAction.h"
#include "Data/BattleUnitData.h"
#include "Data/GameDataManager.h"
#include "Data/SingleAction.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"

#include "battleService.pb.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

// Effect ids of attacks on targets, inclusive.
constexpr std::int32_t kFirstAttackEffect = 43000;
constexpr std::int32_t kLastAttackEffect = 48999;

// The extra retain is the battle's own reference to the list; releaseArray gives it back.
engine::Array* retainedArray()
{
    engine::Array* array = engine::Array::create();
    array->retain();
    return array;
}

// Takes the pointer by reference so that the member itself becomes null, which turns a second call
// into a no-op.
void releaseArray(engine::Array*& array)
{
    if (!array) return;
    array->release();
    array = nullptr;
}

// The decoded battles share one hold on the action table their playback reads: the first to be
// decoded takes it, the last to go gives it back, and only when the battles' own load loaded it,
// so a screen that holds the table keeps it.
struct ActionTableHold {
    int battles = 0;
    bool loadedByBattles = false;
};

// A function-local static, so every battle counts on the same record, made at the first call.
ActionTableHold& actionTableHold()
{
    static ActionTableHold hold;
    return hold;
}

} // namespace

// The unique_ptr deletes a battle whose decoding failed, along with whatever it had gathered;
// release() passes ownership to the caller only on success.
GameBattle* GameBattle::createBattleByProto(const Battle& battle)
{
    auto created = std::make_unique<GameBattle>();
    if (!created->decodeBattle(battle)) return nullptr;
    return created.release();
}

GameBattle* GameBattle::createBattleByProto(std::string bytes)
{
    auto created = std::make_unique<GameBattle>();
    if (!created->decodeBattleProtoData(std::move(bytes))) return nullptr;
    return created.release();
}

// The lists exist from construction on, so units and steps can be added before anything is
// decoded.
GameBattle::GameBattle()
    : m_initPlayerVPSite(NoneSite), m_initEnemyVPSite(NoneSite), m_playerUnits(retainedArray()),
      m_enemyUnits(retainedArray()), m_battleSteps(retainedArray())
{
}

GameBattle::~GameBattle()
{
    Destroy();
}

bool GameBattle::decodeBattleProtoData(std::string bytes)
{
    engine::log("=======================[GameBattle] decodeData=======================");
    // Refused before parsing, because protobuf can accept zero bytes as a message with no field
    // set.
    if (bytes.empty()) return false;
    Battle battle;
    if (!battle.ParseFromString(bytes)) {
        engine::log("[GameBattle] decodeBattleProtoData decode battle fail!");
        return false;
    }
    return decodeBattle(battle);
}

// Each check comes after some state has been written: a report without steps has already changed
// the field, and one with an empty camp has also filled the step list. After false the battle is
// not fit for playback.
bool GameBattle::decodeBattle(const Battle& battle)
{
    Clear();

    // Fight-wide values go to the field before any check, so every report decoded overwrites them.
    BattleField* field = GameDataManager::shareManager()->getBattleField();
    field->setBattleBgId(battle.scenesid());
    if (battle.has_result()) {
        const BattleResult& result = battle.result();
        field->setBattleResult(result.resulttype());
        field->setWinLevel(result.starlevel());
        field->setBattleSkipType(result.skiptype());
    }
    engine::log("[GameBattle] scenesId = %d", battle.scenesid());

    const Round& round = battle.round();
    m_maxRound = round.maxround();
    m_currentRound = 0;
    if (round.step_size() == 0) {
        engine::log("[GameBattle] decodeBattleProtoData decode round step size = 0 fail!");
        return false;
    }
    engine::log("[GameBattle] round step size = %d", round.step_size());
    for (const Round_RoundStep& roundStep : round.step()) decodeRoundStep(roundStep);

    const Troop& troop = battle.troop();
    if (troop.playercamp_size() == 0 || troop.enemycamp_size() == 0) {
        engine::log("[decodeBattleProtoData] : decode playercamp_size or enemycamp_size is 0 fail !");
        return false;
    }
    for (const CampSite& site : troop.playercamp()) addPlayerUnit(decodeBattleUnit(site));
    for (const CampSite& site : troop.enemycamp()) addEnemyUnit(decodeBattleUnit(site));
    // Both sites are optional in the report; one it lacks leaves the member as it was, NoneSite in
    // a newly built battle.
    if (troop.has_vpstartplayer()) m_initPlayerVPSite = troop.vpstartplayer().site();
    if (troop.has_vpstartenemy()) m_initEnemyVPSite = troop.vpstartenemy().site();
    m_currentStep = 0;

    // Taken last, so a report refused above never counts as a user of the table.
    holdActionTable();
    return true;
}

// Flattens one round step into the battle's step list. Three groups become three steps in their
// order, while a step with no groups becomes a single marker if it ends the round and nothing
// otherwise. The round-end flag sets a marker only when there are no groups.
void GameBattle::decodeRoundStep(const Round_RoundStep& roundStep)
{
    engine::log("[GameBattle] round step: groups = %d, roundEnd = %d", roundStep.sametimeactions_size(),
                roundStep.roundend() ? 1 : 0);
    if (roundStep.sametimeactions_size() == 0) {
        if (!roundStep.roundend()) return;
        BattleActionStep* marker = BattleActionStep::create();
        marker->isRoundEnd = true;
        addBattleStep(marker);
        return;
    }
    int groupIndex = 0;
    for (const SameTimeActions& group : roundStep.sametimeactions()) {
        engine::log("[GameBattle] group %d: actions = %d", groupIndex++, group.action_size());
        // One unit action per acting site, in the order the sites first act in the group.
        std::vector<std::pair<SiteID, BattleUnitAction*>> bySite;
        // Merges a site's actions into one combo: actions by sites 3, 5, 3 give site 3 a unit
        // action with two entries and site 5 one with a single entry. A vector is used since a map
        // keyed by site would lose the order of first acting.
        for (const Action& action : group.action()) {
            BattleUnitAction* unitAction = nullptr;
            for (const auto& entry : bySite) {
                if (entry.first == action.orisiteid()) unitAction = entry.second;
            }
            if (!unitAction) {
                unitAction = BattleUnitAction::create();
                unitAction->setUnitSiteID(action.orisiteid());
                bySite.emplace_back(action.orisiteid(), unitAction);
            }
            unitAction->addComboAction(decodeBattleAction(action));
        }
        BattleActionStep* step = BattleActionStep::create();
        for (const auto& entry : bySite) step->addUnitSimuStepAction(entry.second);
        addBattleStep(step);
    }
}

// Optional wire fields are copied only when present, so the new record's own defaults stand for
// the others.
SingleAction* GameBattle::decodeBattleAction(const Action& action)
{
    SingleAction* single = SingleAction::create();
    if (action.has_propertychange()) {
        const PropertyChange& change = action.propertychange();
        single->setProperty(change.property());
        single->setPropertyDelta(change.delta());
        single->setHasPropertyChange(true);
        // The wire flag says "do not show", hence the negation.
        single->setValueAniShow(!change.notshow());
        single->setCurPropertyValue(change.currentvalue());
        engine::log("[GameBattle] action property %d delta %d current %d", change.property(), change.delta(),
                    change.currentvalue());
    }
    if (action.has_status()) single->setStatus(action.status());
    if (action.has_stateon()) single->setStatusIsOn(action.stateon());
    if (action.has_effect()) single->setEffect(action.effect());
    for (int target : action.targetsiteid()) single->addActionTargetSiteID(static_cast<SiteID>(target));
    // The report counts the delay in thousandths: 250 becomes 0.25.
    if (action.has_delay()) single->setDelayTime(static_cast<float>(action.delay()) / 1000.0f);
    // The forward time counts only when the needadvance flag is set, whatever the advance field
    // holds.
    if (action.needadvance()) single->setForwardTime(action.advance());
    engine::log("[GameBattle] action site %d status %d effect %d targets %zu delay %f forward %f",
                action.orisiteid(), single->getStatus(), single->getEffect(), single->getActionTargetSize(),
                static_cast<double>(single->getDelayTime()), static_cast<double>(single->getForwardTime()));

    // Both bounds belong to the range: 43000 and 48999 are attacks, 49000 is not. An attack
    // without targets is only logged; its record is still returned and played.
    const bool attack = single->getEffect() >= kFirstAttackEffect && single->getEffect() <= kLastAttackEffect;
    if (attack && single->getActionTargetSize() == 0) engine::log("Battle Action data Error, No Taget site ID~~~~");
    return single;
}

BattleUnitData* GameBattle::decodeBattleUnit(const CampSite& campSite)
{
    BattleUnitData* unit = BattleUnitData::create();
    unit->setSiteID(campSite.site());
    const Unit& source = campSite.unit();
    unit->setHp(source.hp());
    unit->setMaxHp(source.maxhp());
    unit->setVP(source.vp());
    unit->setName(source.name());
    unit->setStatus(source.status());
    unit->setLevel(source.level());
    unit->setSpriteID(source.spriteid());
    // The boss mark belongs to the camp site, not to the unit record inside it.
    unit->setBoss(campSite.isboss());
    // The casts make the arguments match %lld on platforms where a 64-bit integer is a plain long.
    engine::log("[GameBattle] unit site %d hp %lld max %lld status %d sprite %d", campSite.site(),
                static_cast<long long>(source.hp()), static_cast<long long>(source.maxhp()), source.status(),
                source.spriteid());
    return unit;
}

// Keeps the lists themselves and the share of the action table, so the battle can be decoded into
// again.
void GameBattle::Clear()
{
    cleanPlayerUnit();
    cleanEnemyUnit();
    cleanBattleSteps();
    m_currentStep = 0;
    m_currentRound = 0;
}

// May run before the destructor does: the share is guarded by its flag and the list pointers
// become null, so the second run changes nothing. Afterwards the sizes read 0 and the add methods
// ignore their argument.
void GameBattle::Destroy()
{
    releaseActionTable();
    Clear();
    releaseArray(m_playerUnits);
    releaseArray(m_enemyUnits);
    releaseArray(m_battleSteps);
}

std::size_t GameBattle::getPlayerUnitSize() const
{
    return m_playerUnits ? m_playerUnits->count() : 0;
}

void GameBattle::addPlayerUnit(BattleUnitData* unit)
{
    if (m_playerUnits) m_playerUnits->addObject(unit);
}

void GameBattle::cleanPlayerUnit()
{
    if (m_playerUnits) m_playerUnits->removeAllObjects();
}

std::size_t GameBattle::getEnemyUnitSize() const
{
    return m_enemyUnits ? m_enemyUnits->count() : 0;
}

void GameBattle::addEnemyUnit(BattleUnitData* unit)
{
    if (m_enemyUnits) m_enemyUnits->addObject(unit);
}

void GameBattle::cleanEnemyUnit()
{
    if (m_enemyUnits) m_enemyUnits->removeAllObjects();
}

std::size_t GameBattle::getBattleStepSize() const
{
    return m_battleSteps ? m_battleSteps->count() : 0;
}

void GameBattle::addBattleStep(BattleActionStep* step)
{
    if (m_battleSteps) m_battleSteps->addObject(step);
}

BattleActionStep* GameBattle::getBattleStepsAtIndex(int index) const
{
    // The size is 0 once Destroy has dropped the list, so a null list is never indexed.
    if (index < 0 || static_cast<std::size_t>(index) >= getBattleStepSize()) return nullptr;
    return static_cast<BattleActionStep*>(m_battleSteps->objectAtIndex(static_cast<std::size_t>(index)));
}

void GameBattle::cleanBattleSteps()
{
    if (!m_battleSteps) return;
    // Each step is emptied before the list lets go of it, so a step still retained elsewhere loses
    // its unit actions too.
    for (engine::Ref* step : *m_battleSteps) static_cast<BattleActionStep*>(step)->cleanAllUnitSimuStep();
    m_battleSteps->removeAllObjects();
}

bool GameBattle::goToNextStep()
{
    // With three steps the index goes 0, 1, 2 and then stays at 2 with false; an empty list gives
    // false at once. The 64-bit sum cannot overflow, and the signed comparison copes with a
    // negative index.
    if (static_cast<std::int64_t>(m_currentStep) + 1 >= static_cast<std::int64_t>(getBattleStepSize())) return false;
    ++m_currentStep;
    return true;
}

void GameBattle::holdActionTable()
{
    // Decoding the same battle again must not count it twice, since Destroy gives back only one
    // share.
    if (m_holdsActionTable) return;
    m_holdsActionTable = true;
    ActionTableHold& hold = actionTableHold();
    // Two battles take the count from 0 to 1, which loads the table, and then to 2, which does
    // not. Destroying them brings it back through 1 to 0, where releaseActionTable lets the table
    // go.
    if (hold.battles++ == 0) hold.loadedByBattles = GameDataManager::shareManager()->getDataInfo()->loadActionInfoData();
}

void GameBattle::releaseActionTable()
{
    if (!m_holdsActionTable) return;
    m_holdsActionTable = false;
    ActionTableHold& hold = actionTableHold();
    if (--hold.battles == 0 && hold.loadedByBattles) GameDataManager::shareManager()->getDataInfo()->releaseActionInfoData();
}
