#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action with a known length in seconds (0 for instant ones); what sequences, spawns and
// repeats are built from. Main thread only.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }

protected:
    FiniteTimeAction() = default;
    void setDuration(float duration) { m_duration = duration < 0.0f ? 0.0f : duration; }

private:
    float m_duration = 0.0f;
};

} // namespace engine
