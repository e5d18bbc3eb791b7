#include "engine/jni/JavaBridge.h"

#include <jni.h>

// The library's load hook: Java calls it once when it loads the library. The VM is kept for
// every later bridge call.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    engine::JavaBridge::setJavaVM(vm);
    return JNI_VERSION_1_4;
}
