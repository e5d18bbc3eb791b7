#pragma once

#include "engine/base/Point.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

// The bouncing pointing hand of the low-level hints: one hand per target and parent, replaced
// when a new one is put on. Static; main thread only.
class PlayerGuideUtil {
public:
    static constexpr int kHandTag = 88;
    static constexpr int kHandZOrder = 999;
    static constexpr const char* kHandImage = "Texture/NEW/TP_YinDaoTuBiao_02.png";

    PlayerGuideUtil() = delete;

    // Adds the hand to `parent`, its foot at the centre of `target` (placed in the same space),
    // and returns it. The integer has no effect.
    static engine::Sprite* addGuideSpriteAnimation(engine::Node* parent, engine::Node* target, int kind);
    // The same at a given position in the parent.
    static engine::Sprite* addGuideSpriteAnimation(engine::Node* parent, engine::Node* target, int kind,
                                                   const engine::Point& position);
};
