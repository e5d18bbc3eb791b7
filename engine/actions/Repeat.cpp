/*
 * Spreads one span of progress over several runs of an inner action. update() turns progress into
 * a count of runs, finishes those already passed and then advances the current one, while stop()
 * ends a run still open.
 */
#include "engine/actions/Repeat.h"

#include "engine/base/Scheduler.h"

#include <algorithm>

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times)
{
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned int times)
{
    if (!action) return false;
    action->retain();
    m_inner = action;
    m_times = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat::~Repeat()
{
    if (m_inner) m_inner->release();
}

Action* Repeat::clone() const
{
    return create(static_cast<FiniteTimeAction*>(m_inner->clone()), m_times);
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_done = 0;
    m_innerStarted = false;
}

void Repeat::update(float progress)
{
    const double length = m_inner->getDuration();
    // Progress counted in runs of the inner action; a zero-length inner action runs all at once.
    const double runs = length > 0.0 && progress < 1.0f ? static_cast<double>(progress) * m_times : m_times;
    // The tolerance is a time, turned here into a share of one run, so a run that rounding leaves
    // just short of its end still counts as finished.
    const double tolerance = length > 0.0 ? Scheduler::kTolerance / length : 0.0;
    const unsigned stops = getStopCount();
    // With 3 runs and progress 0.5, runs is 1.5: the first run is finished here and the second is
    // then updated to 0.5.
    while (!wasStoppedSince(stops) && m_done < m_times && runs + tolerance >= m_done + 1.0) {
        startRun();
        m_inner->update(1.0f);
        // The update may have stopped this action, and stop() has then ended the inner run
        // already.
        if (wasStoppedSince(stops)) return;
        finishRun();
    }
    if (wasStoppedSince(stops) || m_done >= m_times) return;
    startRun();
    // The tolerance can finish a run slightly early, which leaves runs just below m_done; the
    // inner progress must not go negative.
    m_inner->update(static_cast<float>(std::max(0.0, runs - m_done)));
}

void Repeat::stop()
{
    if (m_innerStarted) {
        m_innerStarted = false;
        m_inner->stop();
    }
    ActionInterval::stop();
}

void Repeat::startRun()
{
    if (m_innerStarted) return;
    m_innerStarted = true;
    m_inner->startWithTarget(m_target);
}

void Repeat::finishRun()
{
    m_inner->stop();
    m_innerStarted = false;
    ++m_done;
}

void Repeat::holdObjects(bool hold)
{
    m_inner->holdObjects(hold);
}

} // namespace engine
