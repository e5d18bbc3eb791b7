/*
 * Joins two mirrored power curves at 0.5: at rate 2, 0.25 becomes 0.125 and 0.75 becomes 0.875.
 */
#include "engine/actions/EaseInOut.h"

#include <cmath>

namespace engine {

float EaseInOut::ease(float progress) const
{
    const float doubled = progress * 2.0f;
    if (doubled < 1.0f) return 0.5f * std::pow(doubled, m_rate);
    return 1.0f - 0.5f * std::pow(2.0f - doubled, m_rate);
}

} // namespace engine
