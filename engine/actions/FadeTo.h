#pragma once

#include "engine/actions/ActionInterval.h"

#include <cstdint>

namespace engine {

class Colorable;

// Changes the target's opacity to a value over the duration (0 s works). A target without
// opacity (see Colorable) is left as it is. FadeIn and FadeOut derive from it.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool init(float duration, std::uint8_t opacity);

    Action* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    FadeTo() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    // The opacity the fade starts from; by default the target's own.
    virtual std::uint8_t startOpacity(const Colorable& colorable) const;

    std::uint8_t m_to = 255;

private:
    Colorable* m_colorable = nullptr;
    std::uint8_t m_from = 255;
};

} // namespace engine
