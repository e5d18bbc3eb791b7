#pragma once

#include "engine/actions/CompositeAction.h"

#include <vector>

namespace engine {

// Runs its actions side by side from the same start; its duration is the longest of theirs.
// Null entries are dropped.
class Spawn : public CompositeAction<Spawn> {
public:
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

protected:
    Spawn() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    enum class State { Waiting, Running, Finished };

    std::vector<State> m_states;
};

} // namespace engine
