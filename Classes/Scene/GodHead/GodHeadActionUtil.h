#pragma once

namespace engine {
class Action;
}

// The endless turning-and-pulsing action of every stone picture of the god-head screens.
// Stateless; main thread only.
class GodHeadActionUtil {
public:
    GodHeadActionUtil() = delete;

    // A new action for one picture: a full counter-clockwise turn in 2 s while it fades to 100
    // and back to 255 in 0.7 s each, for ever. Each picture runs its own.
    static engine::Action* createRollingAction();
};
