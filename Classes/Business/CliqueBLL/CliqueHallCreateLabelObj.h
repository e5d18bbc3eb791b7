#pragma once

#include "Scene/UI/WidgetHolder.h"

// The creation form's condition labels: the three captions as laid out and the three states
// the creation logic writes. Created empty by the form. Main thread only.
struct CliqueHallCreateLabelObj : WidgetHolder<CliqueHallCreateLabelObj> {
    static constexpr std::size_t kConditionCount = 3;

    std::array<engine::Retained<engine::Label>, kConditionCount> m_Condition;
    // Player level, token and money.
    std::array<engine::Retained<engine::Label>, kConditionCount> m_IsComplete;
};
