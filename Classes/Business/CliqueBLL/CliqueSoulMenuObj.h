#pragma once

#include "Scene/UI/WidgetHolder.h"

// The soul screen's two tabs. Created empty by the screen. Main thread only.
struct CliqueSoulMenuObj : WidgetHolder<CliqueSoulMenuObj> {
    engine::Retained<engine::MenuItemImage> m_OnKnackMenu;
    engine::Retained<engine::MenuItemImage> m_OnMagicMenu;
};
