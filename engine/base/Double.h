#pragma once

#include "engine/base/Ref.h"

namespace engine {

// A boxed double. Main thread only.
class Double : public Ref {
public:
    static Double* create(double value) { return createAutoreleased<Double>(value); }
    bool init(double value)
    {
        m_value = value;
        return true;
    }
    double value() const { return m_value; }

protected:
    Double() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    double m_value = 0.0;
};

} // namespace engine
