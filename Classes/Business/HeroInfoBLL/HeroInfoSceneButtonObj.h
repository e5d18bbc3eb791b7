#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

namespace engine {
class ControlButton;
}

// The hero-info viewer's four tab buttons: detail, god heads, skill and pet. Created empty by the
// viewer, which binds its layout into it. Main thread only.
class HeroInfoSceneButtonObj : public engine::Ref {
public:
    static HeroInfoSceneButtonObj* create() { return engine::createAutoreleased<HeroInfoSceneButtonObj>(); }
    bool init() { return true; }

    engine::Retained<engine::ControlButton> m_OnMessageButton;
    engine::Retained<engine::ControlButton> m_OnGodHeadButton;
    engine::Retained<engine::ControlButton> m_OnSkillButton;
    engine::Retained<engine::ControlButton> m_OnPetButton;

protected:
    HeroInfoSceneButtonObj() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
