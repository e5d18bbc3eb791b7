#pragma once

#include "Scene/UI/WidgetHolder.h"

// The guild temple's widgets, bound from its layout and written by the temple logic: the
// prosperity, the price and currency picture of the three incense kinds and the log's frame.
// Created empty by the temple screen. Main thread only.
struct CliqueTempleProObj : WidgetHolder<CliqueTempleProObj> {
    static constexpr std::size_t kIncenseKinds = 3;

    // m_Image1 to m_Image3 and m_Count1 to m_Count3, by place.
    std::array<engine::Retained<engine::Sprite>, kIncenseKinds> m_Images;
    std::array<engine::Retained<engine::Label>, kIncenseKinds> m_Counts;
    engine::Retained<engine::Label> m_Prosperity;
    engine::Retained<engine::ColorLayer> m_ContentBG;
};
