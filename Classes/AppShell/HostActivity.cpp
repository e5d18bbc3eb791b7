#include "AppShell/HostActivity.h"

#include "engine/jni/HostClasses.h"

engine::JavaLocalRef<jobject> HostActivity::get()
{
    engine::JavaMethodInfo info;
    if (!engine::JavaBridge::getStaticMethodInfo(info, engine::kHostActivityClass, "getJavaActivity", "()Ljava/lang/Object;")) {
        return engine::JavaLocalRef<jobject>();
    }
    engine::JavaLocalRef<jobject> activity(info.env, info.env->CallStaticObjectMethod(info.classId.get(), info.methodId));
    if (engine::JavaBridge::clearPendingException(info.env)) return engine::JavaLocalRef<jobject>();
    return activity;
}
