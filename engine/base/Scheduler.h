#pragma once

#include "engine/base/Selectors.h"
#include "engine/base/SmallVector.h"
#include "engine/base/TargetIndex.h"

#include <cstddef>
#include <cstdint>

namespace engine {

// Owns the timers of every target: repeating selectors, one-shots and every-frame updates.
// The director calls update() once per frame (the timer step). Targets are not retained while
// scheduled: a target unschedules itself before it goes (nodes do it in their destructor); it is
// retained while one of its selectors runs, so it may remove itself from inside. Main thread only.
class Scheduler {
public:
    // A timer counts as due this close to its time, so frames of 1/30 s add up to whole seconds.
    static constexpr double kTolerance = 1e-5;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Scheduling. The first call of a repeating selector comes one interval after scheduling;
    // an interval of 0 (or below a frame) means every frame; the argument is the time since the
    // previous call (no catch-up after a long frame). A selector already scheduled for the target
    // is replaced: one timer, the new interval, the phase restarted. A timer added while the timer
    // step runs, or earlier in the same frame, waits for the next frame's step.
    void schedule(Ref* target, ScheduleSelector selector, float interval, bool paused);
    // Runs once, `delay` seconds from now; a delay of 0 runs in the next timer step, never inside
    // this call.
    void scheduleOnce(Ref* target, ScheduleSelector selector, float delay, bool paused);

    // Unscheduling takes effect at once, also from inside the selector's own call.
    void unschedule(Ref* target, ScheduleSelector selector);
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    // Pausing keeps the elapsed time: a resumed timer waits only for what was left.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;

    // Reading
    bool isScheduled(Ref* target, ScheduleSelector selector) const;
    std::size_t timerCount(Ref* target) const;

    // The director calls this as a frame begins: a timer added from then until the timer step
    // (by queued work or a touch) waits for the next frame, as this frame's dt was spent before it.
    void beginFrame();
    // The timer step: advances every unpaused timer by dt seconds and runs the due ones.
    void update(float dt);

private:
    struct Timer {
        ScheduleSelector selector = nullptr;
        double interval = 0.0;
        double elapsed = 0.0;
        bool once = false;
        bool removed = false;
        std::uint64_t addedInPass = 0;
    };
    struct TargetEntry {
        Ref* target = nullptr;
        SmallVector<Timer, 2> timers;
        bool paused = false;
        bool removed = false;
        void clear()
        {
            timers.clear();
            paused = false;
            removed = false;
        }
    };
    // Where a target keeps the link to its entry.
    struct TimerHome {
        static IndexHome& of(const Ref& target) { return target.m_timerHome; }
    };

    void add(Ref* target, ScheduleSelector selector, double interval, bool once, bool paused);
    Timer* findTimer(TargetEntry& entry, ScheduleSelector selector);
    void runEntry(TargetEntry& entry, double dt);
    // Marks the entry and all its timers removed.
    void dropEntry(TargetEntry& entry);
    // A removal erases at once, or after the timer step when one is running. Only the entries
    // marked for it are compacted.
    void compactUnlessInPass();
    void compact();

    TargetIndex<Ref, TargetEntry, TimerHome> m_targets;
    std::uint64_t m_pass = 0;
    // Set from beginFrame() to the end of the timer step: timers added meanwhile skip this pass.
    bool m_frameBegun = false;
    bool m_inPass = false;
};

} // namespace engine
