#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Point.h"
#include "engine/scene/Node.h"

namespace engine {

// Base of MoveBy and MoveTo: moves the target from its position at the start by
// Derived::offset(start, given) over the duration. Main thread only.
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
        m_offset = Derived::offset(m_start, m_point);
    }

    void update(float progress) override
    {
        if (m_target) m_target->setPosition(m_start + m_offset * progress);
    }

protected:
    MoveAction() = default;

private:
    Point m_point;
    Point m_start;
    Point m_offset;
};

} // namespace engine
