#include "engine/actions/EaseIn.h"

#include <cmath>

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate)
{
    return createAutoreleased<EaseIn>(action, rate);
}

bool EaseIn::init(ActionInterval* action, float rate)
{
    m_rate = rate;
    return initWithAction(action);
}

Action* EaseIn::clone() const
{
    return create(static_cast<ActionInterval*>(m_inner->clone()), m_rate);
}

float EaseIn::ease(float progress) const
{
    return std::pow(progress, m_rate);
}

} // namespace engine
