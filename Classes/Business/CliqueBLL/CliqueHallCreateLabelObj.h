#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <array>
#include <cstddef>

namespace engine {
class Label;
}

// The creation form's condition labels: the three captions as laid out and the three states
// the creation logic writes. Created empty by the form. Main thread only.
class CliqueHallCreateLabelObj : public engine::Ref {
public:
    CliqueHallCreateLabelObj() = default;

    static constexpr std::size_t kConditionCount = 3;

    std::array<engine::Retained<engine::Label>, kConditionCount> m_Condition;
    // Player level, token and money.
    std::array<engine::Retained<engine::Label>, kConditionCount> m_IsComplete;
};
