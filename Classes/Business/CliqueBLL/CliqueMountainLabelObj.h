#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

namespace engine {
class Label;
}

// The guild mine's two counts, bound from its layout and written by the mine logic.
// Created empty by the mine screen. Main thread only.
class CliqueMountainLabelObj : public engine::Ref {
public:
    CliqueMountainLabelObj() = default;

    engine::Retained<engine::Label> m_OreCount;
    engine::Retained<engine::Label> m_MiningCount;
};
