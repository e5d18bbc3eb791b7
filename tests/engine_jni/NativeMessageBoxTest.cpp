#include "support/JavaVm.h"

#include "engine/base/Log.h"
#include "engine/jni/JavaBridge.h"
#include "engine/jni/NativeMessageBox.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <string>
#include <vector>

using engine::JavaBridge;
using engine::JavaLocalRef;

namespace {

class NativeMessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::javaVm(PROBE_JAR, &m_env);
        JavaBridge::setJavaVM(testsupport::javaVm(PROBE_JAR));
        m_previousSink = engine::setLogSink(
            [this](engine::LogPriority, const std::string&, const std::string& line) { m_log.push_back(line); });
        m_box = JavaLocalRef<jclass>(m_env, m_env->FindClass("com/mq/zirq/engine/EngineMessageBox"));
        ASSERT_TRUE(m_box);
        testsupport::resetJavaRecorder(m_env, m_box.get());
    }
    void TearDown() override { engine::setLogSink(m_previousSink); }

    int shown() { return m_env->GetStaticIntField(m_box.get(), m_env->GetStaticFieldID(m_box.get(), "shown", "I")); }
    std::string text(const char* field)
    {
        JavaLocalRef<jstring> value(m_env, static_cast<jstring>(m_env->GetStaticObjectField(
                                               m_box.get(), m_env->GetStaticFieldID(m_box.get(), field, "Ljava/lang/String;"))));
        const char* chars = m_env->GetStringUTFChars(value.get(), nullptr);
        std::string copy = chars;
        m_env->ReleaseStringUTFChars(value.get(), chars);
        return copy;
    }

    JNIEnv* m_env = nullptr;
    JavaLocalRef<jclass> m_box;
    engine::LogSink m_previousSink;
    std::vector<std::string> m_log;
};

TEST_F(NativeMessageBoxTest, TheHostShowsTheMessageAndTitleAndTheCallReturnsAtOnce)
{
    EXPECT_TRUE(engine::NativeMessageBox::show("Resource error!", ""));
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(text("message"), "Resource error!");
    EXPECT_EQ(text("title"), "");

    EXPECT_TRUE(engine::NativeMessageBox::show(nullptr, "提示"));
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(text("message"), "");
    EXPECT_EQ(text("title"), "提示");
    ASSERT_EQ(m_log.size(), 2u);
    EXPECT_NE(m_log[0].find("Resource error!"), std::string::npos);
}

} // namespace
