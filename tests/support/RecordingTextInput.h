#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace testsupport {

// The host's text-input dialog in the tests (its Java class is built from engine_jni/java): it
// notes what the library asked it to show and answers, from a thread of its own, through the
// engine's result entry. For tests that started the JVM (JavaVm.h) on a jar holding it.
class RecordingTextInput {
public:
    static constexpr const char* kClassName = "com/mq/zirq/engine/EngineTextInput";

    // What the host was last asked to show.
    struct Dialog {
        std::string title;
        std::string text;
        // Input mode, input flag, return type and maximum length.
        std::vector<int> numbers;
    };

    // How many dialogs were asked for since the JVM started.
    static int shownCount(JNIEnv* env);
    static Dialog lastDialog(JNIEnv* env);
    // The player confirms the text; the answer reaches the game in the next frame.
    static void answer(JNIEnv* env, const std::string& text);
};

} // namespace testsupport
