/*
 * Turns a target by a fixed angle, counted from wherever it stands when the action starts.
 */
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees)
{
    return createAutoreleased<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees)
{
    m_turn = degrees;
    return initWithDuration(duration);
}

Action* RotateBy::clone() const
{
    return create(getDuration(), m_turn);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float progress)
{
    // Worked out from the start angle at each update, so rounding does not add up over the frames.
    if (m_target) m_target->setRotation(m_start + m_turn * progress);
}

} // namespace engine
