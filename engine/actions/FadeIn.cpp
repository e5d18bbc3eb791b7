/*
 * Runs FadeTo with its end fixed at 255.
 */
#include "engine/actions/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float duration)
{
    return createAutoreleased<FadeIn>(duration);
}

bool FadeIn::init(float duration)
{
    return FadeTo::init(duration, 255);
}

Action* FadeIn::clone() const
{
    return create(getDuration());
}

std::uint8_t FadeIn::startOpacity(const Colorable&) const
{
    // The target's own opacity is ignored: the fade begins at 0 even from 128.
    return 0;
}

} // namespace engine
