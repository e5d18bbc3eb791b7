/*
 * Plays actions in a row by turning one progress value into a time and handing it to the action
 * whose turn it is. init lays out the start times, startWithTarget goes back to the first action,
 * and update carries on from m_current, so it does not return to finished actions within a run.
 */
#include "engine/actions/Sequence.h"

#include "engine/base/Scheduler.h"

namespace engine {

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions)
{
    keepActions(actions, "Sequence");
    double total = 0.0;
    for (FiniteTimeAction* action : m_actions) {
        // Durations 1, 0 and 2 start at 0, 1 and 1; an update at 1.5 finishes the first two and
        // gives the third 0.25.
        m_starts.push_back(total);
        total += action->getDuration();
    }
    return initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::update(float progress)
{
    const double now = static_cast<double>(progress) * getDuration();
    const bool atEnd = progress >= 1.0f;
    const unsigned stops = getStopCount();
    while (!wasStoppedSince(stops) && m_current < m_actions.size()) {
        FiniteTimeAction* action = m_actions[m_current];
        const double start = m_starts[m_current];
        const double length = action->getDuration();
        if (!atEnd && now < start) return;
        if (!m_currentStarted) {
            m_currentStarted = true;
            action->startWithTarget(m_target);
        }
        // An action of no length skips this branch, which also keeps the division away from zero.
        if (!atEnd && length > 0.0 && now + Scheduler::kTolerance < start + length) {
            action->update(static_cast<float>((now - start) / length));
            return;
        }
        action->update(1.0f);
        // The action's call-back may have stopped this sequence, or stopped and run it again.
        if (wasStoppedSince(stops)) return;
        action->stop();
        m_currentStarted = false;
        ++m_current;
    }
}

void Sequence::stop()
{
    if (m_currentStarted && m_current < m_actions.size()) {
        // Cleared before the call, so a stop() arriving from inside it does not stop the action
        // twice.
        m_currentStarted = false;
        m_actions[m_current]->stop();
    }
    ActionInterval::stop();
}

} // namespace engine
