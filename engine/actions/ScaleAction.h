#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"

namespace engine {

// Base of ScaleBy and ScaleTo: eases the target's x and y scale from where they stand at the
// start to Derived::endScale(start, given), exactly at the last step. Main thread only.
template <class Derived>
class ScaleAction : public ActionInterval {
public:
    static Derived* create(float duration, float scale) { return create(duration, scale, scale); }

    static Derived* create(float duration, float scaleX, float scaleY)
    {
        return createAutoreleased<Derived>(duration, scaleX, scaleY);
    }

    bool init(float duration, float scaleX, float scaleY)
    {
        m_scaleX = scaleX;
        m_scaleY = scaleY;
        return initWithDuration(duration);
    }

    Action* clone() const override { return create(getDuration(), m_scaleX, m_scaleY); }

    void startWithTarget(Node* target) override
    {
        ActionInterval::startWithTarget(target);
        m_startX = target->getScaleX();
        m_startY = target->getScaleY();
        m_endX = Derived::endScale(m_startX, m_scaleX);
        m_endY = Derived::endScale(m_startY, m_scaleY);
    }

    void update(float progress) override
    {
        if (!m_target) return;
        if (progress == 1.0f) {
            m_target->setScaleX(m_endX);
            m_target->setScaleY(m_endY);
            return;
        }
        m_target->setScaleX(m_startX + (m_endX - m_startX) * progress);
        m_target->setScaleY(m_startY + (m_endY - m_startY) * progress);
    }

protected:
    ScaleAction() = default;

private:
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_startX = 1.0f;
    float m_startY = 1.0f;
    float m_endX = 1.0f;
    float m_endY = 1.0f;
};

} // namespace engine
