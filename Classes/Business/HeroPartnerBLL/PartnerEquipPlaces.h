#pragma once

#include "Scene/UI/WidgetHolder.h"

// The selection marks and the six equipment places that the partner screen and the hero detail
// page both bind, with the empty look of each place as the layout gave it. A part of their
// holders; main thread only.
struct PartnerEquipPlaces {
    static constexpr int kPlaceCount = 6;

    // Place 1 to 6 (the layout's m_EquimentPlace1 to m_EquimentPlace6); null outside that range or unbound.
    engine::Sprite* equipPlace(int place) const;

    engine::Retained<engine::Sprite> m_SelectLeft;
    engine::Retained<engine::Sprite> m_SelectRight;
    std::array<engine::Retained<engine::Sprite>, kPlaceCount> m_EquimentPlace;
    // What places 1 to 6 showed as loaded: their empty look.
    std::array<engine::Retained<engine::Sprite>, kPlaceCount> emptyPlace;
};
