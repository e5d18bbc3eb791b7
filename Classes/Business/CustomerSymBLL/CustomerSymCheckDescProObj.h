#pragma once

#include "Scene/UI/WidgetHolder.h"

// The bound widgets of the question thread: the opened question's title and time, the frame the
// table takes, the back menu and the evaluate button. Created empty by the screen, which binds
// its layout into it. Main thread only.
struct CustomerSymCheckDescProObj : WidgetHolder<CustomerSymCheckDescProObj> {
    engine::Retained<engine::Label> m_Title;
    engine::Retained<engine::Label> m_Time;
    engine::Retained<engine::ColorLayer> m_ContentBG;
    engine::Retained<engine::Menu> m_OnCloseMenu;
    engine::Retained<engine::ControlButton> m_OnHowButton;
};
