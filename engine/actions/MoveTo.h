#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Point.h"

namespace engine {

// Moves the target to a position over the duration; over 0 s it places it at the first step.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Point& position);
    bool init(float duration, const Point& position);

    Action* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    MoveTo() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    Point m_start;
    Point m_end;
};

} // namespace engine
