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
};

} // namespace testsupport
