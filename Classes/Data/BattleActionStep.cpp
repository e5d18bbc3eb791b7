/*
 * Wraps a retained array of unit actions that init creates, so a failed creation shows as false
 * from init.
 */
#include "Data/BattleActionStep.h"

#include "Data/BattleUnitAction.h"

#include "engine/base/Array.h"

BattleActionStep* BattleActionStep::create()
{
    return engine::createAutoreleased<BattleActionStep>();
}

bool BattleActionStep::init()
{
    m_unitActions = engine::Array::create();
    if (!m_unitActions) return false;
    m_unitActions->retain();
    return true;
}

BattleActionStep::~BattleActionStep()
{
    // Null when init did not succeed.
    if (!m_unitActions) return;
    m_unitActions->removeAllObjects();
    m_unitActions->release();
}

void BattleActionStep::addUnitSimuStepAction(BattleUnitAction* action)
{
    m_unitActions->addObject(action);
}

std::size_t BattleActionStep::getUnitSimuStepActionSize() const
{
    return m_unitActions ? m_unitActions->count() : 0;
}

BattleUnitAction* BattleActionStep::getUnitComboActionAt(int index) const
{
    // With three actions, indexes 0 to 2 are served. A step without an array counts as size 0, so
    // the array is never touched through a null pointer.
    if (index < 0 || static_cast<std::size_t>(index) >= getUnitSimuStepActionSize()) return nullptr;
    return static_cast<BattleUnitAction*>(m_unitActions->objectAtIndex(static_cast<std::size_t>(index)));
}

void BattleActionStep::cleanAllUnitSimuStep()
{
    if (m_unitActions) m_unitActions->removeAllObjects();
}
