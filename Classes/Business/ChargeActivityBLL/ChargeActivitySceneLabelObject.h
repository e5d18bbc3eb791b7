#pragma once

#include "Scene/UI/WidgetHolder.h"

// The recharge screen's bound widgets, held for its logic: the time left and the own total, and
// the frame of the tier table. Created empty with the screen. Main thread only.
struct ChargeActivitySceneLabelObject : WidgetHolder<ChargeActivitySceneLabelObject> {
    engine::Retained<engine::Label> m_ActivityTime;
    engine::Retained<engine::Label> m_ChargeCount;
};

struct ChargeActivitySceneScale9SpriteObject : WidgetHolder<ChargeActivitySceneScale9SpriteObject> {
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
};
