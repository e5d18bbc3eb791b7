/*
 * Picks an end angle that keeps the turn within half a circle.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

namespace engine {

float RotateTo::end(float start, float degrees)
{
    // Going from 350 to 10, delta is -340, then 20; one whole turn makes the end 370.
    float delta = std::fmod(degrees - start, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    const float wholeTurns = std::round((start + delta - degrees) / 360.0f);
    return degrees + 360.0f * wholeTurns;
}

} // namespace engine
