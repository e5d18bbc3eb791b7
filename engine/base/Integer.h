#pragma once

#include "engine/base/BoxedValue.h"

#include <cstdint>

namespace engine {

// A boxed integer, 64 bits wide: property lists carry ids and amounts beyond 32 bits. Main thread only.
class Integer : public BoxedValue<Integer, std::int64_t> {
protected:
    Integer() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

} // namespace engine
