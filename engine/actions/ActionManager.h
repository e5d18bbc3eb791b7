#pragma once

#include "engine/base/SmallVector.h"
#include "engine/base/TargetIndex.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Action;
class Node;

// Owns the running actions of every node (it retains them; nodes are not retained and remove
// their actions in their destructor). The director calls update() once per frame, after the
// timer step. A node is retained while its actions step, so a call-back may remove it.
// Main thread only.
class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Running. The action starts at its first step, in the next action step; one added while the
    // action step runs, or earlier in the same frame, waits for the next frame. An action already
    // running on a node is refused.
    void addAction(Action* action, Node* target, bool paused);

    // Stopping: stop() runs on a started action, an unstarted one is only dropped.
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeAll();

    // Pausing keeps each action where it is.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    std::size_t numberOfRunningActionsInTarget(const Node* target) const;

    // The director calls this as a frame begins: an action added from then until the action step
    // (by queued work, a touch or a timer) waits for the next frame, as this frame's dt was spent
    // before it.
    void beginFrame();
    // The action step: advances every unpaused action by dt seconds.
    void update(float dt);

private:
    struct Slot {
        Action* action = nullptr;
        bool started = false;
        bool removed = false;
        std::uint64_t addedInPass = 0;
    };
    struct TargetEntry {
        Node* target = nullptr;
        SmallVector<Slot, 2> slots;
        bool paused = false;
        void clear()
        {
            slots.clear();
            paused = false;
        }
    };
    // Where a node keeps the link to its entry.
    struct ActionHome {
        static IndexHome& of(const Node& target);
    };

    // Stops the slot's action and marks the entry for compaction.
    void removeSlot(TargetEntry& entry, Slot& slot);
    // Removes every slot of the entry; the caller holds m_busy.
    void removeSlots(TargetEntry& entry);
    void runEntry(TargetEntry& entry, float dt);
    // Compacts the entries that lost slots, unless slots are being walked.
    void compactWhenIdle();

    TargetIndex<Node, TargetEntry, ActionHome> m_targets;
    std::uint64_t m_pass = 0;
    // Set from beginFrame() to the end of the action step: actions added meanwhile skip this pass.
    bool m_frameBegun = false;
    bool m_inPass = false;
    // Above 0 while slots are walked: erasing waits until it drops to 0.
    int m_busy = 0;
    // Removed actions waiting for their release, kept between compactions so none allocates.
    std::vector<Action*> m_releasing;
    bool m_releasingNow = false;
};

} // namespace engine
