#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/Point.h"

namespace engine {

class Touch;
class TouchDelegate;

// Targeted single-touch dispatch: every touch of a host event is offered, one at a time, to the
// registered handlers in serving order until a swallowing handler claims it.
//
// Serving order: ascending priority number (lower first); among equal priorities the handler
// registered most recently comes first, so a pop-up opened over rows of the same priority is
// served before them. Changing a priority keeps the handler's registration time.
// A claim by a swallowing handler hides the touch from every later handler; a non-swallowing
// claim lets it go on. Moved, ended and cancelled go only to the claimers, in serving order.
// Changes made while a touch is being dispatched are safe: a handler added then misses that
// event, a removed one hears nothing more (no cancel), and a new priority counts from the next
// event (a priority changed in began already orders that touch's ended). Owned by the engine for the process; main thread only.
class TouchDispatcher {
public:
    // A touch as the host reports it: its identity and location in design points.
    struct TouchInput {
        int id = 0;
        Point location;
    };

    static TouchDispatcher& instance();

    // Registration
    // A handler already registered keeps its registration and the call is logged.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    // Nothing happens (and it is logged) for a handler that is not registered.
    void setPriority(int priority, TouchDelegate* delegate);
    bool isRegistered(const TouchDelegate* delegate) const;
    // The priority of a registered handler; 0 for one that is not.
    int getPriority(const TouchDelegate* delegate) const;
    std::size_t getDelegateCount() const;

    // While off (during a scene transition) every touch event is dropped.
    void setDispatchEvents(bool dispatch) { m_dispatchEvents = dispatch; }
    bool isDispatchEvents() const { return m_dispatchEvents; }

    // Host events, one call per event with every touch it carries.
    void touchesBegan(const std::vector<TouchInput>& touches);
    void touchesMoved(const std::vector<TouchInput>& touches);
    void touchesEnded(const std::vector<TouchInput>& touches);
    void touchesCancelled(const std::vector<TouchInput>& touches);
    // Cancels every touch still down (the host paused, a test ends), telling its claimers.
    void cancelAllTouches();

    // The touches currently down, by identity (null when none has that identity).
    Touch* findTouch(int id) const;
    std::size_t getActiveTouchCount() const { return m_touches.size(); }

private:
    enum class Phase { Began, Moved, Ended, Cancelled };

    struct Handler {
        TouchDelegate* delegate = nullptr;
        int priority = 0;
        bool swallows = false;
        bool removed = false;
        std::uint64_t registration = 0;
        // Identities of the touches this handler claimed and still follows.
        std::vector<int> claimed;
    };

    TouchDispatcher() = default;
    void dispatch(Phase phase, const std::vector<TouchInput>& touches);
    void dispatchBegan(Touch* touch);
    void dispatchFollowUp(Phase phase, Touch* touch);
    void insertSorted(const Handler& handler);
    // Applies what was asked for during a dispatch: removals, additions, priority changes.
    void applyPendingChanges();
    Handler* findHandler(const TouchDelegate* delegate);
    const Handler* findHandler(const TouchDelegate* delegate) const;
    Handler* findPendingHandler(const TouchDelegate* delegate);
    const Handler* findPendingHandler(const TouchDelegate* delegate) const;
    void releaseTouch(int id);

    std::vector<Handler> m_handlers;
    std::vector<Handler> m_pendingAdds;
    std::vector<std::pair<TouchDelegate*, int>> m_pendingPriorities;
    std::map<int, Touch*> m_touches;
    std::uint64_t m_nextRegistration = 1;
    int m_dispatchDepth = 0;
    bool m_dispatchEvents = true;
};

} // namespace engine
