/*
 * Carries keyboard requests out to Java and keyboard input back in. Showing or hiding is a direct
 * static Java call, while text, deletions and keyboard events are posted to the main-thread queue
 * and reach the input-method dispatcher from there. Each posted task owns copies of its data,
 * since the caller's may be gone when it runs.
 */
#include "engine/jni/InputMethodHost.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/ime/IMEDelegate.h"
#include "engine/ime/IMEDispatcher.h"
#include "engine/jni/HostClasses.h"
#include "engine/jni/JavaBridge.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

namespace engine {

namespace {

Rect toDesign(const Rect& pixels)
{
    const GLView* view = Director::instance().getOpenGLView();
    if (!view) return pixels;
    // The pixel rectangle's largest y is its lower edge, as pixels count downwards. With y 600 and
    // height 200, the point at y 800 is converted and becomes the origin of the design rectangle.
    // Sizes need just the scale.
    const Point bottomLeft = view->toDesignPoint(pixels.getMinX(), pixels.getMaxY());
    return Rect(bottomLeft.x, bottomLeft.y, pixels.size.width / view->getScaleX(),
                pixels.size.height / view->getScaleY());
}

} // namespace

bool InputMethodHost::setKeyboardVisible(bool visible)
{
    JavaMethodInfo info;
    if (!JavaBridge::getStaticMethodInfo(info, kEngineInputMethodClass, "setKeyboardVisible", "(Z)V")) {
        return false;
    }
    info.env->CallStaticVoidMethod(info.classId.get(), info.methodId, visible ? JNI_TRUE : JNI_FALSE);
    // A Java exception thrown by the call counts as failure and is cleared, so it cannot disturb
    // later JNI calls.
    return !JavaBridge::clearPendingException(info.env);
}

void InputMethodHost::insertText(const std::string& text)
{
    MainThreadQueue::instance().post(
        [text] { IMEDispatcher::instance().dispatchInsertText(text.data(), text.size()); });
}

void InputMethodHost::deleteBackward()
{
    MainThreadQueue::instance().post([] { IMEDispatcher::instance().dispatchDeleteBackward(); });
}

void InputMethodHost::keyboardEvent(int event, const Rect& beginPixels, const Rect& endPixels, float duration)
{
    // Checked before the cast, because the switch below has no branch for other values.
    if (event < int(KeyboardEvent::WillShow) || event > int(KeyboardEvent::DidHide)) {
        log("InputMethodHost: unknown keyboard event %d dropped", event);
        return;
    }
    MainThreadQueue::instance().post([event, beginPixels, endPixels, duration] {
        KeyboardNotificationInfo info;
        // Converted inside the task, so the director's view is read on the main thread and as it
        // is at that time.
        info.begin = toDesign(beginPixels);
        info.end = toDesign(endPixels);
        info.duration = duration;
        IMEDispatcher& dispatcher = IMEDispatcher::instance();
        switch (KeyboardEvent(event)) {
        case KeyboardEvent::WillShow: dispatcher.dispatchKeyboardWillShow(info); break;
        case KeyboardEvent::DidShow: dispatcher.dispatchKeyboardDidShow(info); break;
        case KeyboardEvent::WillHide: dispatcher.dispatchKeyboardWillHide(info); break;
        case KeyboardEvent::DidHide: dispatcher.dispatchKeyboardDidHide(info); break;
        }
    });
}

} // namespace engine
