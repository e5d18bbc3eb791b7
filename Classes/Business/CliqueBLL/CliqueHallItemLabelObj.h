#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

namespace engine {
class Label;
} // namespace engine

// The five labels of a hall row, bound from the row's layout and filled by the hall logic.
// Main thread only.
class CliqueHallItemLabelObj : public engine::Ref {
public:
    CliqueHallItemLabelObj() = default;

    engine::Retained<engine::Label> m_CliqueName;
    engine::Retained<engine::Label> m_CliqueLevel;
    engine::Retained<engine::Label> m_CliqueHost;
    engine::Retained<engine::Label> m_CliqueMember;
    engine::Retained<engine::Label> m_CliqueContent;
};
