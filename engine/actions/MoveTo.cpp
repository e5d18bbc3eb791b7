/*
 * Moves the target in a straight line to a stored position, from the place that startWithTarget()
 * records; that must happen before the first update().
 */
#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Point& position)
{
    return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Point& position)
{
    m_end = position;
    return initWithDuration(duration);
}

Action* MoveTo::clone() const
{
    return create(getDuration(), m_end);
}

void MoveTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveTo::update(float progress)
{
    // From x 10 to x 30, progress 0.5 gives x 20.
    if (m_target) m_target->setPosition(m_start + (m_end - m_start) * progress);
}

} // namespace engine
