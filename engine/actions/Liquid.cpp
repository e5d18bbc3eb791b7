#include "engine/actions/Liquid.h"

#include "engine/actions/ReverseTime.h"

namespace engine {

Liquid* Liquid::create(float duration, const Size& gridSize, unsigned int waves, float amplitude)
{
    return createAutoreleased<Liquid>(duration, gridSize, waves, amplitude);
}

bool Liquid::init(float duration, const Size& gridSize, unsigned int waves, float amplitude)
{
    if (gridSize.width < 1.0f || gridSize.height < 1.0f) return false;
    m_gridSize = gridSize;
    m_waves = waves;
    m_amplitude = amplitude;
    return initWithDuration(duration);
}

Action* Liquid::clone() const
{
    return create(getDuration(), m_gridSize, m_waves, m_amplitude);
}

void Liquid::update(float progress)
{
    m_phase = progress;
}

ActionInterval* Liquid::reverse() const
{
    return ReverseTime::create(static_cast<ActionInterval*>(clone()));
}

} // namespace engine
