#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Base of the easing kinds that take one rate (EaseIn, EaseOut, EaseInOut): creation, the rate
// and cloning live here, each kind gives only its ease() curve. Main thread only.
template <class Derived>
class EaseRate : public ActionEase {
public:
    static Derived* create(ActionInterval* action, float rate)
    {
        return createAutoreleased<Derived>(action, rate);
    }

    bool init(ActionInterval* action, float rate)
    {
        m_rate = rate;
        return initWithAction(action);
    }

    Action* clone() const override
    {
        return create(static_cast<ActionInterval*>(m_inner->clone()), m_rate);
    }

protected:
    EaseRate() = default;

    float m_rate = 1.0f;
};

} // namespace engine
