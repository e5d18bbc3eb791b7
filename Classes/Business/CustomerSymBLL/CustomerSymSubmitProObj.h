#pragma once

#include "Scene/UI/WidgetHolder.h"

// The bound widgets of the submit screen: the selection mark and the three type options, the
// two tabs, the frame of the question box and the send button. Created empty by the screen,
// which binds its layout into it and hands it to its logic. Main thread only.
struct CustomerSymSubmitProObj : WidgetHolder<CustomerSymSubmitProObj> {
    engine::Retained<engine::Sprite> m_Selected;
    // The options of RECHARGE, LOSE and OTHER, in that order.
    std::array<engine::Retained<engine::Sprite>, 3> m_SelectedBG;
    engine::Retained<engine::MenuItemImage> m_OnSubmitMenu;
    engine::Retained<engine::MenuItemImage> m_OnCheckMenu;
    engine::Retained<engine::Menu> m_OnSelectMenu;
    engine::Retained<engine::Menu> m_OnCloseMenu;
    engine::Retained<engine::NineSliceSprite> m_InputSprite;
    engine::Retained<engine::ControlButton> m_OnSubmitButton;
};
