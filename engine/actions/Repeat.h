#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs an action `times` times in a row, each run from its start; its duration is the sum.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool init(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    Action* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    void holdObjects(bool hold) override;

protected:
    Repeat() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    // Starts the inner action unless this run already did.
    void startRun();
    void finishRun();

    FiniteTimeAction* m_inner = nullptr;
    unsigned int m_times = 0;
    unsigned int m_done = 0;
    bool m_innerStarted = false;
};

} // namespace engine
