#pragma once

#include "engine/actions/RotateAction.h"

namespace engine {

// Turns the target by an angle (degrees, clockwise) over the duration; 0 degrees makes a pause.
class RotateBy : public RotateAction<RotateBy> {
public:
    static float end(float start, float degrees) { return start + degrees; }

protected:
    RotateBy() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

} // namespace engine
