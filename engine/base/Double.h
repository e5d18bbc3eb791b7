#pragma once

#include "engine/base/BoxedValue.h"

namespace engine {

// A boxed double. Main thread only.
class Double : public BoxedValue<Double, double> {
protected:
    Double() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

} // namespace engine
