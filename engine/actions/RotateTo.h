#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the target to an angle (degrees, clockwise) the short way round over the duration.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);

    Action* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    RotateTo() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    float m_end = 0.0f;
    float m_start = 0.0f;
    float m_turn = 0.0f;
};

} // namespace engine
