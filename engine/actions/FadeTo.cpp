/*
 * Blends the target's opacity from a value taken at the start to a stored one. startWithTarget()
 * must run before update(), as it finds the Colorable side of the node and asks startOpacity(),
 * which derived fades override.
 */
#include "engine/actions/FadeTo.h"

#include "engine/base/Color.h"
#include "engine/scene/Colorable.h"
#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity)
{
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, std::uint8_t opacity)
{
    m_to = opacity;
    return initWithDuration(duration);
}

Action* FadeTo::clone() const
{
    return create(getDuration(), m_to);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Null when the node is not Colorable; update() then does nothing.
    m_colorable = dynamic_cast<Colorable*>(target);
    if (m_colorable) m_from = startOpacity(*m_colorable);
}

void FadeTo::update(float progress)
{
    if (!m_target || !m_colorable) return;
    m_colorable->setOpacity(blendByte(m_from, m_to, progress));
}

std::uint8_t FadeTo::startOpacity(const Colorable& colorable) const
{
    return colorable.getOpacity();
}

} // namespace engine
