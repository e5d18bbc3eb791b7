/*
 * Runs the host's Java activity in a JVM and checks what the library's calls to it bring back. A
 * test builds the activity from command-line arguments, makes a native request such as
 * showLoginView or askForText, then steps frames. Login, payment and typed answers are handed over
 * when a frame begins and wait in the main-thread queue until takeEvents runs it, so those steps
 * have to come in that order. Answers collect as strings in m_events. Where a dialog is needed, a
 * Java probe is installed on the activity and works the dialog in place of a user.
 */
#include "support/JavaVm.h"

#include "AppShell/HostBridge.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/jni/JavaBridge.h"
#include "engine/jni/NativeMessageBox.h"
#include "engine/jni/TextInputDialog.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using engine::JavaBridge;
using engine::JavaLocalRef;

namespace {

// The host's own activity, made from a command line, answering the library's real call-outs.
class HostActivityTest : public ::testing::Test {
public:
    // An answer that reached the game, as the callbacks give it.
    void hear(const std::string& event) { m_events.push_back(event); }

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
        // JNI_TRUE makes forName initialise the class, which runs its static code at once instead
        // of at first use.
        JavaLocalRef<jobject> loaded(m_env,
            m_env->CallStaticObjectMethod(classClass.get(),
                m_env->GetStaticMethodID(
                    classClass.get(), "forName", "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;"),
                renderer.get(), JNI_TRUE, loader.get()));
        // A Java exception does not unwind native code: it stays pending and makes further JNI
        // calls invalid. It is therefore cleared and turned into a test failure after each group
        // of calls.
        ASSERT_FALSE(JavaBridge::clearPendingException(m_env));
        HostEventHandlers handlers;
        handlers.loginEndEvent = [this](const char* account, const char* openId, const char* sessionId) {
            // The first part is made a std::string so that + joins text; two plain char pointers
            // cannot be added.
            m_events.push_back("login|" + std::string(account) + "|" + openId + "|" + sessionId);
        };
        handlers.payEndEvent = [this](const char* userId, int amount) {
            m_events.push_back("pay|" + std::string(userId) + "|" + std::to_string(amount));
        };
        setHostEventHandlers(handlers);
    }
    // The handlers capture the fixture, so empty ones replace them before it is destroyed.
    void TearDown() override { setHostEventHandlers(HostEventHandlers()); }

    // Makes the host's activity from these command-line arguments; it becomes getJavaActivity's.
    void startHost(const std::vector<std::string>& arguments)
    {
        JavaLocalRef<jclass> text(m_env, m_env->FindClass("java/lang/String"));
        // The slots start as null and are filled one by one below; no arguments gives an array of
        // length zero, not a null array.
        JavaLocalRef<jobjectArray> array(
            m_env, m_env->NewObjectArray(static_cast<jsize>(arguments.size()), text.get(), nullptr));
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            JavaLocalRef<jstring> argument = JavaBridge::newString(m_env, arguments[i]);
            m_env->SetObjectArrayElement(array.get(), static_cast<jsize>(i), argument.get());
        }
        JavaLocalRef<jclass> settingsClass(m_env, m_env->FindClass("com/mq/zirq/HostSettings"));
        // The signature must match the Java method exactly. Otherwise the lookup gives null and
        // leaves a NoSuchMethodError pending, which the check below reports.
        JavaLocalRef<jobject> settings(m_env,
            m_env->CallStaticObjectMethod(settingsClass.get(),
                m_env->GetStaticMethodID(
                    settingsClass.get(), "parse", "([Ljava/lang/String;)Lcom/mq/zirq/HostSettings;"),
                array.get()));
        ASSERT_FALSE(JavaBridge::clearPendingException(m_env));
        ASSERT_TRUE(settings);
        // Kept beside the object because nextFrame looks up its method on this class.
        m_activityClass = JavaLocalRef<jclass>(m_env, m_env->FindClass("com/mq/zirq/ZIRQ"));
        m_activity = JavaLocalRef<jobject>(m_env,
            m_env->NewObject(m_activityClass.get(),
                m_env->GetMethodID(m_activityClass.get(), "<init>", "(Lcom/mq/zirq/HostSettings;)V"), settings.get()));
        ASSERT_FALSE(JavaBridge::clearPendingException(m_env));
    }

    // The host's next frame begins: what it posted goes back into the library.
    void nextFrame()
    {
        // The counter is raised first, so the first frame is number 1. Building another activity
        // does not reset it: in a loop over cases, the second host starts at frame 2.
        m_env->CallVoidMethod(m_activity.get(), m_env->GetMethodID(m_activityClass.get(), "beginFrame", "(I)V"),
                              static_cast<jint>(++m_frame));
        ASSERT_FALSE(JavaBridge::clearPendingException(m_env));
    }

    // From now on what the host prints is kept for printed() instead of written out.
    void keepPrinted()
    {
        JavaLocalRef<jclass> bytesClass(m_env, m_env->FindClass("java/io/ByteArrayOutputStream"));
        m_printed = JavaLocalRef<jobject>(m_env,
            m_env->NewObject(bytesClass.get(), m_env->GetMethodID(bytesClass.get(), "<init>", "()V")));
        JavaLocalRef<jclass> streamClass(m_env, m_env->FindClass("java/io/PrintStream"));
        JavaLocalRef<jstring> utf8 = JavaBridge::newString(m_env, "UTF-8");
        // The stream writes UTF-8 whatever the JVM's default is, and printed() decodes with the
        // same charset, so Chinese text comes back unchanged. JNI_TRUE turns on automatic
        // flushing.
        JavaLocalRef<jobject> stream(m_env,
            m_env->NewObject(streamClass.get(),
                m_env->GetMethodID(streamClass.get(), "<init>", "(Ljava/io/OutputStream;ZLjava/lang/String;)V"),
                m_printed.get(), JNI_TRUE, utf8.get()));
        JavaLocalRef<jclass> systemClass(m_env, m_env->FindClass("java/lang/System"));
        m_env->CallStaticVoidMethod(systemClass.get(),
            m_env->GetStaticMethodID(systemClass.get(), "setOut", "(Ljava/io/PrintStream;)V"), stream.get());
        ASSERT_FALSE(JavaBridge::clearPendingException(m_env));
    }

    // Needs keepPrinted first, since the buffer does not exist before it. Reading does not empty
    // the buffer, so a second call, as in the failure messages, gives the same text again.
    std::string printed()
    {
        JavaLocalRef<jclass> bytesClass(m_env, m_env->FindClass("java/io/ByteArrayOutputStream"));
        JavaLocalRef<jstring> utf8 = JavaBridge::newString(m_env, "UTF-8");
        JavaLocalRef<jstring> text(m_env, static_cast<jstring>(m_env->CallObjectMethod(m_printed.get(),
            m_env->GetMethodID(bytesClass.get(), "toString", "(Ljava/lang/String;)Ljava/lang/String;"), utf8.get())));
        EXPECT_FALSE(JavaBridge::clearPendingException(m_env));
        return JavaBridge::toString(m_env, text.get());
    }

    // Calls a static method of the tests' dialog probe that takes and gives `signature`.
    template <class... Arguments>
    void probe(const char* method, const char* signature, Arguments... arguments)
    {
        JavaLocalRef<jclass> probeClass(m_env, m_env->FindClass("com/mq/zirq/TextInputProbe"));
        // The arguments travel through C varargs, which convert nothing, so callers pass raw JNI
        // values such as a jstring and not a std::string.
        m_env->CallStaticVoidMethod(probeClass.get(), m_env->GetStaticMethodID(probeClass.get(), method, signature),
                                    arguments...);
        ASSERT_FALSE(JavaBridge::clearPendingException(m_env));
    }

    // The checks in these value-returning helpers are EXPECT, because ASSERT returns without a
    // value and compiles in void functions only.
    bool probeSays(const char* method)
    {
        JavaLocalRef<jclass> probeClass(m_env, m_env->FindClass("com/mq/zirq/TextInputProbe"));
        const jboolean answer =
            m_env->CallStaticBooleanMethod(probeClass.get(), m_env->GetStaticMethodID(probeClass.get(), method, "()Z"));
        EXPECT_FALSE(JavaBridge::clearPendingException(m_env));
        return answer == JNI_TRUE;
    }

    // With "openDialogs" this tells a request that opened a dialog (1) from one that has been
    // answered (0).
    int probeCount(const char* method)
    {
        JavaLocalRef<jclass> probeClass(m_env, m_env->FindClass("com/mq/zirq/TextInputProbe"));
        const jint count =
            m_env->CallStaticIntMethod(probeClass.get(), m_env->GetStaticMethodID(probeClass.get(), method, "()I"));
        EXPECT_FALSE(JavaBridge::clearPendingException(m_env));
        return count;
    }

    // Gives what the dialog holds after its own filtering, which can be less than what was typed.
    std::string probeText()
    {
        JavaLocalRef<jclass> probeClass(m_env, m_env->FindClass("com/mq/zirq/TextInputProbe"));
        JavaLocalRef<jstring> text(m_env, static_cast<jstring>(m_env->CallStaticObjectMethod(probeClass.get(),
            m_env->GetStaticMethodID(probeClass.get(), "text", "()Ljava/lang/String;"))));
        EXPECT_FALSE(JavaBridge::clearPendingException(m_env));
        return JavaBridge::toString(m_env, text.get());
    }

    // Asks the host's text-input dialog as an edit box does; the answer lands in m_events.
    void askForText(int inputMode, int inputFlag, int maxLength, const std::string& text = "")
    {
        ASSERT_TRUE(engine::TextInputDialog::show("请输入昵称", text, inputMode, inputFlag, 1, maxLength,
            [](const char* text, void* context) {
                static_cast<HostActivityTest*>(context)->hear("typed|" + std::string(text));
            }, this));
    }

    // What reached the game once the main loop ran the queued host events.
    std::vector<std::string> takeEvents()
    {
        // The host's answers are only queued until this call, which runs the handlers that fill
        // m_events.
        engine::MainThreadQueue::instance().runPending();
        std::vector<std::string> events;
        // The swap leaves m_events empty, so the next call returns only what arrived since this
        // one.
        events.swap(m_events);
        return events;
    }

    // Valid on the thread it was obtained for, so the helpers are called from the test's own
    // thread.
    JNIEnv* m_env = nullptr;
    JavaLocalRef<jclass> m_activityClass;
    JavaLocalRef<jobject> m_activity;
    // Empty until keepPrinted makes the buffer.
    JavaLocalRef<jobject> m_printed;
    // Number of the frame last begun, 0 before the first.
    int m_frame = 0;
    std::vector<std::string> m_events;
};

TEST_F(HostActivityTest, TheLoginViewIsAnsweredWithTheConfiguredLoginInTheNextFrame)
{
    startHost({"--login", "玩家,oid-7,sid-9"});
    showLoginView();
    // The request alone brings nothing back, even with the queue run: the answer needs a frame to
    // begin.
    EXPECT_TRUE(takeEvents().empty());
    nextFrame();
    EXPECT_EQ(std::vector<std::string>{"login|玩家|oid-7|sid-9"}, takeEvents());
    nextFrame();
    // One request gets one answer, so a second frame adds nothing.
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(HostActivityTest, WithoutALoginTheHostLogsInAsItsStandInPlayer)
{
    startHost({});
    keepPrinted();
    showLoginView();
    nextFrame();
    EXPECT_EQ(std::vector<std::string>{"login|standin|standin-open-id|standin-session"}, takeEvents());
    EXPECT_NE(std::string::npos,
              printed().find("host: no --login given: logging in as the stand-in player \"standin\"\n"))
        << printed();
}

TEST_F(HostActivityTest, OnlyWhatTheCommandLineAsksForIsReportedBack)
{
    // A login scripted for a frame is not an answer to the login view; without a window a
    // payment is settled only by the command line, and only a payment made is reported.
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> reported;
    } cases[] = {
        {{"--login", "player,oid-7,sid-9@12"}, {}},
        {{"--login", "player,oid-7,sid-9", "--pay-succeeds"}, {"login|player|oid-7|sid-9", "pay|10086|600"}},
        {{"--login", "player,oid-7,sid-9", "--pay-fails"}, {"login|player|oid-7|sid-9"}},
    };
    // The first row's login is due in frame 12, but one frame is run, so nothing is reported. In
    // the second row both answers arrive in that same frame, in the order they were asked for. The
    // third row's failed payment leaves the login alone.
    for (const Case& item : cases) {
        // The last argument differs in each row and so labels it; a row without arguments would
        // have no last element to take.
        SCOPED_TRACE(item.arguments.back());
        startHost(item.arguments);
        showLoginView();
        showPayView("10086", 600);
        nextFrame();
        EXPECT_EQ(item.reported, takeEvents());
    }
}

TEST_F(HostActivityTest, ThePaymentBoxReportsAPaymentMadeAndNothingWhenCancelled)
{
    struct Case {
        const char* answer;
        std::vector<std::string> reported;
    } cases[] = {
        {"pay", {"pay|10086|600"}},
        {"cancelPayment", {}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.answer);
        startHost({});
        // The probe is tied to one activity, so it is installed again after each startHost and
        // before the request that opens the dialog.
        probe("install", "(Lcom/mq/zirq/ZIRQ;)V", m_activity.get());
        showPayView("10086", 600);
        // A hard stop: with no dialog open, the answer below would have nothing to act on.
        ASSERT_EQ(1, probeCount("openDialogs"));
        // The table holds the name of the probe's method, so each row presses a different button.
        probe(item.answer, "()V");
        EXPECT_EQ(0, probeCount("openDialogs"));
        // The dialog has closed, but its answer is still with the host until the next frame
        // begins.
        EXPECT_TRUE(takeEvents().empty());
        nextFrame();
        EXPECT_EQ(item.reported, takeEvents());
    }
}

TEST_F(HostActivityTest, ATypedTextAnswersTheTextInputWaitingAtItsFrameOrTheNextOne)
{
    // The number after @ is the frame in which the text falls due, counted from 1 by nextFrame.
    startHost({"--type", "剑心@3", "--type", "a@b.cn@5"});
    askForText(0, 4, -1);
    nextFrame();
    nextFrame();
    EXPECT_TRUE(takeEvents().empty());
    // The first text is due in frame 3 and answers the request waiting since frame 1.
    nextFrame();
    EXPECT_EQ(std::vector<std::string>{"typed|剑心"}, takeEvents());
    // The second, due in frame 5, answers the next request, asked in frame 5, as the next frame begins.
    nextFrame();
    nextFrame();
    EXPECT_TRUE(takeEvents().empty());
    // The second text fell due with nobody asking, and the host kept it for this request.
    askForText(1, 4, 30);
    // The waiting text is not handed over inside the request itself, so the caller gets control
    // back before its callback runs.
    EXPECT_TRUE(takeEvents().empty());
    nextFrame();
    EXPECT_EQ(std::vector<std::string>{"typed|a@b.cn"}, takeEvents());
    // No text is left: the next request waits.
    askForText(0, 4, -1);
    nextFrame();
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(HostActivityTest, TheActivitysEditTextDialogIsAnsweredThroughItsOwnEntry)
{
    startHost({"--type", "邀请码@1"});
    showEditTextDialogByJNI("请输入邀请码", "", 6, 4, 1, 8, [](const char* text, void* context) {
        static_cast<HostActivityTest*>(context)->hear("edit|" + std::string(text));
    }, this);
    nextFrame();
    // Read without takeEvents: the callback of this entry has already run inside nextFrame, with
    // no pass through the main-thread queue.
    EXPECT_EQ(std::vector<std::string>{"edit|邀请码"}, m_events);
}

TEST_F(HostActivityTest, TheInputDialogTakesWhatItsModeAllowsUpToItsLengthAndSendsItOnConfirm)
{
    // The dialog starts from the box's text, which a password box does not hand over.
    struct Case {
        int inputMode;
        int inputFlag;
        int maxLength;
        const char* text;
        const char* typed;
        const char* kept;
        bool masked;
    } cases[] = {
        {0, 4, -1, "云", "中剑", "云中剑", false},
        {0, 4, 2, "云", "中剑", "云中", false},
        {2, 4, 4, "", "1a2b3c4d5", "1234", false},
        {3, 4, -1, "", "+86 138-0", "+86 138-0", false},
        {5, 4, 6, "", "-1.5kg", "-1.5", false},
        {6, 0, 3, "", "abcd", "abc", true},
    };
    // The limit counts the starting text too: 云 plus 中剑 cut to 2 leaves 云中. Mode 2 keeps digits,
    // so "1a2b3c4d5" gives 12345, and the limit of 4 leaves 1234. Mode 5 also takes a sign and a
    // point, so "-1.5kg" loses its letters. The last row is the masked one, and its abcd is cut to
    // abc.
    for (const Case& item : cases) {
        SCOPED_TRACE(std::to_string(item.inputMode) + " " + item.typed);
        startHost({});
        probe("install", "(Lcom/mq/zirq/ZIRQ;)V", m_activity.get());
        askForText(item.inputMode, item.inputFlag, item.maxLength, item.text);
        ASSERT_TRUE(probeSays("isShown"));
        JavaLocalRef<jstring> typed = JavaBridge::newString(m_env, item.typed);
        probe("type", "(Ljava/lang/String;)V", typed.get());
        // Text and masking are read while the dialog is open, before confirm closes it.
        EXPECT_EQ(item.kept, probeText());
        EXPECT_EQ(item.masked, probeSays("isMasked"));
        probe("confirm", "()V");
        EXPECT_TRUE(takeEvents().empty());
        nextFrame();
        // What comes back is the filtered text, not the keys typed.
        EXPECT_EQ(std::vector<std::string>{"typed|" + std::string(item.kept)}, takeEvents());
    }
}

TEST_F(HostActivityTest, ACancelledInputDialogSendsNothingBack)
{
    startHost({});
    keepPrinted();
    probe("install", "(Lcom/mq/zirq/ZIRQ;)V", m_activity.get());
    askForText(0, 4, -1);
    probe("cancel", "()V");
    // Two frames are run to show that the answer is absent and not just late.
    nextFrame();
    nextFrame();
    EXPECT_TRUE(takeEvents().empty());
    // Cancelling closes the window but does not answer the request, so the library goes on
    // waiting.
    EXPECT_TRUE(engine::TextInputDialog::isWaiting());
    EXPECT_NE(std::string::npos, printed().find("host: text input cancelled in the window: nothing goes back\n"))
        << printed();
}

TEST_F(HostActivityTest, AnAnsweredInputDialogClosesAndTheNextRequestOpensOneDialog)
{
    // Both ways of closing are tried, because a dialog left behind by either would make the second
    // count 2 instead of 1.
    for (const char* answer : {"confirm", "cancel"}) {
        SCOPED_TRACE(answer);
        startHost({});
        probe("install", "(Lcom/mq/zirq/ZIRQ;)V", m_activity.get());
        askForText(0, 4, -1, "云");
        ASSERT_EQ(1, probeCount("openDialogs"));
        probe(answer, "()V");
        nextFrame();
        EXPECT_EQ(0, probeCount("openDialogs"));
        // The request is accepted after a cancel as well, although the cancelled one got no
        // answer.
        askForText(0, 4, -1, "云");
        EXPECT_EQ(1, probeCount("openDialogs"));
        // Throws away the text the confirmed round sent back, so it does not stay queued for the
        // next round.
        takeEvents();
    }
}

TEST_F(HostActivityTest, ADownloadIsReportedDoneUnlessTheCommandLineSaysItFails)
{
    // This callback has no context argument, so its lambda can capture nothing and reaches the
    // test's events through a static pointer.
    static std::vector<std::string>* ended;
    // Set on each run, because m_events belongs to the current fixture object and the static
    // outlives it.
    ended = &m_events;
    const DownloadEndCallback callback = [](const char* path, int type) {
        ended->push_back(std::string(path) + "|" + std::to_string(type));
    };
    startHost({});
    showDownloadViewByJNI("http://127.0.0.1/image.zip", "image.zip", kLevelPackDownloadType, callback);
    EXPECT_TRUE(takeEvents().empty());
    nextFrame();
    // Saved in the host's own folder, where it runs.
    EXPECT_EQ(std::vector<std::string>{std::filesystem::current_path().string() + "/image.zip|3"}, takeEvents());

    startHost({"--download-fails"});
    showDownloadViewByJNI("http://127.0.0.1/sound.zip", "sound.zip", kSoundPackDownloadType, callback);
    nextFrame();
    // A failed download still calls back: the path is empty, and the type tells which download it
    // was.
    EXPECT_EQ(std::vector<std::string>{"|4"}, takeEvents());
}

TEST_F(HostActivityTest, WithoutAWindowANativeMessageBoxIsPrinted)
{
    startHost({});
    keepPrinted();
    EXPECT_TRUE(engine::NativeMessageBox::show("资源加载失败", "提示"));
    // The call takes the message first and the title second, while the host prints the title
    // first.
    EXPECT_EQ("host: showMessageBox(提示, 资源加载失败)\n", printed());
}

TEST_F(HostActivityTest, PhoneValuesComeFromTheCommandLineAndAbsentOnesAreNull)
{
    startHost({"--imei", "860000000000001", "--model", "Desktop", "--ip", "127.0.0.1"});
    // All five start as null, so an entry that is not filled in cannot hold a stray pointer.
    char* phone[5] = {};
    gainPhoneInfoByJNI(&phone[0], &phone[1], &phone[2], &phone[3], &phone[4]);
    // No argument was given for entries 0 and 2, so they come back null and not as empty strings.
    // The model, the address and the IMEI land in entries 1, 3 and 4, whatever their order on the
    // command line.
    EXPECT_EQ(nullptr, phone[0]);
    ASSERT_NE(nullptr, phone[1]);
    EXPECT_STREQ("Desktop", phone[1]);
    EXPECT_EQ(nullptr, phone[2]);
    ASSERT_NE(nullptr, phone[3]);
    EXPECT_STREQ("127.0.0.1", phone[3]);
    ASSERT_NE(nullptr, phone[4]);
    EXPECT_STREQ("860000000000001", phone[4]);
    // The caller owns the returned strings, which are freed with the C allocator; free accepts the
    // null entries.
    for (char* value : phone)
        std::free(value);
}

} // namespace
