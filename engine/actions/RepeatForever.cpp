/*
 * Steps an inner interval action and, when it is done, stops it and starts it again on the same
 * target. isDone() stays false, so it does not end by itself.
 */
#include "engine/actions/RepeatForever.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action)
{
    if (!action) return false;
    action->retain();
    m_inner = action;
    return true;
}

RepeatForever::~RepeatForever()
{
    if (m_inner) m_inner->release();
}

Action* RepeatForever::clone() const
{
    return create(static_cast<ActionInterval*>(m_inner->clone()));
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::step(float dt)
{
    // Taken before the step, because the inner action may stop this one while it runs, and a
    // restart after that would set it going again.
    const unsigned stops = getStopCount();
    m_inner->step(dt);
    // One restart per frame at most, so a zero-length inner action cannot spin.
    if (!wasStoppedSince(stops) && m_inner->isDone()) {
        // Read before the restart: a 1 s action at 1.2 s hands 0.2 s to its next run.
        const float overflow = m_inner->getElapsed() - m_inner->getDuration();
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        if (overflow > 0.0f && m_inner->getDuration() > 0.0f) m_inner->step(overflow);
    }
}

bool RepeatForever::isDone() const
{
    return false;
}

void RepeatForever::stop()
{
    if (m_inner->getTarget()) m_inner->stop();
    Action::stop();
}

void RepeatForever::holdObjects(bool hold)
{
    m_inner->holdObjects(hold);
}

} // namespace engine
