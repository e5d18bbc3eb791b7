#pragma once

#include "Business/CliqueBLL/CliqueSoulWidgets.h"
#include "Scene/UI/WidgetHolder.h"

// The soul detail dialog's widgets: the shared ones with the contribution the next level needs
// and the one the player can use; the description is bound and left as laid out. Created empty
// by the dialog. Main thread only.
struct CliqueSoulPartProObj : WidgetHolder<CliqueSoulPartProObj>, CliqueSoulWidgets {
    engine::Retained<engine::Menu> m_OnCloseMenu;
    engine::Retained<engine::Label> m_NeedContribution;
    engine::Retained<engine::Label> m_CanUseContribution;
    engine::Retained<engine::Label> m_Desc;
};
