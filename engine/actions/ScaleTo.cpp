/*
 * Brings a target to given x and y scales, blending from the scale read in startWithTarget, so a
 * rerun begins from wherever the target then stands.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY)
{
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    return initWithDuration(duration);
}

Action* ScaleTo::clone() const
{
    return create(getDuration(), m_scaleX, m_scaleY);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float progress)
{
    if (!m_target) return;
    // From 1 to 3, progress 0.25 gives 1 + 2 * 0.25 = 1.5; x and y blend independently.
    m_target->setScaleX(m_startX + (m_scaleX - m_startX) * progress);
    m_target->setScaleY(m_startY + (m_scaleY - m_startY) * progress);
}

} // namespace engine
