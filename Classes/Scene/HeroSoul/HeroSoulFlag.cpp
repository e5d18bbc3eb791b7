/*
 * Keeps the state of a round of soul draws: fixed flags for the filled slots and a retained array
 * of the sprites that flew in, which the caller appends to in slot order and clear empties
 * together with the flags.
 */
#include "Scene/HeroSoul/HeroSoulFlag.h"

#include "engine/base/Array.h"
#include "engine/ui/Sprite.h"

HeroSoulFlag* HeroSoulFlag::create()
{
    return engine::createAutoreleased<HeroSoulFlag>();
}

bool HeroSoulFlag::init()
{
    m_FlownSouls = engine::Array::create();
    if (!m_FlownSouls) return false;
    m_FlownSouls->retain();
    return true;
}

HeroSoulFlag::~HeroSoulFlag()
{
    if (m_FlownSouls) m_FlownSouls->release();
}

bool HeroSoulFlag::isRevealed(int slot) const
{
    return slot >= 0 && slot < kSlotCount && m_Revealed[static_cast<std::size_t>(slot)];
}

void HeroSoulFlag::setRevealed(int slot)
{
    if (slot >= 0 && slot < kSlotCount) m_Revealed[static_cast<std::size_t>(slot)] = true;
}

void HeroSoulFlag::clear()
{
    m_Revealed.fill(false);
    // The array's reference keeps a sprite alive while it is detached, so the array is emptied
    // last.
    for (engine::Ref* soul : *m_FlownSouls) static_cast<engine::Sprite*>(soul)->removeFromParent();
    m_FlownSouls->removeAllObjects();
}

void HeroSoulFlag::addFlownSoul(engine::Sprite* soul)
{
    m_FlownSouls->addObject(soul);
}

int HeroSoulFlag::getFlownCount() const
{
    return static_cast<int>(m_FlownSouls->count());
}
