/*
 * Holds one unit's site and its retained combo array, which init must have created before actions
 * are added or counted.
 */
#include "Data/BattleUnitAction.h"

#include "Data/SingleAction.h"

#include "engine/base/Array.h"

#include "battleService.pb.h"

BattleUnitAction* BattleUnitAction::create()
{
    return engine::createAutoreleased<BattleUnitAction>();
}

// NoneSite marks a unit whose site has not been set yet.
BattleUnitAction::BattleUnitAction() : m_unitSiteID(NoneSite) {}

bool BattleUnitAction::init()
{
    m_comboActions = engine::Array::create();
    if (!m_comboActions) return false;
    m_comboActions->retain();
    return true;
}

BattleUnitAction::~BattleUnitAction()
{
    // Null when init did not succeed.
    if (!m_comboActions) return;
    m_comboActions->removeAllObjects();
    m_comboActions->release();
}

void BattleUnitAction::addComboAction(SingleAction* action)
{
    m_comboActions->addObject(action);
}

std::size_t BattleUnitAction::getComboActionSize() const
{
    return m_comboActions->count();
}
