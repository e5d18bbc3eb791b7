#include "engine/actions/TintTo.h"

#include "engine/scene/Colorable.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {
namespace {

std::uint8_t blend(std::uint8_t from, std::uint8_t to, float progress)
{
    const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * progress;
    return static_cast<std::uint8_t>(std::lround(value));
}

} // namespace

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
    m_colorable = dynamic_cast<Colorable*>(target);
    if (m_colorable) m_from = m_colorable->getColor();
}

void TintTo::update(float progress)
{
    if (!m_target || !m_colorable) return;
    m_colorable->setColor(
        Color3B(blend(m_from.r, m_to.r, progress), blend(m_from.g, m_to.g, progress), blend(m_from.b, m_to.b, progress)));
}

} // namespace engine
