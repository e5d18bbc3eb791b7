#include "Business/HeroPartnerBLL/HeroPartnerSceneProObj.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

HeroPartnerSceneProObj* HeroPartnerSceneProObj::create()
{
    return engine::createAutoreleased<HeroPartnerSceneProObj>();
}

engine::Sprite* HeroPartnerSceneProObj::equipPlace(int place) const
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
