#pragma once

namespace engine {

// How a scene replacement is shown: at once, or with a fade (the whole screen) or a tiled fade
// (tiles sweeping from the top-right corner) of a given length. Value type.
struct SceneTransition {
    enum class Kind { None, Fade, TiledFade };

    Kind kind = Kind::None;
    float duration = 0.0f;

    static SceneTransition none() { return SceneTransition(); }
    static SceneTransition fade(float seconds) { return SceneTransition{Kind::Fade, seconds}; }
    static SceneTransition tiledFade(float seconds) { return SceneTransition{Kind::TiledFade, seconds}; }
};

} // namespace engine
