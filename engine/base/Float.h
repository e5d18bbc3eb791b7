#pragma once

#include "engine/base/Ref.h"

namespace engine {

// A boxed float. Main thread only.
class Float : public Ref {
public:
    static Float* create(float value) { return createAutoreleased<Float>(value); }
    bool init(float value)
    {
        m_value = value;
        return true;
    }
    float value() const { return m_value; }

protected:
    Float() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    float m_value = 0.0f;
};

} // namespace engine
