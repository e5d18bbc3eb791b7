#pragma once

#include "Scene/UI/WidgetHolder.h"

// A soul row's widgets, bound from the row's layout and written by the soul logic: one of the
// three buttons shows by the soul's state. Created empty by the row. Main thread only.
struct CliqueSoulItemProObj : WidgetHolder<CliqueSoulItemProObj> {
    engine::Retained<engine::ControlButton> m_OnSoulButton;
    engine::Retained<engine::ControlButton> m_OnNotOpenButton;
    engine::Retained<engine::ControlButton> m_OnFullButton;
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Label> m_TypeName;
    engine::Retained<engine::Label> m_CurrentAdd;
    engine::Retained<engine::Label> m_NextAdd;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_Contribution;
};
