#pragma once

#include "engine/actions/MoveAction.h"

namespace engine {

// Moves the target by an offset from where it is when the action starts.
class MoveBy : public MoveAction<MoveBy> {
public:
    static Point end(const Point& start, const Point& by) { return start + by; }

protected:
    MoveBy() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

} // namespace engine
