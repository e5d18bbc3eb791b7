/*
 * Raises progress to the rate: at rate 2, 0.5 becomes 0.25.
 */
#include "engine/actions/EaseIn.h"

#include <cmath>

namespace engine {

float EaseIn::ease(float progress) const
{
    return std::pow(progress, m_rate);
}

} // namespace engine
