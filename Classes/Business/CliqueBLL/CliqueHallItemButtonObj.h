#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

namespace engine {
class ControlButton;
} // namespace engine

// The apply and cancel buttons of a hall row, of which the hall logic shows one or none.
// Main thread only.
class CliqueHallItemButtonObj : public engine::Ref {
public:
    CliqueHallItemButtonObj() = default;

    engine::Retained<engine::ControlButton> m_OnApplicationButton;
    engine::Retained<engine::ControlButton> m_OnAlreadyApplButton;
};
