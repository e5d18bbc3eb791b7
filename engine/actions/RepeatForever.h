#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs an interval action again and again until stopped; time left over at the end of one run
// counts towards the next.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    ~RepeatForever() override;

    Action* clone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;
    void holdObjects(bool hold) override;

protected:
    RepeatForever() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    ActionInterval* m_inner = nullptr;
};

} // namespace engine
