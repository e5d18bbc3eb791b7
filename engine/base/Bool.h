#pragma once

#include "engine/base/BoxedValue.h"

namespace engine {

// A boxed bool. Main thread only.
class Bool : public BoxedValue<Bool, bool> {
protected:
    Bool() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

} // namespace engine
