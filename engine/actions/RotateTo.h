#pragma once

#include "engine/actions/RotateAction.h"

namespace engine {

// Turns the target to an angle (degrees, clockwise) the short way round over the duration.
class RotateTo : public RotateAction<RotateTo> {
public:
    // The given angle, give or take whole turns: the one the short way round from the start.
    static float end(float start, float degrees);

protected:
    RotateTo() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

} // namespace engine
