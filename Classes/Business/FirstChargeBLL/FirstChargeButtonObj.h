#pragma once

#include "Scene/UI/WidgetHolder.h"

// The first-recharge screen's take and already-got buttons, bound from its layout; one of the two
// is shown. Created empty by the screen. Main thread only.
struct FirstChargeButtonObj : WidgetHolder<FirstChargeButtonObj> {
    engine::Retained<engine::ControlButton> m_OnTakeAwardButton;
    engine::Retained<engine::ControlButton> m_OnAlreadyGetButton;
};
