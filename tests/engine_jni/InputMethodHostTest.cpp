#include "support/EngineHarness.h"
#include "support/JavaVm.h"

#include "engine/ime/IMEDelegate.h"
#include "engine/ime/IMEDispatcher.h"
#include "engine/jni/JavaBridge.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextField.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <string>

using engine::JavaBridge;
using engine::JavaLocalRef;

namespace {

struct KeyboardListener : engine::IMEDelegate {
    void keyboardWillShow(const engine::KeyboardNotificationInfo& info) override
    {
        ++willShow;
        last = info;
    }
    int willShow = 0;
    engine::KeyboardNotificationInfo last;
};

class InputMethodHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::javaVm(PROBE_JAR, &m_env);
        JavaBridge::setJavaVM(testsupport::javaVm(PROBE_JAR));
        m_host = JavaLocalRef<jclass>(m_env, m_env->FindClass("com/mq/zirq/engine/EngineInputMethod"));
        ASSERT_TRUE(m_host);
        testsupport::resetJavaRecorder(m_env, m_host.get());
        m_scene = m_harness.runScene(engine::Scene::create());
    }

    int requests() { return m_env->GetStaticIntField(m_host.get(), m_env->GetStaticFieldID(m_host.get(), "requests", "I")); }
    bool visible()
    {
        return m_env->GetStaticBooleanField(m_host.get(), m_env->GetStaticFieldID(m_host.get(), "visible", "Z")) == JNI_TRUE;
    }
    void typeOnTheHost(const std::string& text)
    {
        JavaLocalRef<jstring> javaText = JavaBridge::newString(m_env, text);
        m_env->CallStaticVoidMethod(m_host.get(), m_env->GetStaticMethodID(m_host.get(), "type", "(Ljava/lang/String;)V"),
                                    javaText.get());
        ASSERT_FALSE(m_env->ExceptionCheck());
    }

    KeyboardListener m_listener;
    testsupport::EngineHarness m_harness;
    JNIEnv* m_env = nullptr;
    JavaLocalRef<jclass> m_host;
    engine::Scene* m_scene = nullptr;
};

TEST_F(InputMethodHostTest, AttachingShowsTheHostKeyboardAndTypingArrivesInTheNextFrame)
{
    engine::TextField* field = engine::TextField::create("", "", 20);
    m_scene->addChild(field);
    ASSERT_TRUE(field->attachWithIME());
    EXPECT_EQ(requests(), 1);
    EXPECT_TRUE(visible());

    typeOnTheHost("ab暴");
    EXPECT_EQ(field->getString(), "");
    m_harness.stepFrame();
    EXPECT_EQ(field->getString(), "ab");
    ASSERT_EQ(m_listener.willShow, 1);
    EXPECT_EQ(m_listener.last.end, engine::Rect(0, 0, 480, 300));
    EXPECT_EQ(m_listener.last.begin, engine::Rect(0, 0, 480, 0));
    EXPECT_FLOAT_EQ(m_listener.last.duration, 0.25f);

    ASSERT_TRUE(field->detachWithIME());
    EXPECT_EQ(requests(), 2);
    EXPECT_FALSE(visible());
}

} // namespace
