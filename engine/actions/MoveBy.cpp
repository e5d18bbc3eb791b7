/*
 * Moves the target along a stored offset, placing it at each update() from the recorded start and
 * not from the last step, so rounding does not add up.
 */
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Point& offset)
{
    return createAutoreleased<MoveBy>(duration, offset);
}

bool MoveBy::init(float duration, const Point& offset)
{
    m_offset = offset;
    return initWithDuration(duration);
}

Action* MoveBy::clone() const
{
    return create(getDuration(), m_offset);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Read anew at each start, so a second run goes on from where the target then stands.
    m_start = target->getPosition();
}

void MoveBy::update(float progress)
{
    if (m_target) m_target->setPosition(m_start + m_offset * progress);
}

} // namespace engine
