/*
 * Looks up places counted from 1 in an array counted from 0.
 */
#include "Business/HeroPartnerBLL/PartnerEquipPlaces.h"

#include "engine/ui/Sprite.h"

engine::Sprite* PartnerEquipPlaces::equipPlace(int place) const
{
    return place >= 1 && place <= kPlaceCount ? m_EquimentPlace[static_cast<std::size_t>(place - 1)].get() : nullptr;
}
