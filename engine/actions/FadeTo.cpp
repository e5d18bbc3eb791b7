#include "engine/actions/FadeTo.h"

#include "engine/scene/Colorable.h"
#include "engine/scene/Node.h"

#include <cmath>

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
    m_colorable = dynamic_cast<Colorable*>(target);
    if (m_colorable) m_from = startOpacity(*m_colorable);
}

void FadeTo::update(float progress)
{
    if (!m_target || !m_colorable) return;
    const float opacity = static_cast<float>(m_from) + (static_cast<float>(m_to) - static_cast<float>(m_from)) * progress;
    m_colorable->setOpacity(static_cast<std::uint8_t>(std::lround(opacity)));
}

std::uint8_t FadeTo::startOpacity(const Colorable& colorable) const
{
    return colorable.getOpacity();
}

} // namespace engine
