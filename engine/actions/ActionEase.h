#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs an interval action with its progress reshaped by ease(); the easing kinds derive from it.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    void holdObjects(bool hold) override;

protected:
    ActionEase() = default;
    bool initWithAction(ActionInterval* action);
    virtual float ease(float progress) const = 0;

    ActionInterval* m_inner = nullptr;
};

} // namespace engine
