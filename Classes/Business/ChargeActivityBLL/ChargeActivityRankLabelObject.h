#pragma once

#include "Scene/UI/WidgetHolder.h"

// The ranking dialog's bound widgets, held for its logic: the own row's labels, the frame of the
// ranking table and the two buttons. The recharge and the consume ranking read the same file.
// Created empty with the dialog. Main thread only.
struct ChargeActivityRankLabelObject : WidgetHolder<ChargeActivityRankLabelObject> {
    engine::Retained<engine::Label> m_MyRank;
    engine::Retained<engine::Label> m_MyChargeCount;
    engine::Retained<engine::Label> m_RankName;
    engine::Retained<engine::Label> m_RankType;
    engine::Retained<engine::Label> m_MyRankState;
};

struct ChargeActivityRankLayerColorObject : WidgetHolder<ChargeActivityRankLayerColorObject> {
    engine::Retained<engine::ColorLayer> m_ContentBG;
};

struct ChargeActivityRankButtonObject : WidgetHolder<ChargeActivityRankButtonObject> {
    engine::Retained<engine::ControlButton> m_OnCloseButton;
    engine::Retained<engine::ControlButton> m_OnGetGiftButton;
};
