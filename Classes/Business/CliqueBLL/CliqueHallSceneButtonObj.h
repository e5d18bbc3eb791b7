#pragma once

#include "Scene/UI/WidgetHolder.h"

// The guild hall's three buttons, bound from its layout. Created empty by the hall screen.
// Main thread only.
struct CliqueHallSceneButtonObj : WidgetHolder<CliqueHallSceneButtonObj> {
    engine::Retained<engine::ControlButton> m_OnCreateButton;
    engine::Retained<engine::ControlButton> m_OnFindButton;
    engine::Retained<engine::ControlButton> m_OnRefreshButton;
};
