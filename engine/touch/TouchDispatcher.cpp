/*
 * Turns host touch events into calls on the registered handlers. A began creates a Touch, kept in
 * m_touches until it ends or is cancelled, and offers it down the sorted m_handlers list; a
 * handler that accepts it gets the identity in its claimed list, which routes the later phases.
 * While m_dispatchDepth is above zero, removals only mark entries and other changes are queued, so
 * the list keeps its shape under the loops. The outermost dispatch applies them at its end.
 * Handlers are plain pointers and must be unregistered before they are destroyed.
 */
#include "engine/touch/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDelegate.h"

namespace engine {

namespace {

// Serving order: lower priority first, then the most recent registration.
bool servedBefore(int priorityA, std::uint64_t registrationA, int priorityB, std::uint64_t registrationB)
{
    // As pairs of priority and registration, (-1, 2) is served before (0, 5), and (0, 5) before
    // (0, 3).
    if (priorityA != priorityB) return priorityA < priorityB;
    return registrationA > registrationB;
}

} // namespace

TouchDispatcher& TouchDispatcher::instance()
{
    static TouchDispatcher dispatcher;
    return dispatcher;
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches)
{
    if (!delegate) return;
    // Entries marked removed are not found here, so a handler removed during a dispatch can
    // register again at once; it waits in m_pendingAdds beside its marked entry.
    if (findHandler(delegate) || findPendingHandler(delegate)) {
        log("TouchDispatcher: handler %p is already registered", static_cast<void*>(delegate));
        return;
    }
    Handler handler;
    handler.delegate = delegate;
    handler.priority = priority;
    handler.swallows = swallowsTouches;
    handler.registration = m_nextRegistration++;
    if (m_dispatchDepth > 0) {
        m_pendingAdds.push_back(handler);
    } else {
        insertSorted(handler);
    }
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate)
{
    if (!delegate) return;
    auto samePending = [delegate](const Handler& handler) { return handler.delegate == delegate; };
    m_pendingAdds.erase(std::remove_if(m_pendingAdds.begin(), m_pendingAdds.end(), samePending), m_pendingAdds.end());
    // A queued priority has to go with the handler. If the handler registered again in the same
    // dispatch, applyPendingChanges would put the old priority on the new registration.
    m_pendingPriorities.erase(std::remove_if(m_pendingPriorities.begin(), m_pendingPriorities.end(),
                                             [delegate](const auto& change) { return change.first == delegate; }),
                              m_pendingPriorities.end());
    Handler* handler = findHandler(delegate);
    if (!handler) return;
    if (m_dispatchDepth > 0) {
        // The entry stays in place because a running loop may be indexing the list; findHandler
        // and the dispatch loops skip it from now on.
        handler->removed = true;
    } else {
        m_handlers.erase(m_handlers.begin() + (handler - m_handlers.data()));
    }
}

void TouchDispatcher::removeAllDelegates()
{
    m_pendingAdds.clear();
    m_pendingPriorities.clear();
    if (m_dispatchDepth > 0) {
        for (Handler& handler : m_handlers) handler.removed = true;
    } else {
        m_handlers.clear();
    }
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate)
{
    if (Handler* pending = findPendingHandler(delegate)) {
        pending->priority = priority;
        return;
    }
    Handler* handler = findHandler(delegate);
    if (!handler) {
        log("TouchDispatcher: cannot set the priority of unregistered handler %p", static_cast<void*>(delegate));
        return;
    }
    if (m_dispatchDepth > 0) {
        m_pendingPriorities.emplace_back(delegate, priority);
        return;
    }
    // Copied first, because handler points into the vector that erase shifts. The copy keeps the
    // registration number and the claims, so touches already being followed go on.
    Handler moved = *handler;
    moved.priority = priority;
    m_handlers.erase(m_handlers.begin() + (handler - m_handlers.data()));
    insertSorted(moved);
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const
{
    return findHandler(delegate) || findPendingHandler(delegate);
}

int TouchDispatcher::getPriority(const TouchDelegate* delegate) const
{
    // Queued changes are searched newest first, since applyPendingChanges runs them in order and
    // the last one wins. The new number is reported while the serving order is still the old one.
    for (auto change = m_pendingPriorities.rbegin(); change != m_pendingPriorities.rend(); ++change) {
        if (change->first == delegate) return change->second;
    }
    if (const Handler* pending = findPendingHandler(delegate)) return pending->priority;
    const Handler* handler = findHandler(delegate);
    return handler ? handler->priority : 0;
}

std::size_t TouchDispatcher::getDelegateCount() const
{
    std::size_t live = std::count_if(m_handlers.begin(), m_handlers.end(),
                                     [](const Handler& handler) { return !handler.removed; });
    return live + m_pendingAdds.size();
}

void TouchDispatcher::touchesBegan(const std::vector<TouchInput>& touches)
{
    dispatch(Phase::Began, touches);
}

void TouchDispatcher::touchesMoved(const std::vector<TouchInput>& touches)
{
    dispatch(Phase::Moved, touches);
}

void TouchDispatcher::touchesEnded(const std::vector<TouchInput>& touches)
{
    dispatch(Phase::Ended, touches);
}

void TouchDispatcher::touchesCancelled(const std::vector<TouchInput>& touches)
{
    dispatch(Phase::Cancelled, touches);
}

void TouchDispatcher::cancelAllTouches()
{
    // The list is built first because dispatch erases from m_touches as it goes. Each touch is
    // cancelled where it is, so its previous and current locations become equal.
    std::vector<TouchInput> down;
    for (const auto& entry : m_touches) down.push_back(TouchInput{entry.first, entry.second->getLocation()});
    dispatch(Phase::Cancelled, down);
}

Touch* TouchDispatcher::findTouch(int id) const
{
    auto found = m_touches.find(id);
    return found == m_touches.end() ? nullptr : found->second;
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<TouchInput>& touches)
{
    if (!m_dispatchEvents) return;
    // No new touch starts while a scene transition plays.
    Director* director = Director::existingInstance();
    // Moved, ended and cancelled still pass, so a gesture claimed before the transition can
    // finish.
    if (director && director->isInTransition() && phase == Phase::Began) return;
    ++m_dispatchDepth;
    for (const TouchInput& input : touches) {
        Touch* touch = findTouch(input.id);
        if (phase == Phase::Began) {
            if (touch) {
                // The host lost the end of an earlier gesture with this identity.
                dispatchFollowUp(Phase::Cancelled, touch);
                releaseTouch(input.id);
            }
            // The reference from new belongs to m_touches and is given up in releaseTouch. The
            // entry is stored before the handlers run, so findTouch already knows the touch inside
            // touchBegan.
            touch = new Touch();
            touch->init(input.id, input.location);
            m_touches[input.id] = touch;
            dispatchBegan(touch);
            continue;
        }
        // An identity that is not down is ignored, such as one whose began was dropped during a
        // transition.
        if (!touch) continue;
        touch->moveTo(input.location);
        dispatchFollowUp(phase, touch);
        if (phase != Phase::Moved) releaseTouch(input.id);
    }
    --m_dispatchDepth;
    // A handler may start a nested dispatch, for example through cancelAllTouches. Applying the
    // changes there would shift entries under the outer loop's index.
    if (m_dispatchDepth == 0) applyPendingChanges();
}

void TouchDispatcher::dispatchBegan(Touch* touch)
{
    // Indexes stay valid: during a dispatch the list neither grows nor shrinks.
    for (std::size_t i = 0; i < m_handlers.size(); ++i) {
        if (m_handlers[i].removed) continue;
        bool claimed = m_handlers[i].delegate->touchBegan(touch);
        if (!claimed) continue;
        // A handler that removed itself inside touchBegan gets no claim, but its marked entry
        // still has the swallows flag, which ends the offer all the same.
        if (!m_handlers[i].removed) m_handlers[i].claimed.push_back(touch->getID());
        if (m_handlers[i].swallows) break;
    }
}

void TouchDispatcher::dispatchFollowUp(Phase phase, Touch* touch)
{
    const int id = touch->getID();
    for (std::size_t i = 0; i < m_handlers.size(); ++i) {
        Handler& handler = m_handlers[i];
        if (handler.removed) continue;
        auto claim = std::find(handler.claimed.begin(), handler.claimed.end(), id);
        if (claim == handler.claimed.end()) continue;
        TouchDelegate* delegate = handler.delegate;
        switch (phase) {
        case Phase::Moved:
            delegate->touchMoved(touch);
            break;
        case Phase::Ended:
            // The claim is dropped before the call, so a cancel started from inside touchEnded
            // does not reach this handler for the same touch.
            handler.claimed.erase(claim);
            delegate->touchEnded(touch);
            break;
        case Phase::Cancelled:
            handler.claimed.erase(claim);
            delegate->touchCancelled(touch);
            break;
        case Phase::Began:
            break;
        }
    }
}

void TouchDispatcher::insertSorted(const Handler& handler)
{
    // With (-1, 2), (0, 3) and (0, 1) in the list, a new (0, 4) lands right after (-1, 2).
    auto position = std::upper_bound(m_handlers.begin(), m_handlers.end(), handler,
                                     [](const Handler& a, const Handler& b) {
                                         return servedBefore(a.priority, a.registration, b.priority, b.registration);
                                     });
    m_handlers.insert(position, handler);
}

void TouchDispatcher::applyPendingChanges()
{
    m_handlers.erase(std::remove_if(m_handlers.begin(), m_handlers.end(),
                                    [](const Handler& handler) { return handler.removed; }),
                     m_handlers.end());
    // The depth is zero by now, so setPriority moves the entries at once instead of queuing them
    // again.
    std::vector<std::pair<TouchDelegate*, int>> priorities;
    priorities.swap(m_pendingPriorities);
    for (const auto& change : priorities) setPriority(change.second, change.first);
    std::vector<Handler> adds;
    adds.swap(m_pendingAdds);
    for (const Handler& handler : adds) insertSorted(handler);
}

TouchDispatcher::Handler* TouchDispatcher::findHandler(const TouchDelegate* delegate)
{
    for (Handler& handler : m_handlers) {
        if (handler.delegate == delegate && !handler.removed) return &handler;
    }
    return nullptr;
}

const TouchDispatcher::Handler* TouchDispatcher::findHandler(const TouchDelegate* delegate) const
{
    return const_cast<TouchDispatcher*>(this)->findHandler(delegate);
}

TouchDispatcher::Handler* TouchDispatcher::findPendingHandler(const TouchDelegate* delegate)
{
    for (Handler& handler : m_pendingAdds) {
        if (handler.delegate == delegate) return &handler;
    }
    return nullptr;
}

const TouchDispatcher::Handler* TouchDispatcher::findPendingHandler(const TouchDelegate* delegate) const
{
    return const_cast<TouchDispatcher*>(this)->findPendingHandler(delegate);
}

void TouchDispatcher::releaseTouch(int id)
{
    auto found = m_touches.find(id);
    // A cancel made by a handler during the dispatch may have released this touch already.
    if (found == m_touches.end()) return;
    found->second->release();
    m_touches.erase(found);
}

} // namespace engine
