#pragma once

#include "Scene/UI/WidgetHolder.h"

#include "engine/base/Point.h"

// The partner screen's bound widgets, the six places' empty pictures and where the current touch
// began. Created empty by the partner screen, which binds its layout into it and hands it to its
// logic half. Main thread only.
struct HeroPartnerSceneProObj : WidgetHolder<HeroPartnerSceneProObj> {
    static constexpr int kPlaceCount = 6;

    // Place 1 to 6 (the layout's m_EquimentPlace1 to m_EquimentPlace6); null outside that range or unbound.
    engine::Sprite* equipPlace(int place) const;

    engine::Retained<engine::Sprite> m_SelectLeft;
    engine::Retained<engine::Sprite> m_SelectRight;
    std::array<engine::Retained<engine::Sprite>, kPlaceCount> m_EquimentPlace;
    // What places 1 to 6 showed as loaded: their empty look.
    std::array<engine::Retained<engine::Sprite>, kPlaceCount> emptyPlace;
    engine::Retained<engine::Sprite> m_ReturnBG;
    engine::Retained<engine::Label> m_RoleName;
    engine::Retained<engine::Label> m_RoleLevel;
    engine::Retained<engine::Label> m_RoleExperience;
    engine::Retained<engine::Label> m_RoleJob;
    engine::Retained<engine::Label> m_RoleLife;
    engine::Retained<engine::Label> m_RoleTactics;
    engine::Retained<engine::Label> m_RolePower;
    engine::Retained<engine::Label> m_RoleSkill;
    engine::Retained<engine::Label> m_RoleMagic;
    engine::Retained<engine::Menu> m_TReturnMenu;
    // Where the current touch began, for the tap test and for the swipe test.
    engine::Point touchBeganPoint;
    engine::Point touchPoint;
    engine::Retained<engine::NineSliceSprite> m_HeroExperience;
    engine::Retained<engine::NineSliceSprite> m_RoleUpExperienceTar;
    engine::Retained<engine::NineSliceSprite> m_ShowHeadTar;
    engine::Retained<engine::NineSliceSprite> m_HeroImageBG;
    engine::Retained<engine::ControlButton> m_OnExitPressed;
    engine::Retained<engine::ControlButton> m_OnDrugPressed;
    engine::Retained<engine::ControlButton> m_OnCulturePressed;
    engine::Retained<engine::ControlButton> m_OnHeroMessageButton;
    engine::Retained<engine::ControlButton> m_OnNotOpenButton;
};
