/*
 * Manages a queue of owned battle pointers: what is still queued is deleted here, what was taken
 * out is not.
 */
#include "Data/BattleField.h"

#include "Data/GameBattle.h"

#include "engine/base/Log.h"

#include <algorithm>

BattleField::~BattleField()
{
    deleteQueuedBattles();
}

void BattleField::addGameBattle(GameBattle* battle)
{
    // A battle queued twice would be deleted twice by deleteQueuedBattles.
    if (!battle || std::find(m_battles.begin(), m_battles.end(), battle) != m_battles.end()) {
        engine::log("[BattleField] addGameBattle refused a null or already queued battle");
        return;
    }
    m_battles.push_back(battle);
}

void BattleField::removeFirstBattle()
{
    // Read getFirstBattle before this call, or the pointer is lost and the battle leaks.
    if (!m_battles.empty()) m_battles.pop_front();
}

void BattleField::deleteQueuedBattles()
{
    for (GameBattle* battle : m_battles) delete battle;
    m_battles.clear();
}

GameBattle* BattleField::getFirstBattle() const
{
    return m_battles.empty() ? nullptr : m_battles.front();
}

GameBattle* BattleField::getBattleAt(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_battles.size()) return nullptr;
    return m_battles[static_cast<std::size_t>(index)];
}
