#pragma once

#include "engine/base/BoxedValue.h"

namespace engine {

// A boxed int. Main thread only.
class Integer : public BoxedValue<Integer, int> {
protected:
    Integer() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

} // namespace engine
