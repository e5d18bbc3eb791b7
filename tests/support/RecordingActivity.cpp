/*
 * Drives the recording Java class through JNI: each method looks the class up by name and then
 * calls a static method or sets a static field on it. The Java side holds all the state, so what
 * one test sets stays visible to the next until something changes it. A test begins with start,
 * picks an activity through one of the use methods, and reads the results with takeCalls or
 * nothingHeld.
 */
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
    // The library is loaded before the reset, and each exception is cleared before the next JNI
    // call, since few JNI calls are allowed while one is pending.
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
    // A null array gives an empty list.
    for (jsize i = 0; calls && i < env->GetArrayLength(calls.get()); ++i) {
        JavaLocalRef<jstring> call(env, static_cast<jstring>(env->GetObjectArrayElement(calls.get(), i)));
        result.push_back(JavaBridge::toString(env, call.get()));
    }
    return result;
}

// Needs a class with a public or otherwise reachable constructor without arguments. When a check
// fails the function returns early, so the activity set before stays in place.
void RecordingActivity::useActivityOf(JNIEnv* env, const char* className)
{
    JavaLocalRef<jclass> type(env, env->FindClass(className));
    ASSERT_TRUE(type) << className;
    JavaLocalRef<jobject> activity(env, env->NewObject(type.get(), env->GetMethodID(type.get(), "<init>", "()V")));
    ASSERT_TRUE(activity) << className;
    setActivity(env, activity.get());
}

void RecordingActivity::useNoActivity(JNIEnv* env)
{
    setActivity(env, nullptr);
}

void RecordingActivity::useNewActivityPerCall(JNIEnv* env)
{
    JavaLocalRef<jclass> type(env, env->FindClass(kClassName));
    env->SetStaticBooleanField(type.get(), env->GetStaticFieldID(type.get(), "freshActivityPerCall", "Z"), JNI_TRUE);
    // The stored activity is dropped as well, so the static field keeps no object alive.
    setActivity(env, nullptr);
}

bool RecordingActivity::nothingHeld(JNIEnv* env)
{
    JavaLocalRef<jclass> type(env, env->FindClass(kClassName));
    const jboolean held = env->CallStaticBooleanMethod(type.get(), env->GetStaticMethodID(type.get(), "nothingHeld", "()Z"));
    // EXPECT rather than ASSERT, because a function that returns a value cannot use the fatal
    // form.
    EXPECT_FALSE(JavaBridge::clearPendingException(env));
    return held == JNI_TRUE;
}

void RecordingActivity::setActivity(JNIEnv* env, jobject activity)
{
    JavaLocalRef<jclass> type(env, env->FindClass(kClassName));
    env->SetStaticObjectField(type.get(), env->GetStaticFieldID(type.get(), "activity", "Ljava/lang/Object;"), activity);
}

} // namespace testsupport
