#pragma once

#include "engine/base/Retained.h"

namespace engine {
class Label;
}

// The hero detail page's nine value labels. A plain record the page owns and binds its layout
// into; the viewer's logic half writes them. Main thread only.
struct HeroInfoMsgLabelObj {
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
