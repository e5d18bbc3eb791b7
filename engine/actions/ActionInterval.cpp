/*
 * Turns accumulated frame time into a progress from 0 to 1 and hands it to update().
 */
#include "engine/actions/ActionInterval.h"

#include "engine/base/Scheduler.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration)
{
    setDuration(duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.0;
}

void ActionInterval::step(float dt)
{
    m_elapsed += dt;
    const double duration = getDuration();
    // Asking isDone() first keeps a duration of 0 out of the division; 0.5 s into 2 s gives 0.25.
    const double progress = isDone() ? 1.0 : std::min(1.0, std::max(0.0, m_elapsed / duration));
    update(static_cast<float>(progress));
}

bool ActionInterval::isDone() const
{
    // The scheduler's tolerance: frames of 1/30 s add up to whole seconds.
    return m_elapsed + Scheduler::kTolerance >= getDuration();
}

} // namespace engine
