#pragma once

#include "Scene/UI/WidgetHolder.h"

// The apply and cancel buttons of a hall row, of which the hall logic shows one or none.
// Main thread only.
struct CliqueHallItemButtonObj : WidgetHolder<CliqueHallItemButtonObj> {
    engine::Retained<engine::ControlButton> m_OnApplicationButton;
    engine::Retained<engine::ControlButton> m_OnAlreadyApplButton;
};
