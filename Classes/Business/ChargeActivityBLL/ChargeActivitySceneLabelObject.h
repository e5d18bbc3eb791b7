#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

namespace engine {
class Label;
class NineSliceSprite;
} // namespace engine

// The recharge screen's bound widgets, held for its logic: the time left and the own total, and
// the frame of the tier table. Created empty with the screen. Main thread only.
class ChargeActivitySceneLabelObject : public engine::Ref {
public:
    ChargeActivitySceneLabelObject() = default;

    engine::Retained<engine::Label> m_ActivityTime;
    engine::Retained<engine::Label> m_ChargeCount;
};

class ChargeActivitySceneScale9SpriteObject : public engine::Ref {
public:
    ChargeActivitySceneScale9SpriteObject() = default;

    engine::Retained<engine::NineSliceSprite> m_ContentBG;
};
