#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

IndexHome& ActionManager::ActionHome::of(const Node& target)
{
    return target.m_actionHome;
}

ActionManager::~ActionManager()
{
    removeAll();
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) return;
    if (action->m_target) {
        logTagged(LogPriority::Warn, "engine", "ActionManager: the action already runs on a node; run a clone");
        return;
    }
    TargetEntry* entry = m_targets.find(target);
    if (!entry) {
        entry = m_targets.add(target, paused);
    } else if (std::none_of(entry->slots.begin(), entry->slots.end(), [](const Slot& slot) { return !slot.removed; })) {
        // Emptied earlier in this pass and not yet compacted: it starts afresh, as a new entry would.
        entry->paused = paused;
    }
    action->retain();
    action->holdObjects(true);
    action->m_target = target;
    Slot slot;
    slot.action = action;
    slot.addedInPass = (m_inPass || m_frameBegun) ? m_pass : 0;
    entry->slots.push_back(slot);
}

void ActionManager::removeAction(Action* action)
{
    if (!action || !action->m_target) return;
    TargetEntry* entry = m_targets.find(action->m_target);
    if (!entry) return;
    ++m_busy;
    for (std::size_t index = 0; index < entry->slots.size(); ++index) {
        if (entry->slots[index].action == action && !entry->slots[index].removed) {
            removeSlot(*entry, entry->slots[index]);
            break;
        }
    }
    --m_busy;
    compactWhenIdle();
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    TargetEntry* entry = m_targets.find(target);
    if (!entry) return;
    // stop() may release call-back targets whose destructors remove more actions: nothing is
    // erased until the walk is over.
    ++m_busy;
    removeSlots(*entry);
    --m_busy;
    compactWhenIdle();
}

void ActionManager::removeAll()
{
    ++m_busy;
    for (std::size_t entryIndex = 0; entryIndex < m_targets.size(); ++entryIndex) removeSlots(*m_targets[entryIndex]);
    --m_busy;
    compactWhenIdle();
}

void ActionManager::pauseTarget(Node* target)
{
    m_targets.setPaused(target, true);
}

void ActionManager::resumeTarget(Node* target)
{
    m_targets.setPaused(target, false);
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const
{
    const TargetEntry* entry = m_targets.find(target);
    if (!entry) return 0;
    return static_cast<std::size_t>(
        std::count_if(entry->slots.begin(), entry->slots.end(), [](const Slot& slot) { return !slot.removed; }));
}

void ActionManager::beginFrame()
{
    ++m_pass;
    m_frameBegun = true;
}

void ActionManager::update(float dt)
{
    // Used alone (without beginFrame) the pass starts here.
    if (!m_frameBegun) ++m_pass;
    m_frameBegun = false;
    m_inPass = true;
    ++m_busy;
    const std::size_t count = m_targets.size();
    for (std::size_t index = 0; index < count; ++index) {
        TargetEntry* entry = m_targets[index];
        if (!entry->paused && !entry->slots.empty()) runEntry(*entry, dt);
    }
    m_inPass = false;
    --m_busy;
    compactWhenIdle();
}

void ActionManager::removeSlot(TargetEntry& entry, Slot& slot)
{
    slot.removed = true;
    m_targets.markForCompaction(&entry);
    Action* action = slot.action;
    if (slot.started) {
        action->stop();
    }
    action->m_target = nullptr;
    // May free call-back targets, whose destructors remove more actions: erasing waits for m_busy.
    action->holdObjects(false);
}

void ActionManager::removeSlots(TargetEntry& entry)
{
    // Walked by index: a stop() may run new actions on this node.
    for (std::size_t index = 0; index < entry.slots.size(); ++index) {
        if (!entry.slots[index].removed) removeSlot(entry, entry.slots[index]);
    }
}

void ActionManager::runEntry(TargetEntry& entry, float dt)
{
    Node* target = entry.target;
    // Kept alive through its actions' call-backs; the release below may be its last reference.
    target->retain();
    const std::size_t count = entry.slots.size();
    for (std::size_t index = 0; index < count && !entry.paused; ++index) {
        // A call-back may run new actions on this node, so slots are looked up by index each time.
        if (entry.slots[index].removed || entry.slots[index].addedInPass == m_pass) continue;
        Action* action = entry.slots[index].action;
        action->retain();
        if (!entry.slots[index].started) {
            entry.slots[index].started = true;
            action->startWithTarget(target);
        }
        action->step(dt);
        if (!entry.slots[index].removed && action->isDone()) removeSlot(entry, entry.slots[index]);
        action->release();
    }
    target->release();
}

void ActionManager::compactWhenIdle()
{
    if (m_busy > 0) return;
    m_targets.compact([this](TargetEntry& entry) {
        auto& slots = entry.slots;
        auto kept = slots.begin();
        for (Slot& slot : slots) {
            if (slot.removed) {
                m_releasing.push_back(slot.action);
            } else {
                *kept++ = slot;
            }
        }
        slots.erase(kept, slots.end());
        return slots.empty();
    });
    // Releasing may run destructors that remove more actions: the lists are consistent by now.
    // Such a nested compaction only queues its actions here for this loop.
    if (m_releasingNow) return;
    m_releasingNow = true;
    for (std::size_t index = 0; index < m_releasing.size(); ++index) m_releasing[index]->release();
    m_releasing.clear();
    m_releasingNow = false;
}

} // namespace engine
