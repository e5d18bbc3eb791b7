#include "engine/base/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

// The entry with timers of a target found by its address alone, walking the entries: these
// readers (tests and tools) may ask about a target that is gone, whose home cannot be read.
template <class Index>
auto entryByAddress(const Index& targets, const Ref* target) -> decltype(targets[0])
{
    for (std::size_t index = 0; index < targets.size(); ++index) {
        const auto entry = targets[index];
        if (entry->target == target && !entry->removed && !entry->timers.empty()) return entry;
    }
    return nullptr;
}

} // namespace

void Scheduler::schedule(Ref* target, ScheduleSelector selector, float interval, bool paused)
{
    add(target, selector, std::max(0.0f, interval), false, paused);
}

void Scheduler::scheduleOnce(Ref* target, ScheduleSelector selector, float delay, bool paused)
{
    add(target, selector, std::max(0.0f, delay), true, paused);
}

void Scheduler::unschedule(Ref* target, ScheduleSelector selector)
{
    TargetEntry* entry = m_targets.find(target);
    if (!entry) return;
    Timer* timer = findTimer(*entry, selector);
    if (!timer) return;
    timer->removed = true;
    m_targets.markForCompaction(entry);
    compactUnlessInPass();
}

void Scheduler::unscheduleAllForTarget(Ref* target)
{
    TargetEntry* entry = m_targets.find(target);
    if (!entry) return;
    dropEntry(*entry);
    compactUnlessInPass();
}

void Scheduler::unscheduleAll()
{
    for (std::size_t index = 0; index < m_targets.size(); ++index) dropEntry(*m_targets[index]);
    compactUnlessInPass();
}

void Scheduler::pauseTarget(Ref* target)
{
    m_targets.setPaused(target, true);
}

void Scheduler::resumeTarget(Ref* target)
{
    m_targets.setPaused(target, false);
}

bool Scheduler::isTargetPaused(Ref* target) const
{
    const TargetEntry* entry = entryByAddress(m_targets, target);
    return entry && entry->paused;
}

bool Scheduler::isScheduled(Ref* target, ScheduleSelector selector) const
{
    TargetEntry* entry = m_targets.find(target);
    return entry && const_cast<Scheduler*>(this)->findTimer(*entry, selector);
}

std::size_t Scheduler::timerCount(Ref* target) const
{
    const TargetEntry* entry = entryByAddress(m_targets, target);
    if (!entry) return 0;
    return static_cast<std::size_t>(
        std::count_if(entry->timers.begin(), entry->timers.end(), [](const Timer& timer) { return !timer.removed; }));
}

void Scheduler::beginFrame()
{
    ++m_pass;
    m_frameBegun = true;
}

void Scheduler::update(float dt)
{
    // Used alone (without beginFrame) the pass starts here.
    if (!m_frameBegun) ++m_pass;
    m_frameBegun = false;
    m_inPass = true;
    // Entries added during the frame wait: their timers carry this pass's number.
    const std::size_t count = m_targets.size();
    for (std::size_t index = 0; index < count; ++index) {
        TargetEntry* entry = m_targets[index];
        // An entry emptied one timer at a time stays in the order until the index tidies itself,
        // and its target may be gone: only entries with timers are run.
        if (!entry->removed && !entry->paused && !entry->timers.empty()) runEntry(*entry, dt);
    }
    m_inPass = false;
    compact();
}

void Scheduler::add(Ref* target, ScheduleSelector selector, double interval, bool once, bool paused)
{
    if (!target || !selector) return;
    TargetEntry* entry = m_targets.find(target);
    if (!entry) {
        entry = m_targets.add(target, paused);
    } else if (entry->removed) {
        // Dropped earlier in this pass and not yet compacted: it starts afresh, as a new entry would.
        entry->paused = paused;
    }
    entry->removed = false;
    Timer* timer = findTimer(*entry, selector);
    if (!timer) {
        entry->timers.push_back(Timer());
        timer = &entry->timers.back();
        timer->selector = selector;
    }
    timer->interval = interval;
    timer->elapsed = 0.0;
    timer->once = once;
    timer->addedInPass = (m_inPass || m_frameBegun) ? m_pass : 0;
}

Scheduler::Timer* Scheduler::findTimer(TargetEntry& entry, ScheduleSelector selector)
{
    for (Timer& timer : entry.timers) {
        if (!timer.removed && timer.selector == selector) return &timer;
    }
    return nullptr;
}

void Scheduler::runEntry(TargetEntry& entry, double dt)
{
    Ref* target = entry.target;
    // Kept alive through its own call-backs; the release below may be its last reference.
    target->retain();
    const std::size_t count = entry.timers.size();
    for (std::size_t index = 0; index < count && !entry.removed && !entry.paused; ++index) {
        // A call-back may add timers to this entry, so the timer is looked up by index each time.
        Timer& timer = entry.timers[index];
        if (timer.removed || timer.addedInPass == m_pass) continue;
        timer.elapsed += dt;
        if (timer.elapsed + kTolerance < timer.interval) continue;
        const ScheduleSelector selector = timer.selector;
        const float sinceLastCall = static_cast<float>(timer.elapsed);
        if (timer.once) {
            timer.removed = true;
            m_targets.markForCompaction(&entry);
        } else {
            timer.elapsed = 0.0;
        }
        (target->*selector)(sinceLastCall);
    }
    target->release();
}

void Scheduler::dropEntry(TargetEntry& entry)
{
    entry.removed = true;
    for (Timer& timer : entry.timers) timer.removed = true;
    m_targets.markForCompaction(&entry);
}

void Scheduler::compactUnlessInPass()
{
    if (!m_inPass) compact();
}

void Scheduler::compact()
{
    m_targets.compact([](TargetEntry& entry) {
        auto& timers = entry.timers;
        timers.erase(std::remove_if(timers.begin(), timers.end(), [](const Timer& timer) { return timer.removed; }),
                     timers.end());
        return entry.removed || timers.empty();
    });
}

} // namespace engine
