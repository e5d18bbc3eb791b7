#pragma once

#include "engine/actions/ActionInterval.h"

#include <initializer_list>
#include <vector>

namespace engine {

// Runs its actions side by side from the same start; its duration is the longest of theirs.
// Null entries are dropped.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    Action* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

protected:
    Spawn() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    enum class State { Waiting, Running, Finished };

    std::vector<FiniteTimeAction*> m_actions;
    std::vector<State> m_states;
};

} // namespace engine
