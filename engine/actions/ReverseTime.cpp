/*
 * Feeds the wrapped action progress counted down from 1: 0.25 becomes 0.75, so its end state comes
 * first.
 */
#include "engine/actions/ReverseTime.h"

namespace engine {

ReverseTime* ReverseTime::create(ActionInterval* action)
{
    return createAutoreleased<ReverseTime>(action);
}

bool ReverseTime::init(ActionInterval* action)
{
    return initWithAction(action);
}

Action* ReverseTime::clone() const
{
    // The wrapped action is cloned too, so the copy does not share it.
    return create(static_cast<ActionInterval*>(m_inner->clone()));
}

float ReverseTime::ease(float progress) const
{
    return 1.0f - progress;
}

} // namespace engine
