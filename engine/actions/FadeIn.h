#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the target from transparent to opaque. A target without opacity is left as it is.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool init(float duration);

    Action* clone() const override;

protected:
    FadeIn() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    std::uint8_t startOpacity(const Colorable& colorable) const override;
};

} // namespace engine
