#pragma once

#include "Business/HeroPartnerBLL/PartnerEquipPlaces.h"
#include "Business/HeroPartnerBLL/PartnerValueLabels.h"

#include "engine/base/Point.h"

// The partner screen's bound widgets, the six places' empty pictures and where the current touch
// began. Created empty by the partner screen, which binds its layout into it and hands it to its
// logic half. Main thread only.
struct HeroPartnerSceneProObj : WidgetHolder<HeroPartnerSceneProObj>, PartnerEquipPlaces, PartnerValueLabels {
    engine::Retained<engine::Sprite> m_ReturnBG;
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
