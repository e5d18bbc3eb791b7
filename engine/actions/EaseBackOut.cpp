/*
 * Bends progress with a cubic that passes the end and comes back to it.
 */
#include "engine/actions/EaseBackOut.h"

namespace engine {

EaseBackOut* EaseBackOut::create(ActionInterval* action)
{
    return createAutoreleased<EaseBackOut>(action);
}

bool EaseBackOut::init(ActionInterval* action)
{
    return initWithAction(action);
}

Action* EaseBackOut::clone() const
{
    return create(static_cast<ActionInterval*>(m_inner->clone()));
}

float EaseBackOut::ease(float progress) const
{
    // The usual overshoot of about 10 %.
    const float overshoot = 1.70158f;
    const float t = progress - 1.0f;
    // At 0.5, t is -0.5 and the result about 1.088, already past the end; 0 and 1 keep their
    // values.
    return t * t * ((overshoot + 1.0f) * t + overshoot) + 1.0f;
}

} // namespace engine
