#pragma once

#include "engine/actions/Action.h"

namespace engine {

class LayoutAnimationManager;

// The clock of a running timeline: an action on the file's root, so the timeline advances only
// while the root is on stage. The manager does the work at each step and ends it. Main thread only.
class LayoutSequencePlayback : public Action {
public:
    static LayoutSequencePlayback* create(LayoutAnimationManager* manager);
    bool init(LayoutAnimationManager* manager);

    Action* clone() const override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }
    // Taken off the root by others (its actions stopped): the manager forgets the run.
    void stop() override;

    // Ends the playback; the manager may be gone afterwards.
    void finish();

protected:
    LayoutSequencePlayback() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    LayoutAnimationManager* m_manager = nullptr;
    bool m_done = false;
};

} // namespace engine
