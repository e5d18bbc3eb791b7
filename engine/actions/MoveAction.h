#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Point.h"
#include "engine/scene/Node.h"

namespace engine {

// Base of MoveBy and MoveTo: moves the target from its position at the start to
// Derived::end(start, given) over the duration, and puts it on that end exactly at the last step
// (start + (end - start) x 1 in float can miss it by a few ulps). Main thread only.
template <class Derived>
class MoveAction : public ActionInterval {
public:
    static Derived* create(float duration, const Point& point)
    {
        return createAutoreleased<Derived>(duration, point);
    }

    bool init(float duration, const Point& point)
    {
        m_point = point;
        return initWithDuration(duration);
    }

    Action* clone() const override { return create(getDuration(), m_point); }

    void startWithTarget(Node* target) override
    {
        ActionInterval::startWithTarget(target);
        m_start = target->getPosition();
        m_end = Derived::end(m_start, m_point);
        m_offset = m_end - m_start;
    }

    void update(float progress) override
    {
        if (m_target) m_target->setPosition(progress == 1.0f ? m_end : m_start + m_offset * progress);
    }

protected:
    MoveAction() = default;

private:
    Point m_point;
    Point m_start;
    Point m_end;
    Point m_offset;
};

} // namespace engine
