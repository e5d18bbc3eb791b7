#pragma once

#include "engine/actions/EaseRate.h"

namespace engine {

// Starts slowly: progress to the power of the rate.
class EaseIn : public EaseRate<EaseIn> {
protected:
    EaseIn() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    float ease(float progress) const override;
};

} // namespace engine
