#pragma once

#include "Business/CliqueBLL/CliqueSoulWidgets.h"
#include "Scene/UI/WidgetHolder.h"

// A soul row's widgets: the shared ones and the contribution the next level needs. Created empty
// by the row. Main thread only.
struct CliqueSoulItemProObj : WidgetHolder<CliqueSoulItemProObj>, CliqueSoulWidgets {
    engine::Retained<engine::Label> m_Contribution;
};
