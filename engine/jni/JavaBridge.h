#pragma once

#include "engine/jni/JavaLocalRef.h"
#include "engine/jni/JavaMethodInfo.h"

#include <jni.h>

#include <cstddef>
#include <string>

namespace engine {

// The door to the host's Java side: the process's Java VM (kept by the library's load hook), the
// environment of the calling thread, method look-up, and strings and byte arrays across the
// boundary. Any thread: a thread is attached on first use and detached again when it ends.
class JavaBridge {
public:
    // The VM
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread when needed; null (logged) without a VM.
    static JNIEnv* getEnv();

    // Classes kept by name: looked up once, where the application's class loader sees them (the
    // load hook's thread), and held as global references that every later look-up of the name
    // uses, from any thread. A class that cannot be found is skipped quietly.
    static void keepClasses(JNIEnv* env, const char* const* classNames, std::size_t count);
    // The kept class of the name; null when it was not kept.
    static jclass keptClass(const char* className);

    // Look-up by class name ("com/mq/zirq/ZIRQ"; a kept class first), method name and signature.
    // A missing class or method gives false quietly (a debug line) and leaves no Java exception
    // pending.
    static bool getStaticMethodInfo(JavaMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    static bool getMethodInfo(JavaMethodInfo& info, const char* className, const char* methodName,
                              const char* signature);
    // Instance method look-up on an object's own class: whether the object has the method.
    static bool getMethodInfo(JavaMethodInfo& info, jobject object, const char* methodName, const char* signature);

    // A Java exception left by a call: logs and clears it. True when there was one.
    static bool clearPendingException(JNIEnv* env);

    // Every call below first clears (and logs) a Java exception the caller left pending, so a
    // call that threw reads as an empty result.

    // Strings: UTF-8 to a Java string and back. Bytes that are not UTF-8 become U+FFFD; a null
    // Java string reads as "".
    static JavaLocalRef<jstring> newString(JNIEnv* env, const std::string& utf8);
    static std::string toString(JNIEnv* env, jstring text);

    // Byte arrays: a null or empty array reads as "".
    static std::string toBytes(JNIEnv* env, jbyteArray array);
    static JavaLocalRef<jbyteArray> newByteArray(JNIEnv* env, const std::string& bytes);
};

} // namespace engine
