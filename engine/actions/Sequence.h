#pragma once

#include "engine/actions/CompositeAction.h"

#include <vector>

namespace engine {

// Runs its actions one after the other; its duration is their sum. Every action runs to its end
// (instant ones exactly once) even when a long frame passes several. A call-back inside may stop
// or remove the target; the rest of the sequence then does not run. Null entries are dropped.
class Sequence : public CompositeAction<Sequence> {
public:
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

protected:
    Sequence() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    std::vector<double> m_starts;
    std::size_t m_current = 0;
    bool m_currentStarted = false;
};

} // namespace engine
