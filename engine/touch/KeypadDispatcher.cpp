/*
 * Keeps the registered keypad handlers as plain pointers and calls them one by one for each key. A
 * handler must therefore be unregistered before it is destroyed.
 */
#include "engine/touch/KeypadDispatcher.h"

#include <algorithm>

#include "engine/touch/KeypadDelegate.h"

namespace engine {

KeypadDispatcher& KeypadDispatcher::instance()
{
    static KeypadDispatcher dispatcher;
    return dispatcher;
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate)
{
    if (delegate && !isRegistered(delegate)) m_delegates.push_back(delegate);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate)
{
    m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), delegate), m_delegates.end());
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const
{
    return std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end();
}

void KeypadDispatcher::dispatchKey(Key key)
{
    // The loop walks a copy because a handler may change m_delegates from inside its call; asking
    // isRegistered again before each call skips those removed meanwhile.
    const std::vector<KeypadDelegate*> snapshot = m_delegates;
    for (auto delegate = snapshot.rbegin(); delegate != snapshot.rend(); ++delegate) {
        if (!isRegistered(*delegate)) continue;
        if (key == Key::Back) {
            (*delegate)->keyBackClicked();
        } else {
            (*delegate)->keyMenuClicked();
        }
    }
}

} // namespace engine
