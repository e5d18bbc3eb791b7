#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Point.h"

namespace engine {

// Moves the target by an offset from where it is when the action starts.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Point& offset);
    bool init(float duration, const Point& offset);

    Action* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    MoveBy() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    Point m_start;
    Point m_offset;
};

} // namespace engine
