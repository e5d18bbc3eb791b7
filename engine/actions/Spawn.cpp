#include "engine/actions/Spawn.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    return createAutoreleased<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions)
{
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            logTagged(LogPriority::Warn, "engine", "Spawn: a null action is dropped");
            continue;
        }
        action->retain();
        m_actions.push_back(action);
        longest = std::max(longest, action->getDuration());
    }
    m_states.assign(m_actions.size(), State::Waiting);
    return initWithDuration(longest);
}

Spawn::~Spawn()
{
    for (FiniteTimeAction* action : m_actions) action->release();
}

Action* Spawn::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    for (const FiniteTimeAction* action : m_actions) copies.push_back(static_cast<FiniteTimeAction*>(action->clone()));
    return create(copies);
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
            m_states[index] = State::Running;
            action->startWithTarget(m_target);
        }
        const double length = action->getDuration();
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
        if (m_states[index] == State::Running) {
            m_states[index] = State::Finished;
            m_actions[index]->stop();
        }
    }
    ActionInterval::stop();
}

} // namespace engine
