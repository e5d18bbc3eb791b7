/*
 * Turns an equipment place number into its sprite: place 1 reads slot 0, place 6 slot 5; 0 or 7
 * gives null.
 */
#include "Business/HeroPartnerBLL/HeroPartnerSceneProObj.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include <cstddef>

engine::Sprite* HeroPartnerSceneProObj::equipPlace(int place) const
{
    return place >= 1 && place <= kPlaceCount ? m_EquimentPlace[static_cast<std::size_t>(place - 1)].get() : nullptr;
}
