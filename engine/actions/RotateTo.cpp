#include "engine/actions/RotateTo.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees)
{
    return createAutoreleased<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees)
{
    m_end = degrees;
    return initWithDuration(duration);
}

Action* RotateTo::clone() const
{
    return create(getDuration(), m_end);
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
    m_turn = std::fmod(m_end - m_start, 360.0f);
    if (m_turn > 180.0f) m_turn -= 360.0f;
    if (m_turn < -180.0f) m_turn += 360.0f;
}

void RotateTo::update(float progress)
{
    if (m_target) m_target->setRotation(m_start + m_turn * progress);
}

} // namespace engine
