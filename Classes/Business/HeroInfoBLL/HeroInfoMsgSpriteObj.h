#pragma once

#include "Scene/UI/WidgetHolder.h"

// The hero detail page's selection marks, its six equipment places and the empty look of each
// place as the layout gave it. Created empty by the page, which binds its layout into it and
// hands it to the viewer's logic half to draw. Main thread only.
struct HeroInfoMsgSpriteObj : WidgetHolder<HeroInfoMsgSpriteObj> {
    static constexpr int kPlaceCount = 6;

    // Place 1 to 6 (the layout's m_EquimentPlace1 to m_EquimentPlace6); null outside that range or unbound.
    engine::Sprite* equipPlace(int place) const;

    engine::Retained<engine::Sprite> m_SelectLeft;
    engine::Retained<engine::Sprite> m_SelectRight;
    std::array<engine::Retained<engine::Sprite>, kPlaceCount> m_EquimentPlace;
    // What places 1 to 6 showed as loaded: their empty look.
    std::array<engine::Retained<engine::Sprite>, kPlaceCount> emptyPlace;
};
