#include "support/JavaVm.h"

#include "engine/jni/HostClasses.h"
#include "engine/jni/JavaBridge.h"
#include "engine/jni/NativeMessageBox.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <thread>

using engine::JavaBridge;
using engine::JavaLocalRef;

// The test process has the library built in: Java's System.loadLibrary("game") finds this hook.
// It runs the library's own load hook.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_game(JavaVM* vm, void* reserved)
{
    JNI_OnLoad(vm, reserved);
    return JNI_VERSION_1_8;
}

namespace {

TEST(KeptClassesTest, ThreadsTheEngineAttachesReachTheHostsClassesThroughTheLoadHooksReferences)
{
    JNIEnv* env = nullptr;
    testsupport::javaVm(LAUNCHER_JAR, &env);
    JavaLocalRef<jclass> launcher(env, env->FindClass("com/mq/zirq/IsolatedLauncher"));
    ASSERT_TRUE(launcher);
    const jmethodID load = env->GetStaticMethodID(launcher.get(), "loadLibraryThrough", "(Ljava/lang/String;)V");
    JavaLocalRef<jstring> jar = JavaBridge::newString(env, ISOLATED_JAR);
    env->CallStaticVoidMethod(launcher.get(), load, jar.get());
    ASSERT_FALSE(JavaBridge::clearPendingException(env));
    EXPECT_NE(JavaBridge::keptClass(engine::kEngineMessageBoxClass), nullptr);
    // The isolated jar has no activity class: it is skipped without a pending exception.
    EXPECT_EQ(JavaBridge::keptClass(engine::kHostActivityClass), nullptr);

    bool foundByName = true;
    bool shown = false;
    std::thread worker([&] {
        JNIEnv* attached = JavaBridge::getEnv();
        ASSERT_NE(attached, nullptr);
        // What a look-up by name would find on this thread: nothing of the host's.
        JavaLocalRef<jclass> byName(attached, attached->FindClass(engine::kEngineMessageBoxClass));
        foundByName = static_cast<bool>(byName);
        if (attached->ExceptionCheck()) attached->ExceptionClear();
        shown = engine::NativeMessageBox::show("from a worker", "title");
    });
    worker.join();
    EXPECT_FALSE(foundByName);
    EXPECT_TRUE(shown);
    const jmethodID messagesShown = env->GetStaticMethodID(launcher.get(), "messagesShown", "()I");
    EXPECT_EQ(env->CallStaticIntMethod(launcher.get(), messagesShown), 1);
    ASSERT_FALSE(JavaBridge::clearPendingException(env));
}

} // namespace
