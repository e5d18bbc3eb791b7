#include "engine/jni/HostClasses.h"
#include "engine/jni/JavaBridge.h"

#include <jni.h>

#include <iterator>

// The library's load hook: Java calls it once when it loads the library. The VM is kept for
// every later bridge call, and so are the host's classes: only here, on the thread that loads the
// library, does the application's class loader find them.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    engine::JavaBridge::setJavaVM(vm);
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK) {
        engine::JavaBridge::keepClasses(env, engine::kHostClasses, std::size(engine::kHostClasses));
    }
    return JNI_VERSION_1_4;
}
