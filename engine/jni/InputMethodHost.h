#pragma once

#include <string>

#include "engine/base/Rect.h"

namespace engine {

// The host's side of the input method: the on-screen keyboard shown or hidden on request, and the
// typed text, deletions and keyboard notifications coming back. What comes back is queued for the
// main thread, where the input-method dispatcher hands it on in the next frame; the natives of
// "com/mq/zirq/engine/EngineInputMethod" call these from whichever thread the host types on.
class InputMethodHost {
public:
    enum class KeyboardEvent { WillShow = 0, DidShow = 1, WillHide = 2, DidHide = 3 };

    // Calls the static "setKeyboardVisible" "(Z)V" of "com/mq/zirq/engine/EngineInputMethod";
    // false when the host has no such method or the call failed. Main thread.
    static bool setKeyboardVisible(bool visible);

    // Host input, any thread.
    static void insertText(const std::string& text);
    static void deleteBackward();
    // Frames in host pixels, origin top-left, turned into design points with the director's view
    // (as given without one). An unknown event is logged and dropped.
    static void keyboardEvent(int event, const Rect& beginPixels, const Rect& endPixels, float duration);
};

} // namespace engine
