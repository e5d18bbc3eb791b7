#pragma once

#include "Scene/UI/WidgetHolder.h"

// The hero detail page's nine value labels. Created empty by the page, which binds its
// layout into it; the viewer's logic half writes them. Main thread only.
struct HeroInfoMsgLabelObj : WidgetHolder<HeroInfoMsgLabelObj> {
    engine::Retained<engine::Label> m_RoleName;
    engine::Retained<engine::Label> m_RoleLevel;
    engine::Retained<engine::Label> m_RoleExperience;
    engine::Retained<engine::Label> m_RoleJob;
    engine::Retained<engine::Label> m_RoleLife;
    engine::Retained<engine::Label> m_RoleTactics;
    engine::Retained<engine::Label> m_RolePower;
    engine::Retained<engine::Label> m_RoleSkill;
    engine::Retained<engine::Label> m_RoleMagic;
};
