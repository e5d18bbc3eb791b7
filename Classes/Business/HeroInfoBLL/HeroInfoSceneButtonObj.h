#pragma once

#include "Scene/UI/WidgetHolder.h"

// The hero-info viewer's four tab buttons: detail, god heads, skill and pet. Created empty by the
// viewer, which binds its layout into it. Main thread only.
struct HeroInfoSceneButtonObj : WidgetHolder<HeroInfoSceneButtonObj> {
    engine::Retained<engine::ControlButton> m_OnMessageButton;
    engine::Retained<engine::ControlButton> m_OnGodHeadButton;
    engine::Retained<engine::ControlButton> m_OnSkillButton;
    engine::Retained<engine::ControlButton> m_OnPetButton;
};
