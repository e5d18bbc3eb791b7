/*
 * Keeps all observers in one vector, searched from the front by target, name or id. Posting works
 * on a copy of the matching ones, since a call-back may add or remove observers and so move the
 * vector's contents. The ids rise with each registration and tell whether a copied observer is
 * still registered.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::instance()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(Ref* target, ObjectSelector selector, const std::string& name)
{
    if (!target || !selector) return;
    // The selector is not compared: registering again with a different one keeps the first.
    for (const Observer& observer : m_observers) {
        if (observer.target == target && observer.name == name) return;
    }
    Observer observer;
    observer.target = target;
    observer.selector = selector;
    observer.name = name;
    observer.id = m_nextId++;
    m_observers.push_back(observer);
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name)
{
    m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(),
                                     [&](const Observer& observer) {
                                         return observer.target == target && observer.name == name;
                                     }),
                      m_observers.end());
}

void NotificationCenter::removeAllObservers(Ref* target)
{
    m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(),
                                     [&](const Observer& observer) { return observer.target == target; }),
                      m_observers.end());
}

std::size_t NotificationCenter::observerCount(const std::string& name) const
{
    return static_cast<std::size_t>(std::count_if(m_observers.begin(), m_observers.end(),
                                                  [&](const Observer& observer) { return observer.name == name; }));
}

void NotificationCenter::postNotification(const std::string& name)
{
    postNotification(name, nullptr);
}

// The posted object is handed on without being retained, so the caller keeps it alive until this
// returns.
void NotificationCenter::postNotification(const std::string& name, Ref* object)
{
    std::vector<Observer> called;
    for (const Observer& observer : m_observers) {
        if (observer.name == name) called.push_back(observer);
    }
    for (const Observer& observer : called) {
        // Asked before the target is touched, as an earlier call-back may have removed this
        // observer and freed its target. One removed and added again meanwhile, from id 3 to id 7,
        // say, is skipped too.
        if (!isRegistered(observer.id)) continue;
        // An observer may remove itself, and free its owner, from inside the call.
        observer.target->retain();
        (observer.target->*observer.selector)(object);
        // This may delete the target, so nothing reads it afterwards.
        observer.target->release();
    }
}

bool NotificationCenter::isRegistered(unsigned long long id) const
{
    return std::any_of(m_observers.begin(), m_observers.end(), [id](const Observer& observer) { return observer.id == id; });
}

} // namespace engine
