#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

namespace engine {
class Label;
}

// The creation form's condition labels: the three captions as laid out and the three states
// the creation logic writes. Created empty by the form. Main thread only.
class CliqueHallCreateLabelObj : public engine::Ref {
public:
    CliqueHallCreateLabelObj() = default;

    engine::Retained<engine::Label> m_Condition1;
    engine::Retained<engine::Label> m_Condition2;
    engine::Retained<engine::Label> m_Condition3;
    // Player level, token and money.
    engine::Retained<engine::Label> m_IsComplete1;
    engine::Retained<engine::Label> m_IsComplete2;
    engine::Retained<engine::Label> m_IsComplete3;
};
