/*
 * Sends a message and a title to a static Java method of the host, logging both before the look-up
 * so that the text is on record even when that look-up fails.
 */
#include "engine/jni/NativeMessageBox.h"

#include "engine/base/Log.h"
#include "engine/jni/HostClasses.h"
#include "engine/jni/JavaBridge.h"

namespace engine {

bool NativeMessageBox::show(const char* message, const char* title)
{
    // A std::string cannot be built from a null pointer, so null becomes an empty string before
    // either text is used.
    const std::string text = message ? message : "";
    const std::string heading = title ? title : "";
    log("message box: %s: %s", heading.c_str(), text.c_str());
    JavaMethodInfo info;
    if (!JavaBridge::getStaticMethodInfo(info, kEngineMessageBoxClass, "showMessageBox",
                                         "(Ljava/lang/String;Ljava/lang/String;)V")) {
        return false;
    }
    JavaLocalRef<jstring> javaMessage = JavaBridge::newString(info.env, text);
    JavaLocalRef<jstring> javaTitle = JavaBridge::newString(info.env, heading);
    info.env->CallStaticVoidMethod(info.classId.get(), info.methodId, javaMessage.get(), javaTitle.get());
    return !JavaBridge::clearPendingException(info.env);
}

} // namespace engine
