#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action that happens at once, in its first step (update(1)). Main thread only.
class ActionInstant : public FiniteTimeAction {
public:
    void step(float dt) override;
    bool isDone() const override;

protected:
    ActionInstant() = default;
};

} // namespace engine
