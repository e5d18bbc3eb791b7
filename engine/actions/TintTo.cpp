/*
 * Blends a target's colour channel by channel, from the colour read at the start to the given one.
 */
#include "engine/actions/TintTo.h"

#include "engine/scene/Colorable.h"
#include "engine/scene/Node.h"

namespace engine {

TintTo* TintTo::create(float duration, const Color3B& color)
{
    return createAutoreleased<TintTo>(duration, color);
}

bool TintTo::init(float duration, const Color3B& color)
{
    m_to = color;
    return initWithDuration(duration);
}

Action* TintTo::clone() const
{
    return create(getDuration(), m_to);
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Null for a target that is not Colorable; update then does nothing, yet the action still
    // takes its time.
    m_colorable = dynamic_cast<Colorable*>(target);
    if (m_colorable) m_from = m_colorable->getColor();
}

void TintTo::update(float progress)
{
    // m_colorable is set again only at the next start, so m_target tells whether it may still be
    // used.
    if (!m_target || !m_colorable) return;
    m_colorable->setColor(
        Color3B(blendByte(m_from.r, m_to.r, progress), blendByte(m_from.g, m_to.g, progress), blendByte(m_from.b, m_to.b, progress)));
}

} // namespace engine
