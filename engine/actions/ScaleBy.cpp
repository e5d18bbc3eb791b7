/*
 * Scales a target by factors: startWithTarget reads the scale they apply to, and update blends
 * from it towards the product.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY)
{
    return createAutoreleased<ScaleBy>(duration, scaleX, scaleY);
}

bool ScaleBy::init(float duration, float scaleX, float scaleY)
{
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    return initWithDuration(duration);
}

Action* ScaleBy::clone() const
{
    return create(getDuration(), m_scaleX, m_scaleY);
}

void ScaleBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleBy::update(float progress)
{
    if (!m_target) return;
    // Start 2 and factor 3 end at 6, so progress 0.5 gives 2 + 4 * 0.5 = 4; a start of 0 stays 0.
    m_target->setScaleX(m_startX + (m_startX * m_scaleX - m_startX) * progress);
    m_target->setScaleY(m_startY + (m_startY * m_scaleY - m_startY) * progress);
}

} // namespace engine
