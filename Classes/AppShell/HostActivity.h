#pragma once

#include "engine/jni/JavaBridge.h"
#include "engine/jni/JavaLocalRef.h"
#include "engine/jni/JavaMethodInfo.h"

#include <jni.h>

// The host's activity object and the calls onto it, for the call-outs of the host bridge and the
// web view. Whichever thread the caller is on; the game calls it on the main thread.
class HostActivity {
public:
    HostActivity() = delete;

    // The object the static getJavaActivity of the host activity class returns; empty when the class, the
    // method or the object is missing.
    static engine::JavaLocalRef<jobject> get();

    // Calls one method of the activity through `call(env, activity, method)`: false, and nothing
    // is called, when the activity's class lacks the method. An exception the call throws is
    // logged and cleared.
    template <class Call>
    static bool call(jobject activity, const char* name, const char* signature, Call call)
    {
        engine::JavaMethodInfo method;
        if (!engine::JavaBridge::getMethodInfo(method, activity, name, signature)) return false;
        call(method.env, activity, method.methodId);
        engine::JavaBridge::clearPendingException(method.env);
        return true;
    }
};
