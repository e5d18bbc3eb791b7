#pragma once

#include "engine/base/BoxedValue.h"

namespace engine {

// A boxed float. Main thread only.
class Float : public BoxedValue<Float, float> {
protected:
    Float() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

} // namespace engine
