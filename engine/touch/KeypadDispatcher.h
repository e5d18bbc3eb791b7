#pragma once

#include <vector>

namespace engine {

class KeypadDelegate;

// The host's back and menu keys, handed to every registered keypad handler, most recently
// registered first. Handlers may register or unregister others while a key is dispatched: a
// removed one hears nothing more, an added one waits for the next key. Main thread only.
class KeypadDispatcher {
public:
    enum class Key { Back, Menu };

    static KeypadDispatcher& instance();

    // Registering twice keeps one registration.
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    bool isRegistered(const KeypadDelegate* delegate) const;

    void dispatchKey(Key key);

private:
    KeypadDispatcher() = default;

    std::vector<KeypadDelegate*> m_delegates;
};

} // namespace engine
