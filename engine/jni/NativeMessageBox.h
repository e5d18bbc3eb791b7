#pragma once

namespace engine {

// The host's native alert: a message and a title that the host shows in a dialog of its own.
// The call returns at once; nothing comes back. Main thread only.
class NativeMessageBox {
public:
    // Calls the static "showMessageBox" "(Ljava/lang/String;Ljava/lang/String;)V" of
    // "com/mq/zirq/engine/EngineMessageBox"; null texts are sent as "". The message is logged as
    // well, so a host without the method still leaves a trace. False when the host has no such
    // method or the call failed.
    static bool show(const char* message, const char* title);
};

} // namespace engine
