#include "support/JavaVm.h"
#include "support/RecordingActivity.h"
#include "support/TempDir.h"

#include "AppShell/HostBridge.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/JavaBridge.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using engine::JavaBridge;
using engine::JavaLocalRef;

namespace {

const char* const kActivity = testsupport::RecordingActivity::kClassName;
const char* const kEvents = "com/mq/zirq/event/MainEventHandler";

// What reached the library's side: the navigator's events and the two callbacks.
struct Received {
    std::vector<std::string> events;
};
Received* g_received = nullptr;

void firstDownloadEnd(const char* path, int type)
{
    g_received->events.push_back("first|" + std::string(path) + "|" + std::to_string(type));
}

void secondDownloadEnd(const char* path, int type)
{
    g_received->events.push_back("second|" + std::string(path) + "|" + std::to_string(type));
}

void editTextResult(const char* text, void* context)
{
    g_received->events.push_back("text|" + std::string(text) + "|" + *static_cast<std::string*>(context));
}

// An absent array, or one with these bytes.
using Bytes = std::optional<std::string>;

class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::javaVm(HOSTBRIDGE_JAR, &m_env);
        g_received = &m_received;
        m_previousSink = engine::setLogSink([this](engine::LogPriority, const std::string&, const std::string& line) {
            m_log.push_back(line);
        });
        ASSERT_NO_FATAL_FAILURE(testsupport::RecordingActivity::start(m_env));
        HostEventHandlers handlers;
        handlers.loginEndEvent = [this](const char* account, const char* openId, const char* sessionId) {
            m_received.events.push_back("login|" + std::string(account) + "|" + openId + "|" + sessionId);
        };
        handlers.payEndEvent = [this](const char* userId, int amount) {
            m_received.events.push_back("pay|" + std::string(userId) + "|" + std::to_string(amount));
        };
        setHostEventHandlers(handlers);
    }
    void TearDown() override
    {
        // The host's later answers would reach this test's callbacks and their contexts on its stack.
        showEditTextDialogByJNI(nullptr, "", 0, 0, 0, 0, nullptr, nullptr);
        showDownloadViewByJNI("", "", 0, nullptr);
        setHostEventHandlers(HostEventHandlers());
        engine::setLogSink(m_previousSink);
        g_received = nullptr;
    }

    jclass findClass(const char* name)
    {
        m_classes.emplace_back(m_env, m_env->FindClass(name));
        EXPECT_TRUE(m_classes.back()) << name;
        return m_classes.back().get();
    }

    // Calls a static void method the way Java code would, and checks it left no exception.
    template <class... Arguments>
    void callStatic(const char* className, const char* name, const char* signature, Arguments... arguments)
    {
        jclass type = findClass(className);
        const jmethodID method = m_env->GetStaticMethodID(type, name, signature);
        ASSERT_NE(nullptr, method) << name;
        m_env->CallStaticVoidMethod(type, method, arguments...);
        ASSERT_FALSE(JavaBridge::clearPendingException(m_env)) << name;
    }

    JavaLocalRef<jbyteArray> array(const Bytes& bytes)
    {
        return bytes ? JavaBridge::newByteArray(m_env, *bytes) : JavaLocalRef<jbyteArray>();
    }

    void setAnswer(const char* field, const Bytes& bytes)
    {
        jclass type = findClass(kActivity);
        JavaLocalRef<jbyteArray> value = array(bytes);
        m_env->SetStaticObjectField(type, m_env->GetStaticFieldID(type, field, "[B"), value.get());
    }

    void setActivity(jobject activity)
    {
        jclass type = findClass(kActivity);
        m_env->SetStaticObjectField(type, m_env->GetStaticFieldID(type, "activity", "Ljava/lang/Object;"), activity);
    }

    JavaLocalRef<jobject> newObject(const char* className)
    {
        jclass type = findClass(className);
        return JavaLocalRef<jobject>(m_env, m_env->NewObject(type, m_env->GetMethodID(type, "<init>", "()V")));
    }

    std::vector<std::string> hostCalls() { return testsupport::RecordingActivity::takeCalls(m_env); }

    bool javaHoldsNothingFromTheBridge()
    {
        jclass type = findClass(kActivity);
        const jboolean nothingHeld =
            m_env->CallStaticBooleanMethod(type, m_env->GetStaticMethodID(type, "nothingHeld", "()Z"));
        EXPECT_FALSE(JavaBridge::clearPendingException(m_env));
        return nothingHeld == JNI_TRUE;
    }

    // What reached the game once the main loop ran the queued host events.
    std::vector<std::string> takeEvents()
    {
        engine::MainThreadQueue::instance().runPending();
        std::vector<std::string> events;
        events.swap(m_received.events);
        return events;
    }

    JNIEnv* m_env = nullptr;
    Received m_received;
    std::vector<std::string> m_log;
    std::vector<JavaLocalRef<jclass>> m_classes;
    engine::LogSink m_previousSink;
};

TEST_F(HostBridgeTest, TheChannelLoginReachesTheNavigatorOnlyWithAllThreeValues)
{
    struct Case {
        Bytes account, openId, sessionId;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"玩家01", "oid-7", "sid-9", {"login|玩家01|oid-7|sid-9"}},
        {"player", "oid-7", std::string(), {}},
        {"player", "oid-7", std::nullopt, {}},
        {std::string(), "oid-7", "sid-9", {}},
        {"player", std::string(), "sid-9", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account.value_or("(none)") + "/" + c.sessionId.value_or("(none)"));
        JavaLocalRef<jbyteArray> account = array(c.account), openId = array(c.openId), sessionId = array(c.sessionId);
        callStatic(kEvents, "nativeLogin", "([B[B[B)V", account.get(), openId.get(), sessionId.get());
        EXPECT_EQ(c.expected, takeEvents());
    }
}

TEST_F(HostBridgeTest, APaymentReachesTheNavigatorUnlessTheUserIdIsEmpty)
{
    JavaLocalRef<jbyteArray> userId = array(std::string("10086")), empty = array(std::string());
    callStatic(kEvents, "nativePaySuccess", "([BI)V", userId.get(), 600);
    callStatic(kEvents, "nativePaySuccess", "([BI)V", empty.get(), 600);
    callStatic(kEvents, "nativePaySuccess", "([BI)V", static_cast<jbyteArray>(nullptr), 600);
    // Nothing runs inside the host's call: the event waits for the main loop.
    EXPECT_TRUE(m_received.events.empty());
    EXPECT_EQ(std::vector<std::string>{"pay|10086|600"}, takeEvents());

    // Before the navigator registers, events are dropped.
    setHostEventHandlers(HostEventHandlers());
    JavaLocalRef<jbyteArray> account = array(std::string("a")), openId = array(std::string("o")),
                             sessionId = array(std::string("s"));
    callStatic(kEvents, "nativePaySuccess", "([BI)V", userId.get(), 600);
    callStatic(kEvents, "nativeLogin", "([B[B[B)V", account.get(), openId.get(), sessionId.get());
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(HostBridgeTest, TheDownloadEndGoesToTheLatestRequestOnly)
{
    JavaLocalRef<jbyteArray> path = array(std::string("/data/res/image.zip")), empty = array(std::string());
    // Nothing was asked yet: the slot is empty.
    callStatic(kEvents, "nativeDownloadEndEvent", "([BI)V", path.get(), 3);
    EXPECT_TRUE(takeEvents().empty());

    showDownloadViewByJNI("http://pack.example/image.zip", "image.zip", 3, firstDownloadEnd);
    showDownloadViewByJNI("http://pack.example/sound.zip", "sound.zip", 4, secondDownloadEnd);
    EXPECT_EQ((std::vector<std::string>{"showDownloadView|http://pack.example/image.zip|image.zip|3",
                                        "showDownloadView|http://pack.example/sound.zip|sound.zip|4"}),
              hostCalls());

    callStatic(kEvents, "nativeDownloadEndEvent", "([BI)V", path.get(), 4);
    callStatic(kEvents, "nativeDownloadEndEvent", "([BI)V", empty.get(), 2);
    EXPECT_EQ((std::vector<std::string>{"second|/data/res/image.zip|4", "second||2"}), takeEvents());
}

TEST_F(HostBridgeTest, TheEditTextResultGoesToTheDialogsCallbackWithItsContext)
{
    JavaLocalRef<jbyteArray> text = array(std::string("昵称")), empty = array(std::string());
    callStatic(kActivity, "nativeSetEditTextDialogResult", "([B)V", text.get());
    EXPECT_TRUE(takeEvents().empty());

    // Without an initial text nothing happens at all: no host call, no registration.
    std::string context = "name box";
    showEditTextDialogByJNI("title", nullptr, 1, 2, 3, 16, editTextResult, &context);
    EXPECT_TRUE(hostCalls().empty());
    callStatic(kActivity, "nativeSetEditTextDialogResult", "([B)V", text.get());
    EXPECT_TRUE(takeEvents().empty());

    showEditTextDialogByJNI(nullptr, "old", 1, 2, 3, 16, editTextResult, &context);
    EXPECT_EQ(std::vector<std::string>{"showEditTextDialog||old|1|2|3|16"}, hostCalls());
    callStatic(kActivity, "nativeSetEditTextDialogResult", "([B)V", text.get());
    callStatic(kActivity, "nativeSetEditTextDialogResult", "([B)V", empty.get());
    EXPECT_EQ((std::vector<std::string>{"text|昵称|name box", "text||name box"}), takeEvents());
}

TEST_F(HostBridgeTest, AResourceFolderGoesFirstInTheSearchPaths)
{
    testsupport::TempDir package, pack;
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setResourceRoot(package.path());
    files.setSearchPaths({"/first/"});
    for (const std::string& folder : {package.path(), pack.path()}) {
        std::ofstream(folder + "channel.txt") << "channel=" << folder;
    }
    const std::string packFolder = pack.path();

    JavaLocalRef<jbyteArray> folder = array(packFolder), empty = array(std::string());
    callStatic(kEvents, "nativeUpdateResPath", "([B)V", empty.get());
    EXPECT_EQ(std::vector<std::string>{"/first/"}, files.getSearchPaths());
    callStatic(kEvents, "nativeUpdateResPath", "([B)V", folder.get());
    EXPECT_EQ((std::vector<std::string>{packFolder, "/first/"}), files.getSearchPaths());
    EXPECT_EQ(pack.file("channel.txt"), files.fullPathForFilename("channel.txt"));
    EXPECT_NE(m_log.end(), std::find(m_log.begin(), m_log.end(), "nativeUpdateResPath : " + packFolder));

    // The same folder twice is listed twice.
    callStatic(kEvents, "nativeUpdateResPath", "([B)V", folder.get());
    EXPECT_EQ((std::vector<std::string>{packFolder, packFolder, "/first/"}), files.getSearchPaths());
}

TEST_F(HostBridgeTest, CallOutsReachTheActivityWithTheirArguments)
{
    showLoginView();
    showPayView("10086", 648);
    showPayView(nullptr, 6);
    fixScreenSpaceByJNI(0, 40, 720, 1080);
    EXPECT_EQ((std::vector<std::string>{"showLoginView", "showPayView|10086|648", "showPayView||6",
                                        "fixSceenSpace|0|40|720|1080"}),
              hostCalls());
}

TEST_F(HostBridgeTest, PhoneInfoTakesEachNonEmptyAnswerAndLogsNoneOfThem)
{
    setAnswer("imei", std::string("860000000000001"));
    setAnswer("model", std::string("Phone X"));
    setAnswer("mac", std::string("02:00:00:00:00:00"));
    setAnswer("ip", std::string());
    setAnswer("number", std::nullopt);
    char* number = reinterpret_cast<char*>(1);
    char *model = nullptr, *mac = nullptr, *ip = nullptr, *imei = nullptr;
    gainPhoneInfoByJNI(&number, &model, &mac, &ip, &imei);

    EXPECT_EQ(nullptr, number);
    EXPECT_EQ(nullptr, ip);
    ASSERT_NE(nullptr, model);
    ASSERT_NE(nullptr, mac);
    ASSERT_NE(nullptr, imei);
    EXPECT_STREQ("Phone X", model);
    EXPECT_STREQ("02:00:00:00:00:00", mac);
    EXPECT_STREQ("860000000000001", imei);
    EXPECT_EQ((std::vector<std::string>{"getPhoneIMEI", "getPhoneModel", "getPhoneMac", "getPhoneIP", "getPhoneNumber"}),
              hostCalls());
    EXPECT_NE(m_log.end(), std::find(m_log.begin(), m_log.end(), "gainPhoneInfo"));
    for (const std::string& line : m_log) {
        for (const char* value : {model, mac, imei}) EXPECT_EQ(std::string::npos, line.find(value)) << line;
    }
    for (char* value : {model, mac, imei}) std::free(value);
}

TEST_F(HostBridgeTest, AMissingActivityOrMethodIsSkippedQuietly)
{
    std::string context = "box";
    auto callEverything = [&context](char* (&phone)[5]) {
        showLoginView();
        showPayView("1", 1);
        showEditTextDialogByJNI("t", "m", 0, 0, 0, 8, editTextResult, &context);
        showDownloadViewByJNI("u", "f", 2, firstDownloadEnd);
        fixScreenSpaceByJNI(1, 2, 3, 4);
        gainPhoneInfoByJNI(&phone[0], &phone[1], &phone[2], &phone[3], &phone[4]);
    };

    setActivity(nullptr);
    char* phone[5] = {};
    callEverything(phone);
    EXPECT_FALSE(m_env->ExceptionCheck());
    EXPECT_TRUE(hostCalls().empty());
    for (char* value : phone) EXPECT_EQ(nullptr, value);
    // The callbacks were registered all the same.
    JavaLocalRef<jbyteArray> path = array(std::string("/p"));
    callStatic(kEvents, "nativeDownloadEndEvent", "([BI)V", path.get(), 2);
    EXPECT_EQ(std::vector<std::string>{"first|/p|2"}, takeEvents());

    // An activity of another host has only some of the methods.
    JavaLocalRef<jobject> older = newObject("com/mq/zirq/ModelOnlyActivity");
    setActivity(older.get());
    callEverything(phone);
    EXPECT_FALSE(m_env->ExceptionCheck());
    EXPECT_EQ(std::vector<std::string>{"getPhoneModel"}, hostCalls());
    EXPECT_EQ(nullptr, phone[0]);
    ASSERT_NE(nullptr, phone[1]);
    EXPECT_STREQ("M1", phone[1]);
    for (int i = 2; i < 5; ++i) EXPECT_EQ(nullptr, phone[i]);
    std::free(phone[1]);
}

TEST_F(HostBridgeTest, NoJavaObjectStaysReferencedAfterACallOut)
{
    jclass type = findClass(kActivity);
    m_env->SetStaticBooleanField(type, m_env->GetStaticFieldID(type, "freshActivityPerCall", "Z"), JNI_TRUE);
    setActivity(nullptr);
    setAnswer("imei", std::string("860000000000001"));
    setAnswer("number", std::string("13800000000"));
    std::string context = "box";
    for (int round = 0; round < 3; ++round) {
        showLoginView();
        showPayView("10086", 648);
        showEditTextDialogByJNI("title", "text", 0, 0, 0, 8, editTextResult, &context);
        showDownloadViewByJNI("http://pack.example/image.zip", "image.zip", 3, firstDownloadEnd);
        fixScreenSpaceByJNI(0, 0, 480, 720);
        char* phone[5] = {};
        gainPhoneInfoByJNI(&phone[0], &phone[1], &phone[2], &phone[3], &phone[4]);
        for (char* value : phone) std::free(value);
    }
    EXPECT_EQ(3u * 10u, hostCalls().size());
    EXPECT_TRUE(javaHoldsNothingFromTheBridge());
}

} // namespace
