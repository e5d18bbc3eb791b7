#pragma once

#include "Scene/UI/WidgetHolder.h"

// The bound widgets of one row of the practice partner picker. Created empty by its row, which
// binds its layout into it and hands it to the picker's logic to draw. Main thread only.
struct HeroPracticeSelectItemProObj : WidgetHolder<HeroPracticeSelectItemProObj> {
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Sprite> m_Selected;
    engine::Retained<engine::Sprite> m_GetTypeImage;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_Count;
};
