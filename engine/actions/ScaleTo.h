#pragma once

#include "engine/actions/ScaleAction.h"

namespace engine {

// Scales the target to a scale (uniform, or x and y) over the duration.
class ScaleTo : public ScaleAction<ScaleTo> {
public:
    static float endScale(float, float scale) { return scale; }

protected:
    ScaleTo() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

} // namespace engine
