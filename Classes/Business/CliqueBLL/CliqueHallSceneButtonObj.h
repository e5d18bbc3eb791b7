#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

namespace engine {
class ControlButton;
class Label;
} // namespace engine

// The guild hall's three buttons, bound from its layout. Created empty by the hall screen.
// Main thread only.
class CliqueHallSceneButtonObj : public engine::Ref {
public:
    CliqueHallSceneButtonObj() = default;

    engine::Retained<engine::ControlButton> m_OnCreateButton;
    engine::Retained<engine::ControlButton> m_OnFindButton;
    engine::Retained<engine::ControlButton> m_OnRefreshButton;
};

// The five labels of a hall row, bound from the row's layout and filled by the hall logic.
class CliqueHallItemLabelObj : public engine::Ref {
public:
    CliqueHallItemLabelObj() = default;

    engine::Retained<engine::Label> m_CliqueName;
    engine::Retained<engine::Label> m_CliqueLevel;
    engine::Retained<engine::Label> m_CliqueHost;
    engine::Retained<engine::Label> m_CliqueMember;
    engine::Retained<engine::Label> m_CliqueContent;
};

// The apply and cancel buttons of a hall row, of which the hall logic shows one or none.
class CliqueHallItemButtonObj : public engine::Ref {
public:
    CliqueHallItemButtonObj() = default;

    engine::Retained<engine::ControlButton> m_OnApplicationButton;
    engine::Retained<engine::ControlButton> m_OnAlreadyApplButton;
};
