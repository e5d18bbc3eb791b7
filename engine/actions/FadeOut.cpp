/*
 * Runs FadeTo with its end fixed at 0.
 */
#include "engine/actions/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float duration)
{
    return createAutoreleased<FadeOut>(duration);
}

bool FadeOut::init(float duration)
{
    return FadeTo::init(duration, 0);
}

Action* FadeOut::clone() const
{
    return create(getDuration());
}

std::uint8_t FadeOut::startOpacity(const Colorable&) const
{
    // The target's own opacity is ignored: the fade begins at 255 even from 128.
    return 255;
}

} // namespace engine
