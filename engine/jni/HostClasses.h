#pragma once

namespace engine {

// The host's Java classes the library calls, by JNI name. The load hook keeps a global reference
// to each (JavaBridge::keepClasses), since a thread the engine attaches later sees only the
// system classes, not the application's.
inline constexpr const char* kHostActivityClass = "com/mq/zirq/ZIRQ";
inline constexpr const char* kEngineMessageBoxClass = "com/mq/zirq/engine/EngineMessageBox";
inline constexpr const char* kEngineInputMethodClass = "com/mq/zirq/engine/EngineInputMethod";
inline constexpr const char* kEngineTextInputClass = "com/mq/zirq/engine/EngineTextInput";

inline constexpr const char* kHostClasses[] = {kHostActivityClass, kEngineMessageBoxClass, kEngineInputMethodClass,
                                               kEngineTextInputClass};

} // namespace engine
