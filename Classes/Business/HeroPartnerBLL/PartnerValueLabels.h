#pragma once

#include "Scene/UI/WidgetHolder.h"

// The nine value labels of a partner that the partner screen and the hero detail page both bind:
// name, level, experience, job, life, tactics, power, skill and magic. A part of their holders;
// main thread only.
struct PartnerValueLabels {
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
