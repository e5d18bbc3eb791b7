#include "engine/actions/RotateTo.h"

#include <cmath>

namespace engine {

float RotateTo::turn(float start, float degrees)
{
    float delta = std::fmod(degrees - start, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return delta;
}

} // namespace engine
