#include "engine/ime/IMEDispatcher.h"

#include <algorithm>

#include "engine/ime/IMEDelegate.h"
#include "engine/jni/InputMethodHost.h"

namespace engine {

IMEDispatcher& IMEDispatcher::instance()
{
    static IMEDispatcher dispatcher;
    return dispatcher;
}

void IMEDispatcher::addDelegate(IMEDelegate* delegate)
{
    if (delegate && std::find(m_delegates.begin(), m_delegates.end(), delegate) == m_delegates.end()) {
        m_delegates.push_back(delegate);
    }
}

void IMEDispatcher::removeDelegate(IMEDelegate* delegate)
{
    m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), delegate), m_delegates.end());
    // A delegate going away takes the keyboard with it; it is not asked (it is being destroyed).
    if (m_attached == delegate) {
        m_attached = nullptr;
        requestKeyboard(false);
    }
}

bool IMEDispatcher::attachDelegateWithIME(IMEDelegate* delegate)
{
    if (!delegate) return false;
    if (m_attached == delegate) return true;
    if (m_attached && !m_attached->canDetachWithIME()) return false;
    if (!delegate->canAttachWithIME()) return false;
    addDelegate(delegate);
    if (IMEDelegate* previous = m_attached) {
        m_attached = nullptr;
        previous->didDetachWithIME();
    }
    m_attached = delegate;
    delegate->didAttachWithIME();
    requestKeyboard(true);
    return true;
}

bool IMEDispatcher::detachDelegateWithIME(IMEDelegate* delegate)
{
    if (!delegate || m_attached != delegate || !delegate->canDetachWithIME()) return false;
    m_attached = nullptr;
    delegate->didDetachWithIME();
    requestKeyboard(false);
    return true;
}

void IMEDispatcher::dispatchInsertText(const char* text, std::size_t length)
{
    if (m_attached && text && length > 0) m_attached->insertText(text, length);
}

void IMEDispatcher::dispatchDeleteBackward()
{
    if (m_attached) m_attached->deleteBackward();
}

std::string IMEDispatcher::getContentText() const
{
    return m_attached ? m_attached->getContentText() : std::string();
}

void IMEDispatcher::dispatchKeyboardWillShow(const KeyboardNotificationInfo& info)
{
    dispatchKeyboard(&IMEDelegate::keyboardWillShow, info);
}

void IMEDispatcher::dispatchKeyboardDidShow(const KeyboardNotificationInfo& info)
{
    dispatchKeyboard(&IMEDelegate::keyboardDidShow, info);
}

void IMEDispatcher::dispatchKeyboardWillHide(const KeyboardNotificationInfo& info)
{
    dispatchKeyboard(&IMEDelegate::keyboardWillHide, info);
}

void IMEDispatcher::dispatchKeyboardDidHide(const KeyboardNotificationInfo& info)
{
    dispatchKeyboard(&IMEDelegate::keyboardDidHide, info);
}

void IMEDispatcher::requestKeyboard(bool show)
{
    m_keyboardRequested = show;
    if (m_keyboardHandler) {
        m_keyboardHandler(show);
    } else {
        InputMethodHost::setKeyboardVisible(show);
    }
}

void IMEDispatcher::dispatchKeyboard(void (IMEDelegate::*notify)(const KeyboardNotificationInfo&),
                                     const KeyboardNotificationInfo& info)
{
    // A copy: a delegate may go away while it is told.
    const std::vector<IMEDelegate*> delegates = m_delegates;
    for (IMEDelegate* delegate : delegates) {
        if (std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end()) (delegate->*notify)(info);
    }
}

} // namespace engine
