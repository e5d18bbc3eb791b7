#pragma once

#include "Scene/UI/WidgetHolder.h"

// The dungeon hub's bound widgets: the frame of the map and the four tabs. Created empty by the
// hub, which binds its layout into it. Main thread only.
struct CopySceneProObj : WidgetHolder<CopySceneProObj> {
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
    engine::Retained<engine::MenuItemImage> m_TReturnItem;
    engine::Retained<engine::MenuItemImage> m_OnElitePressed;
    engine::Retained<engine::MenuItemImage> m_OnCommonPressed;
    engine::Retained<engine::MenuItemImage> m_OnPracticePressed;
};
