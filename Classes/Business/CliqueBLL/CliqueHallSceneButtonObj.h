#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

namespace engine {
class ControlButton;
} // namespace engine

// The guild hall's three buttons, bound from its layout. Created empty by the hall screen.
// Main thread only.
class CliqueHallSceneButtonObj : public engine::Ref {
public:
    CliqueHallSceneButtonObj() = default;

    engine::Retained<engine::ControlButton> m_OnCreateButton;
    engine::Retained<engine::ControlButton> m_OnFindButton;
    engine::Retained<engine::ControlButton> m_OnRefreshButton;
};
