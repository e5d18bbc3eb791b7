/*
 * Moves a node to a random point around its starting place on every update and puts it back on
 * stop. The starting place is taken when the action starts on a target, and each offset is
 * measured from there, so the shaking never drifts.
 */
#include "Scene/CommonItem/CUIShake.h"

#include "engine/base/RandomSource.h"
#include "engine/scene/Node.h"

namespace {

// A draw in [low, high).
float randomBetween(float low, float high)
{
    // With low -5, high 5 and a draw of 0.75 the result is 2.5.
    return static_cast<float>(low + (double{high} - low) * engine::RandomSource::current().nextUnit());
}

} // namespace

CUIShake* CUIShake::create(float duration, float strength)
{
    return createWithStrength(duration, strength, strength);
}

CUIShake* CUIShake::createWithStrength(float duration, float strengthX, float strengthY)
{
    return engine::createAutoreleased<CUIShake>(duration, strengthX, strengthY);
}

bool CUIShake::init(float duration, float strengthX, float strengthY)
{
    if (!initWithDuration(duration)) return false;
    m_strengthX = strengthX;
    m_strengthY = strengthY;
    return true;
}

engine::Action* CUIShake::clone() const
{
    // The copy carries duration and strengths only; it takes its own starting place when it is
    // started.
    return createWithStrength(getDuration(), m_strengthX, m_strengthY);
}

void CUIShake::startWithTarget(engine::Node* target)
{
    engine::ActionInterval::startWithTarget(target);
    m_initialPosition = target->getPosition();
}

void CUIShake::update(float progress)
{
    if (!m_target) return;
    const float offsetX = randomBetween(-m_strengthX, m_strengthX);
    const float offsetY = randomBetween(-m_strengthY, m_strengthY);
    // An offset of 6 at progress 0.5 moves the target by 3, so the shake grows from nothing to
    // full strength.
    m_target->setPosition(m_initialPosition + engine::Point(offsetX, offsetY) * progress);
}

void CUIShake::stop()
{
    // The target goes back before the base class ends the action, while m_target is still at hand.
    if (m_target) m_target->setPosition(m_initialPosition);
    engine::ActionInterval::stop();
}
