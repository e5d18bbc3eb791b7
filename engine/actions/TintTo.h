#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Color.h"

namespace engine {

class Colorable;

// Changes the target's colour to a value over the duration. A target without colour (see
// Colorable) is left as it is.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    bool init(float duration, const Color3B& color);

    Action* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    TintTo() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    Colorable* m_colorable = nullptr;
    Color3B m_from;
    Color3B m_to;
};

} // namespace engine
