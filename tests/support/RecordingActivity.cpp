#include "support/RecordingActivity.h"

#include "engine/jni/JavaBridge.h"

#include <gtest/gtest.h>

using engine::JavaBridge;
using engine::JavaLocalRef;

namespace testsupport {

void RecordingActivity::start(JNIEnv* env)
{
    JavaLocalRef<jclass> type(env, env->FindClass(kClassName));
    ASSERT_TRUE(type) << kClassName;
    for (const char* name : {"loadLibrary", "reset"}) {
        const jmethodID method = env->GetStaticMethodID(type.get(), name, "()V");
        ASSERT_NE(nullptr, method) << name;
        env->CallStaticVoidMethod(type.get(), method);
        ASSERT_FALSE(JavaBridge::clearPendingException(env)) << name;
    }
}

std::vector<std::string> RecordingActivity::takeCalls(JNIEnv* env)
{
    JavaLocalRef<jclass> type(env, env->FindClass(kClassName));
    JavaLocalRef<jobjectArray> calls(
        env, static_cast<jobjectArray>(env->CallStaticObjectMethod(
                 type.get(), env->GetStaticMethodID(type.get(), "takeCalls", "()[Ljava/lang/String;"))));
    std::vector<std::string> result;
    for (jsize i = 0; calls && i < env->GetArrayLength(calls.get()); ++i) {
        JavaLocalRef<jstring> call(env, static_cast<jstring>(env->GetObjectArrayElement(calls.get(), i)));
        result.push_back(JavaBridge::toString(env, call.get()));
    }
    return result;
}

} // namespace testsupport
