#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace testsupport {

// The recording activity the host-facing tests run the library against (its Java class is built
// from appshell_hostbridge/java): it loads the library into the JVM and notes each call the
// library makes to the host. For tests that started the JVM (JavaVm.h); main thread only.
class RecordingActivity {
public:
    static constexpr const char* kClassName = "com/mq/zirq/ZIRQ";

    // Loads the library through the activity and clears what earlier tests left recorded; wrap
    // it in ASSERT_NO_FATAL_FAILURE.
    static void start(JNIEnv* env);
    // The calls recorded since the last look, in order.
    static std::vector<std::string> takeCalls(JNIEnv* env);
    // What getJavaActivity hands out from now on: a new object of the named class (an activity of
    // another host, with only some of the methods), or nothing.
    static void useActivityOf(JNIEnv* env, const char* className);
    static void useNoActivity(JNIEnv* env);
    // A new recording activity for every getJavaActivity, so none stays referenced by the test.
    static void useNewActivityPerCall(JNIEnv* env);
    // True when the JVM collected every object that crossed the boundary: the library keeps no
    // reference to any of them.
    static bool nothingHeld(JNIEnv* env);

private:
    static void setActivity(JNIEnv* env, jobject activity);
};

} // namespace testsupport
