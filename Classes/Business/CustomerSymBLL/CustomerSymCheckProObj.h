#pragma once

#include "Scene/UI/WidgetHolder.h"

// The bound widgets of the question list: the two tabs, their menus and the frame the table
// takes. Created empty by the screen, which binds its layout into it. Main thread only.
struct CustomerSymCheckProObj : WidgetHolder<CustomerSymCheckProObj> {
    engine::Retained<engine::MenuItemImage> m_OnSubmitMenu;
    engine::Retained<engine::MenuItemImage> m_OnCheckMenu;
    engine::Retained<engine::Menu> m_SelectMenu;
    engine::Retained<engine::Menu> m_OnCloseMenu;
    engine::Retained<engine::ColorLayer> m_ContentBG;
};
