/*
 * Drives the inner action through update() alone, with eased progress, so this object's clock
 * decides when both end.
 */
#include "engine/actions/ActionEase.h"

namespace engine {

ActionEase::~ActionEase()
{
    if (m_inner) m_inner->release();
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::update(float progress)
{
    m_inner->update(ease(progress));
}

void ActionEase::stop()
{
    // A null target means the inner action is not running.
    if (m_inner->getTarget()) m_inner->stop();
    ActionInterval::stop();
}

bool ActionEase::initWithAction(ActionInterval* action)
{
    if (!action) return false;
    // Balanced by the release in the destructor.
    action->retain();
    m_inner = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::holdObjects(bool hold)
{
    m_inner->holdObjects(hold);
}

} // namespace engine
