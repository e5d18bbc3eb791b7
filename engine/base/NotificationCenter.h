#pragma once

#include "engine/base/Selectors.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Named notifications: observers register a target and a member taking the posted object (null
// when none) under a name; posting calls every observer of the name in registration order.
// Targets are not retained: an observer removes itself before it goes. An observer added during
// a post misses it; one removed during a post is not called. Main thread only.
class NotificationCenter {
public:
    static NotificationCenter& instance();

    // Observing. Registering the same target under the same name again changes nothing.
    void addObserver(Ref* target, ObjectSelector selector, const std::string& name);
    void removeObserver(Ref* target, const std::string& name);
    void removeAllObservers(Ref* target);
    std::size_t observerCount(const std::string& name) const;

    // Posting
    void postNotification(const std::string& name);
    void postNotification(const std::string& name, Ref* object);

private:
    struct Observer {
        Ref* target = nullptr;
        ObjectSelector selector = nullptr;
        std::string name;
        unsigned long long id = 0;
    };

    bool isRegistered(unsigned long long id) const;

    std::vector<Observer> m_observers;
    unsigned long long m_nextId = 1;
};

} // namespace engine
