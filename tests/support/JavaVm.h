#pragma once

#include <jni.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace testsupport {

// The one Java VM of a test process, started on first use with `classPath` (later calls return
// the same VM). Only test executables that link the JVM include this; each such test runs in its
// own process, since a process can start a VM only once.
inline JavaVM* javaVm(const std::string& classPath, JNIEnv** env = nullptr)
{
    static JavaVM* vm = nullptr;
    static JNIEnv* mainEnv = nullptr;
    if (!vm) {
        std::string option = "-Djava.class.path=" + classPath;
        JavaVMOption options[2] = {};
        options[0].optionString = &option[0];
        options[1].optionString = const_cast<char*>("-Xcheck:jni");
        JavaVMInitArgs arguments{};
        arguments.version = JNI_VERSION_1_8;
        arguments.nOptions = 2;
        arguments.options = options;
        arguments.ignoreUnrecognized = JNI_FALSE;
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&mainEnv), &arguments) != JNI_OK) {
            std::fprintf(stderr, "the test could not start a Java VM\n");
            std::abort();
        }
    }
    if (env) *env = mainEnv;
    return vm;
}

// Calls the static `reset()` of a Java class that records what the library asked of the host,
// so a test never sees what an earlier one left there.
inline void resetJavaRecorder(JNIEnv* env, jclass recorder)
{
    env->CallStaticVoidMethod(recorder, env->GetStaticMethodID(recorder, "reset", "()V"));
}

} // namespace testsupport
