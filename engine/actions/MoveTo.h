#pragma once

#include "engine/actions/MoveAction.h"

namespace engine {

// Moves the target to a position over the duration; over 0 s it places it at the first step.
class MoveTo : public MoveAction<MoveTo> {
public:
    static Point end(const Point&, const Point& position) { return position; }

protected:
    MoveTo() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

} // namespace engine
