#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

namespace engine {
class ColorLayer;
class ControlButton;
class Label;
} // namespace engine

// The ranking dialog's bound widgets, held for its logic: the own row's labels, the frame of the
// ranking table and the two buttons. The recharge and the consume ranking read the same file.
// Created empty with the dialog. Main thread only.
class ChargeActivityRankLabelObject : public engine::Ref {
public:
    ChargeActivityRankLabelObject() = default;

    engine::Retained<engine::Label> m_MyRank;
    engine::Retained<engine::Label> m_MyChargeCount;
    engine::Retained<engine::Label> m_RankName;
    engine::Retained<engine::Label> m_RankType;
    engine::Retained<engine::Label> m_MyRankState;
};

class ChargeActivityRankLayerColorObject : public engine::Ref {
public:
    ChargeActivityRankLayerColorObject() = default;

    engine::Retained<engine::ColorLayer> m_ContentBG;
};

class ChargeActivityRankButtonObject : public engine::Ref {
public:
    ChargeActivityRankButtonObject() = default;

    engine::Retained<engine::ControlButton> m_OnCloseButton;
    engine::Retained<engine::ControlButton> m_OnGetGiftButton;
};
