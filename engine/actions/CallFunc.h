#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/actions/HeldRef.h"
#include "engine/base/Selectors.h"

#include <functional>

namespace engine {

// Calls a member of a target object (or a function) at once. The target is retained from creation
// until the action has run to its end or was stopped on its node (a call inside a sequence or a
// repeat keeps it for every run of the whole), not until the action object dies: a screen that
// keeps the action makes no cycle. Run again, it takes its target back and calls it again; a
// target gone meanwhile is not called (logged). A clone holds the same target for itself.
// CallFuncN, CallFuncO and CallFuncNO derive from it.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Ref* target, CallFuncSelector selector);
    static CallFunc* create(std::function<void()> function);
    bool init(Ref* target, CallFuncSelector selector);
    bool init(std::function<void()> function);
    ~CallFunc() override;

    Action* clone() const override;
    void update(float progress) override;
    void holdObjects(bool hold) override;
    // Null once a target let go of between runs is gone.
    Ref* getCallTarget() const { return m_callTarget.get(); }

protected:
    CallFunc() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    bool initWithTarget(Ref* target);
    // Whether every object the call needs still lives.
    virtual bool canCall() const;
    // Makes the call; the target is held for the duration of it.
    virtual void execute();

private:
    HeldRef m_callTarget;
    CallFuncSelector m_selector = nullptr;
    std::function<void()> m_function;
};

} // namespace engine
