/*
 * Maps place numbers 1 to 6 to the holder's equipment sprites; any other number, such as 0 for an
 * unknown slot type, yields null.
 */
#include "Business/HeroInfoBLL/HeroInfoMsgSpriteObj.h"

#include "engine/ui/Sprite.h"

engine::Sprite* HeroInfoMsgSpriteObj::equipPlace(int place) const
{
    switch (place) {
    case 1: return m_EquimentPlace1;
    case 2: return m_EquimentPlace2;
    case 3: return m_EquimentPlace3;
    case 4: return m_EquimentPlace4;
    case 5: return m_EquimentPlace5;
    case 6: return m_EquimentPlace6;
    default: return nullptr;
    }
}
