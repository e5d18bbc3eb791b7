#pragma once

#include "Scene/UI/WidgetHolder.h"

// The bound widgets of the evaluation screen: the selection mark and the three verdicts, the
// close menu and the send button. Created empty by the screen, which binds its layout into it
// and hands it to the shared logic. Main thread only.
struct CustomerSymHowProObj : WidgetHolder<CustomerSymHowProObj> {
    engine::Retained<engine::Sprite> m_Selected;
    // The options of SATISFACTION, GENERAL and NOTSATISFIED, in that order.
    std::array<engine::Retained<engine::Sprite>, 3> m_SelectedBG;
    engine::Retained<engine::Menu> m_OnClosemenu;
    engine::Retained<engine::ControlButton> m_OnSubmitButton;
};
