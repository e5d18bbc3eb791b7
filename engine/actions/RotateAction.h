#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"

namespace engine {

// Base of RotateBy and RotateTo: turns the target clockwise from its angle at the start to
// Derived::end(start, given) degrees over the duration, exactly at the last step. Main thread only.
template <class Derived>
class RotateAction : public ActionInterval {
public:
    static Derived* create(float duration, float degrees)
    {
        return createAutoreleased<Derived>(duration, degrees);
    }

    bool init(float duration, float degrees)
    {
        m_degrees = degrees;
        return initWithDuration(duration);
    }

    Action* clone() const override { return create(getDuration(), m_degrees); }

    void startWithTarget(Node* target) override
    {
        ActionInterval::startWithTarget(target);
        m_start = target->getRotation();
        m_end = Derived::end(m_start, m_degrees);
        m_turn = m_end - m_start;
    }

    void update(float progress) override
    {
        if (m_target) m_target->setRotation(progress == 1.0f ? m_end : m_start + m_turn * progress);
    }

protected:
    RotateAction() = default;

private:
    float m_degrees = 0.0f;
    float m_start = 0.0f;
    float m_end = 0.0f;
    float m_turn = 0.0f;
};

} // namespace engine
