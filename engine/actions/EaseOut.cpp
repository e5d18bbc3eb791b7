#include "engine/actions/EaseOut.h"

#include <cmath>

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate)
{
    return createAutoreleased<EaseOut>(action, rate);
}

bool EaseOut::init(ActionInterval* action, float rate)
{
    m_rate = rate;
    return initWithAction(action);
}

Action* EaseOut::clone() const
{
    return create(static_cast<ActionInterval*>(m_inner->clone()), m_rate);
}

float EaseOut::ease(float progress) const
{
    return std::pow(progress, 1.0f / m_rate);
}

} // namespace engine
