#pragma once

#include "Scene/UI/WidgetHolder.h"

// The guild mine's two counts, bound from its layout and written by the mine logic.
// Created empty by the mine screen. Main thread only.
struct CliqueMountainLabelObj : WidgetHolder<CliqueMountainLabelObj> {
    engine::Retained<engine::Label> m_OreCount;
    engine::Retained<engine::Label> m_MiningCount;
};
