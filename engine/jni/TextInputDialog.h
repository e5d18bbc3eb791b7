#pragma once

#include <string>

namespace engine {

// The host's text-input dialog: show() asks the host's Java side to open it, and the text the
// player confirms comes back through the host's result entry to the completion, on the main
// thread in a later frame. One dialog at a time: a new show() replaces the waiting completion,
// and a host that cancels may never answer. Main thread; the result entry may come from any thread.
class TextInputDialog {
public:
    // Gets the confirmed text (UTF-8, "" for an empty answer) and the context given to show().
    using Completion = void (*)(const char* text, void* context);

    // Calls the static "showTextInputDialog" "(Ljava/lang/String;Ljava/lang/String;IIII)V" of
    // "com/mq/zirq/engine/EngineTextInput" with the title, the text and the four numbers, passed
    // through unchanged. False (nothing waits) when the host has no such method.
    static bool show(const std::string& title, const std::string& text, int inputMode, int inputFlag,
                     int returnType, int maxLength, Completion completion, void* context);
    // Drops the waiting completion when it belongs to `context` (its owner is going away).
    static void cancel(void* context);
    static bool isWaiting();

    // The host's answer: queued for the main thread, where the waiting completion takes it.
    static void deliverResult(const std::string& text);
};

} // namespace engine
