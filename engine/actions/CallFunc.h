#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/base/Selectors.h"

#include <functional>

namespace engine {

// Calls a member of a target object (or a function) at once. The target is retained for the
// action's life, so it outlives its removal from the tree until the call has run or the action
// was stopped and freed. CallFuncN and CallFuncO derive from it.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Ref* target, CallFuncSelector selector);
    static CallFunc* create(std::function<void()> function);
    bool init(Ref* target, CallFuncSelector selector);
    bool init(std::function<void()> function);
    ~CallFunc() override;

    Action* clone() const override;
    void update(float progress) override;
    Ref* getCallTarget() const { return m_callTarget; }

protected:
    CallFunc() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    bool initWithTarget(Ref* target);
    // Makes the call; the target is held for the duration of it.
    virtual void execute();

    Ref* m_callTarget = nullptr;

private:
    CallFuncSelector m_selector = nullptr;
    std::function<void()> m_function;
};

} // namespace engine
