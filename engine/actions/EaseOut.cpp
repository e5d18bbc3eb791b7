/*
 * Takes the root of progress: at rate 2, 0.25 becomes 0.5.
 */
#include "engine/actions/EaseOut.h"

#include <cmath>

namespace engine {

float EaseOut::ease(float progress) const
{
    return std::pow(progress, 1.0f / m_rate);
}

} // namespace engine
