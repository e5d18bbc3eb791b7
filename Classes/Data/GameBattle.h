#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class Action;
class Battle;
class BattleActionStep;
class BattleUnitData;
class CampSite;
class Round_RoundStep;
class SingleAction;
enum SiteID : int;

namespace engine {
class Array;
}

// One decoded battle report: its steps in play order, the units of both camps, the current step
// and round, the maximum round and the two sites whose vigour the status bar shows. Built by its
// factories from a report; the game-data hub or the battle field owns and deletes it; the playback
// scene walks it. Main thread only.
class GameBattle final {
public:
    // Null when the report does not decode; the caller owns the result.
    static GameBattle* createBattleByProto(const Battle& battle);
    static GameBattle* createBattleByProto(std::string bytes);

    GameBattle();
    ~GameBattle();
    GameBattle(const GameBattle&) = delete;
    GameBattle& operator=(const GameBattle&) = delete;

    // Decoders; each empties this battle first and gives true on success. Unreadable, truncated
    // or empty bytes give false. A decoded battle holds the action table until it is destroyed.
    bool decodeBattleProtoData(std::string bytes);
    bool decodeBattle(const Battle& battle);
    // A new, autoreleased record for one wire action or camp site.
    SingleAction* decodeBattleAction(const Action& action);
    BattleUnitData* decodeBattleUnit(const CampSite& campSite);

    // Empties the units and the steps, current step and round back to 0.
    void Clear();
    // Clear(), then lets go of the three lists; the destructor calls it.
    void Destroy();

    virtual std::int32_t getCurrentRound() const { return m_currentRound; }
    virtual void setCurrentRound(std::int32_t round) { m_currentRound = round; }
    virtual std::int32_t getMaxRound() const { return m_maxRound; }
    virtual void setMaxRound(std::int32_t round) { m_maxRound = round; }
    virtual std::int32_t getCurrentStep() const { return m_currentStep; }
    virtual void setCurrentStep(std::int32_t step) { m_currentStep = step; }
    virtual SiteID getInitPlayerVPSite() const { return m_initPlayerVPSite; }
    virtual void setInitPlayerVPSite(SiteID site) { m_initPlayerVPSite = site; }
    virtual SiteID getInitEnemyVPSite() const { return m_initEnemyVPSite; }
    virtual void setInitEnemyVPSite(SiteID site) { m_initEnemyVPSite = site; }

    // Camps, in report order; the lists retain their units.
    engine::Array* getPlayerUnits() const { return m_playerUnits; }
    std::size_t getPlayerUnitSize() const;
    void addPlayerUnit(BattleUnitData* unit);
    void cleanPlayerUnit();
    engine::Array* getEnemyUnits() const { return m_enemyUnits; }
    std::size_t getEnemyUnitSize() const;
    void addEnemyUnit(BattleUnitData* unit);
    void cleanEnemyUnit();

    // Steps, in play order; the list retains them.
    engine::Array* getBattleSteps() const { return m_battleSteps; }
    std::size_t getBattleStepSize() const;
    void addBattleStep(BattleActionStep* step);
    // Null out of range.
    BattleActionStep* getBattleStepsAtIndex(int index) const;
    // Empties every step's unit actions, then the step list.
    void cleanBattleSteps();
    // Advances and gives true when a step follows the current one.
    bool goToNextStep();

private:
    void decodeRoundStep(const Round_RoundStep& roundStep);
    // A battle decoded takes its share of the action table once; Destroy gives it back.
    void holdActionTable();
    void releaseActionTable();

    std::int32_t m_currentRound = 0;
    std::int32_t m_maxRound = 0;
    std::int32_t m_currentStep = 0;
    SiteID m_initPlayerVPSite;
    SiteID m_initEnemyVPSite;
    engine::Array* m_playerUnits = nullptr;
    engine::Array* m_enemyUnits = nullptr;
    engine::Array* m_battleSteps = nullptr;
    bool m_holdsActionTable = false;
};
