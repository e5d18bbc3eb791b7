#include <jni.h>

// The test process has the library built in: Java's System.loadLibrary("game") finds this hook
// and the entry points in the process itself. It runs the library's own load hook.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_game(JavaVM* vm, void* reserved)
{
    JNI_OnLoad(vm, reserved);
    return JNI_VERSION_1_8;
}
