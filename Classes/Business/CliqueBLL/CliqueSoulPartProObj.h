#pragma once

#include "Scene/UI/WidgetHolder.h"

// The soul detail dialog's widgets, as the row's with the contribution the player can use; the
// description is bound and left as laid out. Created empty by the dialog. Main thread only.
struct CliqueSoulPartProObj : WidgetHolder<CliqueSoulPartProObj> {
    engine::Retained<engine::ControlButton> m_OnSoulButton;
    engine::Retained<engine::ControlButton> m_OnNotOpenButton;
    engine::Retained<engine::ControlButton> m_OnFullButton;
    engine::Retained<engine::Menu> m_OnCloseMenu;
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Label> m_TypeName;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_CurrentAdd;
    engine::Retained<engine::Label> m_NextAdd;
    engine::Retained<engine::Label> m_NeedContribution;
    engine::Retained<engine::Label> m_CanUseContribution;
    engine::Retained<engine::Label> m_Desc;
};
