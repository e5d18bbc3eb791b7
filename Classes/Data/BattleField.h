#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

class GameBattle;
enum BattleEnum_BattleResultType : int;
enum BattleEnum_SkipType : int;

// One fight as a whole: the battles still to be played after the current one and the fight-wide
// values the playback reads (background, result, stars, skip type). The game-data hub creates and
// deletes it; the battle decoder writes its values. Main thread only.
class BattleField final {
public:
    BattleField() = default;
    // Deletes the battles still queued.
    ~BattleField();
    BattleField(const BattleField&) = delete;
    BattleField& operator=(const BattleField&) = delete;

    virtual std::int32_t getBattleBgId() const { return m_battleBgId; }
    virtual void setBattleBgId(std::int32_t id) { m_battleBgId = id; }
    virtual BattleEnum_BattleResultType getBattleResult() const { return m_battleResult; }
    virtual void setBattleResult(BattleEnum_BattleResultType result) { m_battleResult = result; }
    virtual BattleEnum_SkipType getBattleSkipType() const { return m_battleSkipType; }
    virtual void setBattleSkipType(BattleEnum_SkipType skipType) { m_battleSkipType = skipType; }
    virtual std::int32_t getWinLevel() const { return m_winLevel; }
    virtual void setWinLevel(std::int32_t level) { m_winLevel = level; }

    // The number of battles the fight was built with.
    std::int32_t getBattleCount() const { return m_battleCount; }
    void setBattleCount(std::int32_t count) { m_battleCount = count; }

    // The queue owns its battles and plays them front first. A null battle, or one already
    // queued, is refused so that no battle is owned twice.
    void addGameBattle(GameBattle* battle);
    // Takes the front pointer out without deleting it: ownership goes to whoever took it with
    // getFirstBattle.
    void removeFirstBattle();
    std::size_t getGameBattleSize() const { return m_battles.size(); }
    // Deletes every queued battle; the fight-wide values stay.
    void deleteQueuedBattles();
    // Null when empty.
    GameBattle* getFirstBattle() const;
    // Null out of range.
    GameBattle* getBattleAt(int index) const;

private:
    std::int32_t m_battleBgId = 0;
    BattleEnum_BattleResultType m_battleResult = static_cast<BattleEnum_BattleResultType>(0);
    BattleEnum_SkipType m_battleSkipType = static_cast<BattleEnum_SkipType>(0);
    std::int32_t m_winLevel = 0;
    std::int32_t m_battleCount = 0;
    std::deque<GameBattle*> m_battles;
};
