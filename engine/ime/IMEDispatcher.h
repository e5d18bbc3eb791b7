#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class IMEDelegate;
struct KeyboardNotificationInfo;

// Routes the input method to its delegates: the one attached delegate gets the typed text and
// the deletions, every registered delegate hears the keyboard notifications. Attaching opens the
// host's keyboard and detaching the last delegate closes it, through the host's input method
// unless a keyboard handler is installed (tests). Owned by the engine for the process; main
// thread only (host events arrive through the main-thread queue).
class IMEDispatcher {
public:
    // Asked to show (true) or hide (false) the host's on-screen keyboard.
    using KeyboardHandler = std::function<void(bool show)>;

    static IMEDispatcher& instance();

    // Registration: IMEDelegate's constructor and destructor call these.
    void addDelegate(IMEDelegate* delegate);
    void removeDelegate(IMEDelegate* delegate);

    // Attaching. A delegate attaches when it agrees and the attached one (if any) agrees to
    // leave; true when it is attached afterwards. Detaching needs the delegate's agreement.
    bool attachDelegateWithIME(IMEDelegate* delegate);
    bool detachDelegateWithIME(IMEDelegate* delegate);
    IMEDelegate* getAttachedDelegate() const { return m_attached; }

    // Host input, for the attached delegate; nothing happens when none is attached.
    void dispatchInsertText(const char* text, std::size_t length);
    void dispatchDeleteBackward();
    std::string getContentText() const;

    // Host keyboard notifications, for every registered delegate in registration order.
    void dispatchKeyboardWillShow(const KeyboardNotificationInfo& info);
    void dispatchKeyboardDidShow(const KeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(const KeyboardNotificationInfo& info);
    void dispatchKeyboardDidHide(const KeyboardNotificationInfo& info);

    // The host's keyboard: a handler in place of the host (null restores the host) and what was
    // asked last.
    void setKeyboardHandler(KeyboardHandler handler) { m_keyboardHandler = std::move(handler); }
    bool isKeyboardRequested() const { return m_keyboardRequested; }

private:
    IMEDispatcher() = default;
    void requestKeyboard(bool show);
    void dispatchKeyboard(void (IMEDelegate::*notify)(const KeyboardNotificationInfo&),
                          const KeyboardNotificationInfo& info);

    std::vector<IMEDelegate*> m_delegates;
    IMEDelegate* m_attached = nullptr;
    KeyboardHandler m_keyboardHandler;
    bool m_keyboardRequested = false;
};

} // namespace engine
