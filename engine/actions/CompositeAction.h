#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"

#include <initializer_list>
#include <vector>

namespace engine {

// Base of Sequence and Spawn: creation from a list of actions, which it retains (null entries
// are dropped with a log line) and releases when it goes, and cloning by cloning each of them.
// Each kind times and runs its actions. Main thread only.
template <class Derived>
class CompositeAction : public ActionInterval {
public:
    static Derived* create(std::initializer_list<FiniteTimeAction*> actions)
    {
        return create(std::vector<FiniteTimeAction*>(actions));
    }

    static Derived* create(const std::vector<FiniteTimeAction*>& actions)
    {
        return createAutoreleased<Derived>(actions);
    }

    ~CompositeAction() override
    {
        for (FiniteTimeAction* action : m_actions) action->release();
    }

    void holdObjects(bool hold) override
    {
        for (FiniteTimeAction* action : m_actions) action->holdObjects(hold);
    }

    Action* clone() const override
    {
        std::vector<FiniteTimeAction*> copies;
        for (const FiniteTimeAction* action : m_actions) copies.push_back(static_cast<FiniteTimeAction*>(action->clone()));
        return create(copies);
    }

protected:
    CompositeAction() = default;

    // For init(): keeps and retains the non-null actions, in order. `kind` names the log line.
    void keepActions(const std::vector<FiniteTimeAction*>& actions, const char* kind)
    {
        for (FiniteTimeAction* action : actions) {
            if (!action) {
                logTagged(LogPriority::Warn, "engine", "%s: a null action is dropped", kind);
                continue;
            }
            action->retain();
            m_actions.push_back(action);
        }
    }

    std::vector<FiniteTimeAction*> m_actions;
};

} // namespace engine
