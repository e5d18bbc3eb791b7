#pragma once

namespace engine {
class Sprite;
}

// Makes the hub centre layer's drifting cloud. Stateless; main thread only.
class MainSceneAction {
public:
    static constexpr float kCrossingSeconds = 15.0f;

    // A sprite of the picture already drifting for ever: placed a third of its width off the
    // left edge at height y, then moved right by 1.5 widths in 15 s, again and again. The caller
    // adds it and gives it its z-order.
    engine::Sprite* createCloud(const char* imageFile, float y, float width);
};
