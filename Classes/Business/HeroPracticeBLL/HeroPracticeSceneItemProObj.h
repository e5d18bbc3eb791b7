#pragma once

#include "Scene/UI/WidgetHolder.h"

// The bound widgets of one practice place: the partner's image, the time label and the three
// buttons of which the place's state shows one. Created empty by its place item, which binds
// its layout into it and hands it to the practice logic to draw. Main thread only.
struct HeroPracticeSceneItemProObj : WidgetHolder<HeroPracticeSceneItemProObj> {
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Label> m_Time;
    engine::Retained<engine::ControlButton> m_OnCoolingButton;
    engine::Retained<engine::ControlButton> m_OnPracticeButton;
    engine::Retained<engine::ControlButton> m_OnUnLockButton;
};
