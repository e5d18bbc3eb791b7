#pragma once

#include "engine/base/Ref.h"

namespace engine {

// Base of the boxed values (Bool, Integer, Float, Double): a T held in a reference-counted
// object, so it can sit in the engine's containers. Main thread only.
template <class Derived, class T>
class BoxedValue : public Ref {
public:
    static Derived* create(T value) { return createAutoreleased<Derived>(value); }

    bool init(T value)
    {
        m_value = value;
        return true;
    }

    T value() const { return m_value; }

protected:
    BoxedValue() = default;

private:
    T m_value{};
};

} // namespace engine
