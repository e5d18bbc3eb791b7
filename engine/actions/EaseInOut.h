#pragma once

#include "engine/actions/EaseRate.h"

namespace engine {

// Starts and ends slowly: the rate's power curve on each half.
class EaseInOut : public EaseRate<EaseInOut> {
protected:
    EaseInOut() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    float ease(float progress) const override;
};

} // namespace engine
