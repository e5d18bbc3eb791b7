#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Base of every action: something that changes a node over time. The action manager starts it
// on its target at its first step, steps it every frame and stops it when done. One action object
// runs on one node at a time; clone() gives a fresh copy to share. Main thread only.
class Action : public Ref {
public:
    ~Action() override;

    // A fresh, unstarted copy with the same parameters (autoreleased).
    virtual Action* clone() const = 0;

    // Life on a target. startWithTarget restarts from the beginning; an override calls the base.
    virtual void startWithTarget(Node* target);
    // An override calls the base, which forgets the target.
    virtual void stop();
    virtual bool isDone() const;
    // Advances by dt seconds.
    virtual void step(float dt);
    // Applies the state at `progress`, 0 at the start to 1 at the end.
    virtual void update(float progress);
    // The action manager calls this with true when the action is run (again) and with false once
    // it has run to its end or was stopped (not between the runs of a repeat): call-backs hold
    // the objects they call only meanwhile. Composites pass it on to their actions.
    virtual void holdObjects(bool hold);

    // The node the action runs on; null when it runs on none.
    Node* getTarget() const { return m_target; }

protected:
    Action() = default;

    // For composites: a call-back inside an inner action may stop this one and even run it again;
    // take getStopCount() before the inner call and ask wasStoppedSince() after it.
    unsigned getStopCount() const { return m_stopCount; }
    bool wasStoppedSince(unsigned stopCount) const { return !m_target || m_stopCount != stopCount; }

    Node* m_target = nullptr;

private:
    friend class ActionManager;

    unsigned m_stopCount = 0;
};

} // namespace engine
