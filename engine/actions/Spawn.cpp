/*
 * Runs actions in parallel by giving each its own share of one common time. A state per action
 * makes sure it is started once, updated until its own length is over and then stopped, while
 * longer ones go on.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions)
{
    keepActions(actions, "Spawn");
    float longest = 0.0f;
    for (FiniteTimeAction* action : m_actions) longest = std::max(longest, action->getDuration());
    m_states.assign(m_actions.size(), State::Waiting);
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_states.assign(m_actions.size(), State::Waiting);
}

void Spawn::update(float progress)
{
    const double now = static_cast<double>(progress) * getDuration();
    const unsigned stops = getStopCount();
    for (std::size_t index = 0; index < m_actions.size() && !wasStoppedSince(stops); ++index) {
        if (m_states[index] == State::Finished) continue;
        FiniteTimeAction* action = m_actions[index];
        if (m_states[index] == State::Waiting) {
            // Marked before the start call, so a stop() coming from inside it also reaches this
            // action.
            m_states[index] = State::Running;
            action->startWithTarget(m_target);
        }
        const double length = action->getDuration();
        // With lengths 1 and 4, progress 0.5 is time 2: the first is done and gets 1, the second
        // gets 0.5. No length means done at once, without dividing.
        const bool done = progress >= 1.0f || length <= 0.0 || now >= length;
        action->update(done ? 1.0f : static_cast<float>(now / length));
        if (done && !wasStoppedSince(stops)) {
            m_states[index] = State::Finished;
            action->stop();
        }
    }
}

void Spawn::stop()
{
    for (std::size_t index = 0; index < m_actions.size(); ++index) {
        // Waiting actions were not started in this run, so they get no stop.
        if (m_states[index] == State::Running) {
            m_states[index] = State::Finished;
            m_actions[index]->stop();
        }
    }
    ActionInterval::stop();
}

} // namespace engine
