#pragma once

#include "engine/actions/EaseRate.h"

namespace engine {

// Ends slowly: progress to the power of one over the rate.
class EaseOut : public EaseRate<EaseOut> {
protected:
    EaseOut() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    float ease(float progress) const override;
};

} // namespace engine
