/*
 * Does all its work in one update(1), whatever dt is.
 */
#include "engine/actions/ActionInstant.h"

namespace engine {

void ActionInstant::step(float)
{
    update(1.0f);
}

bool ActionInstant::isDone() const
{
    return true;
}

} // namespace engine
