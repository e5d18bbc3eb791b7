#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action spread over its duration: each step adds dt to the elapsed time and calls
// update() with the elapsed fraction, 1 at the end (at once for a duration of 0). Derive from it
// for an action of one's own: override startWithTarget (calling the base), update and, when
// needed, stop and clone. Main thread only.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return static_cast<float>(m_elapsed); }

protected:
    ActionInterval() = default;

private:
    double m_elapsed = 0.0;
};

} // namespace engine
