#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Rect.h"

namespace engine {

// What the host reports about its on-screen keyboard: its frame before and after the move, in
// design points, and how long the move takes.
struct KeyboardNotificationInfo {
    Rect begin;
    Rect end;
    float duration = 0.0f;
};

// A receiver of typed text: text fields and edit boxes. Constructing one registers it with the
// input-method dispatcher (so it hears keyboard notifications); destroying it unregisters it.
// At most one delegate is attached at a time and gets the typed text. Main thread only.
class IMEDelegate {
public:
    virtual ~IMEDelegate();

    // Asks the dispatcher to attach or detach this delegate; the keyboard opens or closes.
    virtual bool attachWithIME();
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

    // The dispatcher asks before it attaches or detaches, then tells.
    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}

    // Typing, for the attached delegate only.
    virtual void insertText(const char* text, std::size_t length) { (void)text, (void)length; }
    virtual void deleteBackward() {}
    virtual std::string getContentText() { return std::string(); }

    // Keyboard notifications, for every registered delegate; they change nothing by default.
    virtual void keyboardWillShow(const KeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidShow(const KeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardWillHide(const KeyboardNotificationInfo& info) { (void)info; }
    virtual void keyboardDidHide(const KeyboardNotificationInfo& info) { (void)info; }

protected:
    IMEDelegate();
};

} // namespace engine
