#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the target from opaque to transparent. A target without opacity is left as it is.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool init(float duration);

    Action* clone() const override;

protected:
    FadeOut() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    std::uint8_t startOpacity(const Colorable& colorable) const override;
};

} // namespace engine
