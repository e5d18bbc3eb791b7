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

    // The node the action runs on; null when it runs on none.
    Node* getTarget() const { return m_target; }

protected:
    Action() = default;

    Node* m_target = nullptr;

private:
    friend class ActionManager;
};

} // namespace engine
