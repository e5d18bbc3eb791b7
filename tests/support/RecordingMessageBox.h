#pragma once

#include <jni.h>

#include <string>

namespace testsupport {

// The host's native message box in the tests (its Java class is built from engine_jni/java): it
// notes how often the library asked it to show and what it showed last. For tests that started
// the JVM (JavaVm.h) on a jar holding it.
class RecordingMessageBox {
public:
    static constexpr const char* kClassName = "com/mq/zirq/engine/EngineMessageBox";

    // How many boxes were shown since the JVM started.
    static int shownCount(JNIEnv* env);
    // The last box's "message" or "title"; "(none)" before the first.
    static std::string lastText(JNIEnv* env, const char* field);
};

} // namespace testsupport
