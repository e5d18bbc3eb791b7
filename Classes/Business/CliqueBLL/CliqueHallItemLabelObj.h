#pragma once

#include "Scene/UI/WidgetHolder.h"

// The five labels of a hall row, bound from the row's layout and filled by the hall logic.
// Main thread only.
struct CliqueHallItemLabelObj : WidgetHolder<CliqueHallItemLabelObj> {
    engine::Retained<engine::Label> m_CliqueName;
    engine::Retained<engine::Label> m_CliqueLevel;
    engine::Retained<engine::Label> m_CliqueHost;
    engine::Retained<engine::Label> m_CliqueMember;
    engine::Retained<engine::Label> m_CliqueContent;
};
