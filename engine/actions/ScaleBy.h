#pragma once

#include "engine/actions/ScaleAction.h"

namespace engine {

// Multiplies the target's scale (uniform, or x and y) over the duration.
class ScaleBy : public ScaleAction<ScaleBy> {
public:
    static float endScale(float start, float factor) { return start * factor; }

protected:
    ScaleBy() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

} // namespace engine
