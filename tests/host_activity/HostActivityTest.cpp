#include "support/JavaVm.h"

#include "AppShell/HostBridge.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/jni/JavaBridge.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <cstdlib>
#include <string>
#include <vector>

using engine::JavaBridge;
using engine::JavaLocalRef;

namespace {

// The host's own activity, made from a command line, answering the library's real call-outs.
class HostActivityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::javaVm(HOST_JAR, &m_env);
        // The host's renderer class loads the library as the host does, from the host's own class
        // loader, so the JVM binds the host's native methods to it.
        JavaLocalRef<jclass> classClass(m_env, m_env->FindClass("java/lang/Class"));
        JavaLocalRef<jclass> loaderClass(m_env, m_env->FindClass("java/lang/ClassLoader"));
        JavaLocalRef<jobject> loader(m_env,
            m_env->CallStaticObjectMethod(loaderClass.get(),
                m_env->GetStaticMethodID(loaderClass.get(), "getSystemClassLoader", "()Ljava/lang/ClassLoader;")));
        JavaLocalRef<jstring> renderer = JavaBridge::newString(m_env, "com.mq.zirq.engine.EngineRenderer");
        JavaLocalRef<jobject> loaded(m_env,
            m_env->CallStaticObjectMethod(classClass.get(),
                m_env->GetStaticMethodID(
                    classClass.get(), "forName", "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;"),
                renderer.get(), JNI_TRUE, loader.get()));
        ASSERT_FALSE(JavaBridge::clearPendingException(m_env));
        HostEventHandlers handlers;
        handlers.loginEndEvent = [this](const char* account, const char* openId, const char* sessionId) {
            m_events.push_back("login|" + std::string(account) + "|" + openId + "|" + sessionId);
        };
        handlers.payEndEvent = [this](const char* userId, int amount) {
            m_events.push_back("pay|" + std::string(userId) + "|" + std::to_string(amount));
        };
        setHostEventHandlers(handlers);
    }
    void TearDown() override { setHostEventHandlers(HostEventHandlers()); }

    // Makes the host's activity from these command-line arguments; it becomes getJavaActivity's.
    void startHost(const std::vector<std::string>& arguments)
    {
        JavaLocalRef<jclass> text(m_env, m_env->FindClass("java/lang/String"));
        JavaLocalRef<jobjectArray> array(
            m_env, m_env->NewObjectArray(static_cast<jsize>(arguments.size()), text.get(), nullptr));
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            JavaLocalRef<jstring> argument = JavaBridge::newString(m_env, arguments[i]);
            m_env->SetObjectArrayElement(array.get(), static_cast<jsize>(i), argument.get());
        }
        JavaLocalRef<jclass> settingsClass(m_env, m_env->FindClass("com/mq/zirq/HostSettings"));
        JavaLocalRef<jobject> settings(m_env,
            m_env->CallStaticObjectMethod(settingsClass.get(),
                m_env->GetStaticMethodID(
                    settingsClass.get(), "parse", "([Ljava/lang/String;)Lcom/mq/zirq/HostSettings;"),
                array.get()));
        ASSERT_FALSE(JavaBridge::clearPendingException(m_env));
        ASSERT_TRUE(settings);
        m_activityClass = JavaLocalRef<jclass>(m_env, m_env->FindClass("com/mq/zirq/ZIRQ"));
        m_activity = JavaLocalRef<jobject>(m_env,
            m_env->NewObject(m_activityClass.get(),
                m_env->GetMethodID(m_activityClass.get(), "<init>", "(Lcom/mq/zirq/HostSettings;)V"), settings.get()));
        ASSERT_FALSE(JavaBridge::clearPendingException(m_env));
    }

    // The host's next frame begins: what it posted goes back into the library.
    void nextFrame()
    {
        m_env->CallVoidMethod(m_activity.get(), m_env->GetMethodID(m_activityClass.get(), "runPostedEvents", "()V"));
        ASSERT_FALSE(JavaBridge::clearPendingException(m_env));
    }

    // What reached the game once the main loop ran the queued host events.
    std::vector<std::string> takeEvents()
    {
        engine::MainThreadQueue::instance().runPending();
        std::vector<std::string> events;
        events.swap(m_events);
        return events;
    }

    JNIEnv* m_env = nullptr;
    JavaLocalRef<jclass> m_activityClass;
    JavaLocalRef<jobject> m_activity;
    std::vector<std::string> m_events;
};

TEST_F(HostActivityTest, TheLoginViewIsAnsweredWithTheConfiguredLoginInTheNextFrame)
{
    startHost({"--login", "玩家,oid-7,sid-9"});
    showLoginView();
    EXPECT_TRUE(takeEvents().empty());
    nextFrame();
    EXPECT_EQ(std::vector<std::string>{"login|玩家|oid-7|sid-9"}, takeEvents());
    nextFrame();
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(HostActivityTest, OnlyWhatTheCommandLineAsksForIsReportedBack)
{
    // A login scripted for a frame is not an answer to the login view; payments are not
    // answered unless asked for.
    startHost({"--login", "player,oid-7,sid-9@12"});
    showLoginView();
    showPayView("10086", 600);
    nextFrame();
    EXPECT_TRUE(takeEvents().empty());

    startHost({"--pay-succeeds"});
    showLoginView();
    showPayView("10086", 600);
    nextFrame();
    EXPECT_EQ(std::vector<std::string>{"pay|10086|600"}, takeEvents());
}

TEST_F(HostActivityTest, PhoneValuesComeFromTheCommandLineAndAbsentOnesAreNull)
{
    startHost({"--imei", "860000000000001", "--model", "Desktop", "--ip", "127.0.0.1"});
    char* phone[5] = {};
    gainPhoneInfoByJNI(&phone[0], &phone[1], &phone[2], &phone[3], &phone[4]);
    EXPECT_EQ(nullptr, phone[0]);
    ASSERT_NE(nullptr, phone[1]);
    EXPECT_STREQ("Desktop", phone[1]);
    EXPECT_EQ(nullptr, phone[2]);
    ASSERT_NE(nullptr, phone[3]);
    EXPECT_STREQ("127.0.0.1", phone[3]);
    ASSERT_NE(nullptr, phone[4]);
    EXPECT_STREQ("860000000000001", phone[4]);
    for (char* value : phone)
        std::free(value);
}

} // namespace
