#include "support/JavaVm.h"

#include "engine/base/Log.h"
#include "engine/jni/JavaBridge.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <string>
#include <thread>
#include <vector>

using engine::JavaBridge;
using engine::JavaLocalRef;
using engine::JavaMethodInfo;

namespace {
jint g_loadHookVersion = 0;
}

// The test process has the library built in: Java's System.loadLibrary("game") finds this hook
// and the native methods in the process itself. It runs the library's own load hook.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_game(JavaVM* vm, void* reserved)
{
    g_loadHookVersion = JNI_OnLoad(vm, reserved);
    return JNI_VERSION_1_8;
}

// Java hands bytes in, and gets them back as a string made by the bridge.
extern "C" JNIEXPORT jstring JNICALL Java_com_mq_zirq_BridgeProbe_nativeRoundTrip(JNIEnv* env, jclass, jbyteArray bytes)
{
    return JavaBridge::newString(env, JavaBridge::toBytes(env, bytes)).release();
}

namespace {

const char* const kProbe = "com/mq/zirq/BridgeProbe";

class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_vm = testsupport::javaVm(PROBE_JAR, &m_env);
        m_previousSink = engine::setLogSink([this](engine::LogPriority, const std::string&, const std::string& line) {
            m_log.push_back(line);
        });
        // Loading goes through the real JVM path; the hook keeps the VM for the bridge.
        JavaLocalRef<jclass> probe(m_env, m_env->FindClass(kProbe));
        ASSERT_TRUE(probe);
        const jmethodID loadLibrary = m_env->GetStaticMethodID(probe.get(), "loadLibrary", "()V");
        m_env->CallStaticVoidMethod(probe.get(), loadLibrary);
        ASSERT_FALSE(m_env->ExceptionCheck());
        testsupport::resetJavaRecorder(m_env, probe.get());
    }
    void TearDown() override { engine::setLogSink(m_previousSink); }

    // Calls a static String(String) or String() method of the probe.
    std::string callStaticString(const char* name, const char* signature, jobject argument = nullptr)
    {
        JavaMethodInfo info;
        EXPECT_TRUE(JavaBridge::getStaticMethodInfo(info, kProbe, name, signature));
        JavaLocalRef<jstring> result(info.env, static_cast<jstring>(info.env->CallStaticObjectMethod(
                                                   info.classId.get(), info.methodId, argument)));
        EXPECT_FALSE(JavaBridge::clearPendingException(info.env));
        return JavaBridge::toString(info.env, result.get());
    }

    std::string callStaticBytes(const char* name)
    {
        JavaMethodInfo info;
        EXPECT_TRUE(JavaBridge::getStaticMethodInfo(info, kProbe, name, "()[B"));
        JavaLocalRef<jbyteArray> result(info.env, static_cast<jbyteArray>(info.env->CallStaticObjectMethod(
                                                      info.classId.get(), info.methodId)));
        return JavaBridge::toBytes(info.env, result.get());
    }

    JavaVM* m_vm = nullptr;
    JNIEnv* m_env = nullptr;
    std::vector<std::string> m_log;
    engine::LogSink m_previousSink;
};

TEST_F(JavaBridgeTest, TheLoadHookKeepsTheVmAndAsksForJni14)
{
    EXPECT_EQ(m_vm, JavaBridge::getJavaVM());
    EXPECT_EQ(JNI_VERSION_1_4, g_loadHookVersion);
    EXPECT_EQ(m_env, JavaBridge::getEnv());
}

TEST_F(JavaBridgeTest, StringsCrossBothWaysAsUtf8)
{
    const std::vector<std::string> texts = {
        "", "plain", "返回数据为空", "emoji \xF0\x9F\x98\x80 end", std::string("nul\0inside", 10),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        JavaLocalRef<jstring> java = JavaBridge::newString(m_env, text);
        ASSERT_TRUE(java);
        EXPECT_EQ(text, callStaticString("echo", "(Ljava/lang/String;)Ljava/lang/String;", java.get()));
    }
    // One supplementary character is two UTF-16 units on the Java side.
    JavaMethodInfo length;
    ASSERT_TRUE(JavaBridge::getStaticMethodInfo(length, kProbe, "length", "(Ljava/lang/String;)I"));
    JavaLocalRef<jstring> emoji = JavaBridge::newString(m_env, "\xF0\x9F\x98\x80");
    EXPECT_EQ(2, m_env->CallStaticIntMethod(length.classId.get(), length.methodId, emoji.get()));
    EXPECT_FALSE(JavaBridge::clearPendingException(m_env));
}

TEST_F(JavaBridgeTest, BytesThatAreNotUtf8BecomeReplacementCharacters)
{
    const std::string replacement = "\xEF\xBF\xBD";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a\xFF" "b", "a" + replacement + "b"},
        {"\xC0\x80", replacement + replacement},
        {"\xED\xA0\x80", replacement + replacement + replacement},
        {"cut \xE6\x95", "cut " + replacement + replacement},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        JavaLocalRef<jstring> java = JavaBridge::newString(m_env, c.first);
        EXPECT_EQ(c.second, JavaBridge::toString(m_env, java.get()));
    }
}

TEST_F(JavaBridgeTest, NullReturnsAndEmptyArraysReadAsEmpty)
{
    EXPECT_EQ("", callStaticString("nothing", "()Ljava/lang/String;"));
    EXPECT_EQ("", callStaticBytes("noBytes"));
    EXPECT_EQ("", callStaticBytes("emptyBytes"));
    EXPECT_EQ(std::string("\0\x01\xFF\0\x7F", 5), callStaticBytes("someBytes"));
    EXPECT_EQ("", JavaBridge::toString(m_env, nullptr));
    EXPECT_EQ("", JavaBridge::toBytes(m_env, nullptr));
}

TEST_F(JavaBridgeTest, JavaCallsIntoTheLibraryWithBytes)
{
    const std::string bytes("\xE4\xB8\xAD\0z", 5);
    JavaLocalRef<jbyteArray> array = JavaBridge::newByteArray(m_env, bytes);
    ASSERT_TRUE(array);
    EXPECT_EQ(5, m_env->GetArrayLength(array.get()));
    EXPECT_EQ(bytes, callStaticString("roundTrip", "([B)Ljava/lang/String;", array.get()));
}

TEST_F(JavaBridgeTest, InstanceMethodsAreFoundByClassAndOnTheObject)
{
    JavaMethodInfo getInstance;
    ASSERT_TRUE(JavaBridge::getStaticMethodInfo(getInstance, kProbe, "getInstance", "()Ljava/lang/Object;"));
    JavaLocalRef<jobject> probe(m_env, m_env->CallStaticObjectMethod(getInstance.classId.get(), getInstance.methodId));
    ASSERT_FALSE(JavaBridge::clearPendingException(m_env));
    ASSERT_TRUE(probe);

    JavaMethodInfo record;
    ASSERT_TRUE(JavaBridge::getMethodInfo(record, kProbe, "record", "(Ljava/lang/String;I)V"));
    JavaLocalRef<jstring> text = JavaBridge::newString(m_env, "充值");
    m_env->CallVoidMethod(probe.get(), record.methodId, text.get(), 648);
    ASSERT_FALSE(JavaBridge::clearPendingException(m_env));

    JavaMethodInfo getName;
    ASSERT_TRUE(JavaBridge::getMethodInfo(getName, probe.get(), "getName", "()Ljava/lang/String;"));
    JavaLocalRef<jstring> name(m_env, static_cast<jstring>(m_env->CallObjectMethod(probe.get(), getName.methodId)));
    EXPECT_EQ("probe", JavaBridge::toString(m_env, name.get()));

    const jfieldID calls = m_env->GetStaticFieldID(record.classId.get(), "instanceCalls", "I");
    const jfieldID number = m_env->GetStaticFieldID(record.classId.get(), "lastNumber", "I");
    const jfieldID lastText = m_env->GetStaticFieldID(record.classId.get(), "lastText", "Ljava/lang/String;");
    EXPECT_EQ(1, m_env->GetStaticIntField(record.classId.get(), calls));
    EXPECT_EQ(648, m_env->GetStaticIntField(record.classId.get(), number));
    JavaLocalRef<jstring> recorded(m_env, static_cast<jstring>(m_env->GetStaticObjectField(record.classId.get(), lastText)));
    EXPECT_EQ("充值", JavaBridge::toString(m_env, recorded.get()));
}

TEST_F(JavaBridgeTest, AMissingClassOrMethodIsSkippedQuietly)
{
    struct Case {
        const char* className;
        const char* name;
        const char* signature;
        bool isStatic;
    };
    const std::vector<Case> cases = {
        {"com/mq/zirq/NoSuchHost", "getJavaActivity", "()Ljava/lang/Object;", true},
        {kProbe, "getJavaActivity", "()Ljava/lang/Object;", true},
        {kProbe, "echo", "(I)V", true},
        {kProbe, "record", "(Ljava/lang/String;I)V", true},
        {kProbe, "fixSceenSpace", "(IIII)V", false},
        {kProbe, nullptr, "()V", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "null");
        JavaMethodInfo info;
        const bool found = c.isStatic ? JavaBridge::getStaticMethodInfo(info, c.className, c.name, c.signature)
                                      : JavaBridge::getMethodInfo(info, c.className, c.name, c.signature);
        EXPECT_FALSE(found);
        EXPECT_FALSE(m_env->ExceptionCheck());
        EXPECT_EQ(nullptr, info.methodId);
    }
    JavaMethodInfo onNothing;
    EXPECT_FALSE(JavaBridge::getMethodInfo(onNothing, static_cast<jobject>(nullptr), "getName", "()Ljava/lang/String;"));
}

TEST_F(JavaBridgeTest, AThrowingCallIsLoggedAndCleared)
{
    JavaMethodInfo fail;
    ASSERT_TRUE(JavaBridge::getStaticMethodInfo(fail, kProbe, "fail", "()V"));
    m_log.clear();
    m_env->CallStaticVoidMethod(fail.classId.get(), fail.methodId);
    EXPECT_TRUE(JavaBridge::clearPendingException(m_env));
    EXPECT_FALSE(m_env->ExceptionCheck());
    ASSERT_EQ(1u, m_log.size());
    EXPECT_NE(std::string::npos, m_log[0].find("probe failure"));
    EXPECT_FALSE(JavaBridge::clearPendingException(m_env));
}

TEST_F(JavaBridgeTest, AnotherThreadIsAttachedOnFirstUseAndDetachedWhenItEnds)
{
    JavaMethodInfo threadCount;
    ASSERT_TRUE(JavaBridge::getStaticMethodInfo(threadCount, kProbe, "threadCount", "()I"));
    const jint before = m_env->CallStaticIntMethod(threadCount.classId.get(), threadCount.methodId);
    ASSERT_FALSE(JavaBridge::clearPendingException(m_env));

    jint wasDetached = JNI_OK;
    jint during = 0;
    std::string echoed;
    std::thread worker([&] {
        JNIEnv* probe = nullptr;
        wasDetached = m_vm->GetEnv(reinterpret_cast<void**>(&probe), JNI_VERSION_1_4);
        JNIEnv* env = JavaBridge::getEnv();
        ASSERT_NE(nullptr, env);
        EXPECT_EQ(env, JavaBridge::getEnv());
        JavaMethodInfo count;
        ASSERT_TRUE(JavaBridge::getStaticMethodInfo(count, kProbe, "threadCount", "()I"));
        during = env->CallStaticIntMethod(count.classId.get(), count.methodId);
        EXPECT_FALSE(JavaBridge::clearPendingException(env));
        JavaMethodInfo echo;
        ASSERT_TRUE(JavaBridge::getStaticMethodInfo(echo, kProbe, "echo", "(Ljava/lang/String;)Ljava/lang/String;"));
        JavaLocalRef<jstring> text = JavaBridge::newString(env, "from a worker");
        JavaLocalRef<jstring> back(env, static_cast<jstring>(env->CallStaticObjectMethod(echo.classId.get(), echo.methodId, text.get())));
        echoed = JavaBridge::toString(env, back.get());
    });
    worker.join();

    EXPECT_EQ(JNI_EDETACHED, wasDetached);
    EXPECT_EQ(before + 1, during);
    EXPECT_EQ("from a worker", echoed);
    EXPECT_EQ(before, m_env->CallStaticIntMethod(threadCount.classId.get(), threadCount.methodId));
    EXPECT_FALSE(JavaBridge::clearPendingException(m_env));
}

} // namespace
