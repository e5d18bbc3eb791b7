/*
 * Builds an interval action from a duration alone; it overrides no update(), so only time passes.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration)
{
    return createAutoreleased<DelayTime>(duration);
}

bool DelayTime::init(float duration)
{
    return initWithDuration(duration);
}

Action* DelayTime::clone() const
{
    return create(getDuration());
}

} // namespace engine
