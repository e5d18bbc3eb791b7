/*
 * Default action behaviour: done at once, with steps that change nothing.
 */
#include "engine/actions/Action.h"

namespace engine {

Action::~Action() = default;

void Action::startWithTarget(Node* target)
{
    m_target = target;
}

void Action::stop()
{
    // Lets wasStoppedSince() notice a stop even after a restart.
    ++m_stopCount;
    m_target = nullptr;
}

bool Action::isDone() const
{
    return true;
}

void Action::step(float)
{
}

void Action::update(float)
{
}

void Action::holdObjects(bool)
{
}

} // namespace engine
