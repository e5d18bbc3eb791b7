#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the target by an angle (degrees, clockwise) over the duration; 0 degrees makes a pause.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);

    Action* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    RotateBy() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    float m_turn = 0.0f;
    float m_start = 0.0f;
};

} // namespace engine
