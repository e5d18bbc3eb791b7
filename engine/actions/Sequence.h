#pragma once

#include "engine/actions/ActionInterval.h"

#include <initializer_list>
#include <vector>

namespace engine {

// Runs its actions one after the other; its duration is their sum. Every action runs to its end
// (instant ones exactly once) even when a long frame passes several. A call-back inside may stop
// or remove the target; the rest of the sequence then does not run. Null entries are dropped.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    Action* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

protected:
    Sequence() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<double> m_starts;
    std::size_t m_current = 0;
    bool m_currentStarted = false;
};

} // namespace engine
