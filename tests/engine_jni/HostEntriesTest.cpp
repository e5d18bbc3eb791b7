/*
 * Calls the native methods of the Java renderer class through a JVM and checks what arrives in the
 * engine: folders, launch, frames, touches, keys and text dialogs. The fixture attaches the JVM,
 * looks up the two Java classes and clears the application factory; launch() then installs a
 * recording application and sends the first initialisation, which most entries need before they
 * have an effect. Everything is shared state, namely the director, dispatchers, notification
 * center and Java statics, so tests unregister their observers and TearDown takes down the rest.
 * Answers and replies are queued and show up in a later frame.
 */
#include "support/FakeClock.h"
#include "support/ImageFiles.h"
#include "support/JavaVm.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Ref.h"
#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStorage.h"
#include "engine/jni/HostEntries.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/jni/JavaBridge.h"
#include "engine/jni/TextInputDialog.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/touch/KeypadDelegate.h"
#include "engine/touch/KeypadDispatcher.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDelegate.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/TextureCache.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

using engine::HostEntries;
using engine::JavaBridge;
using engine::JavaLocalRef;

namespace {

// JNI looks classes up by names with slashes instead of dots; both must exist in the jar the JVM
// is started with, or SetUp stops at its asserts.
const char* const kRenderer = "com/mq/zirq/engine/EngineRenderer";
const char* const kTextInput = "com/mq/zirq/engine/EngineTextInput";

// The application the factory makes, derived privately as the game's is; its launch hands the
// shared view to the director as the game's launch handler does.
class RecordingApplication : private engine::Application {
public:
    // Owned here: create() is a plain function that returns nothing, so this pointer is how a test
    // reaches the object and how destroy() later deletes it.
    static RecordingApplication* s_last;
    static int s_created;

    static void create()
    {
        ++s_created;
        s_last = new RecordingApplication();
    }
    // Also forgets how many were made, so each test counts its own.
    static void destroy()
    {
        // Runs after every test, also after one that made no application; deleting null is
        // harmless.
        delete s_last;
        s_last = nullptr;
        s_created = 0;
    }

    std::vector<std::string> m_calls;

private:
    bool onLaunch() override
    {
        m_calls.push_back("launch");
        engine::GLView* view = engine::GLView::sharedOpenGLView();
        // ShowAll fits the whole design area into the frame at one scale. For 1080 x 1920 that is
        // the smaller of 1080/480 = 2.25 and 1920/720 = 2.67, so 2.25.
        view->setDesignResolutionSize(480.0f, 720.0f, engine::ResolutionPolicy::ShowAll);
        engine::Director::instance().setOpenGLView(view);
        return true;
    }
    void onEnterBackground() override { m_calls.push_back("background"); }
    void onEnterForeground() override { m_calls.push_back("foreground"); }
};

RecordingApplication* RecordingApplication::s_last = nullptr;
int RecordingApplication::s_created = 0;

class ForegroundObserver : public engine::Ref {
public:
    void comeToForeground(engine::Ref* object)
    {
        ++m_count;
        // Kept as a bare pointer without a retain, which is enough to compare it with null.
        m_object = object;
    }
    int m_count = 0;
    engine::Ref* m_object = nullptr;
};

class RecordingTouches : public engine::TouchDelegate {
public:
    bool touchBegan(engine::Touch* touch) override { return record("began", touch); }
    void touchMoved(engine::Touch* touch) override { record("moved", touch); }
    void touchEnded(engine::Touch* touch) override { record("ended", touch); }
    void touchCancelled(engine::Touch* touch) override { record("cancelled", touch); }

    std::vector<std::string> m_events;

private:
    // Notes phase, touch id and position cut to whole numbers, such as "began 0 20,620". It
    // returns true, which touchBegan passes on to claim the touch, so that its later phases are
    // delivered here too.
    bool record(const char* phase, engine::Touch* touch)
    {
        const engine::Point& at = touch->getLocation();
        m_events.push_back(std::string(phase) + " " + std::to_string(touch->getID()) + " " +
                           std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y)));
        return true;
    }
};

class HeardReplies : public engine::Ref {
public:
    void onCompleted(engine::HttpClient*, engine::HttpResponse*) { ++m_count; }
    int m_count = 0;
};

class RecordingKeys : public engine::KeypadDelegate {
public:
    void keyBackClicked() override { m_keys.push_back("back"); }
    void keyMenuClicked() override { m_keys.push_back("menu"); }
    std::vector<std::string> m_keys;
};

struct DialogAnswer {
    int calls = 0;
    std::string text;
    void* context = nullptr;
};

void recordAnswer(const char* text, void* context)
{
    // The context is whatever was given to show(), so a caller must pass a DialogAnswer that is
    // still alive when the answer arrives. The text is copied into it, and the context is stored
    // for the test to compare.
    DialogAnswer* answer = static_cast<DialogAnswer*>(context);
    ++answer->calls;
    answer->text = text;
    answer->context = context;
}

class HostEntriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The game linked into every test program installs its own application; these tests start
        // from none.
        HostEntries::setApplicationFactory(nullptr);
        // The call fills in the environment of this thread, which the JNI calls below go through;
        // the bridge is then given the same VM for the engine's side.
        testsupport::javaVm(PROBE_JAR, &m_env);
        JavaBridge::setJavaVM(testsupport::javaVm(PROBE_JAR));
        m_previousSink = engine::setLogSink([this](engine::LogPriority, const std::string&, const std::string& line) {
            m_log.push_back(line);
        });
        m_renderer = JavaLocalRef<jclass>(m_env, m_env->FindClass(kRenderer));
        m_textInput = JavaLocalRef<jclass>(m_env, m_env->FindClass(kTextInput));
        ASSERT_TRUE(m_renderer);
        ASSERT_TRUE(m_textInput);
        // The Java class records in static fields, which outlast a test in the same JVM, so they
        // are reset before each one.
        testsupport::resetJavaRecorder(m_env, m_textInput.get());
    }
    void TearDown() override
    {
        // Touch handlers are locals of the test bodies and are gone by now, so the dispatcher must
        // let go of their pointers before anything can send another touch.
        engine::TouchDispatcher::instance().removeAllDelegates();
        engine::Director::destroyInstance();
        RecordingApplication::destroy();
        engine::setLogSink(m_previousSink);
    }

    // Calls a static void method of the renderer class, through the JVM's native binding.
    template <class... Args>
    void call(const char* name, const char* signature, Args... args)
    {
        // The signature is part of the lookup and must fit the arguments: "(II)V" takes two ints
        // and returns nothing. The call below is variadic and cannot check the types itself.
        const jmethodID method = m_env->GetStaticMethodID(m_renderer.get(), name, signature);
        ASSERT_NE(nullptr, method) << name;
        m_env->CallStaticVoidMethod(m_renderer.get(), method, args...);
        // An exception left pending would upset the next JNI call, so it is cleared here and
        // reported under the name of the method.
        ASSERT_FALSE(JavaBridge::clearPendingException(m_env)) << name;
    }
    void init(int width, int height) { call("nativeInit", "(II)V", width, height); }
    void render() { call("nativeRender", "()V"); }
    bool keyDown(int code)
    {
        const jmethodID method = m_env->GetStaticMethodID(m_renderer.get(), "nativeKeyDown", "(I)Z");
        return m_env->CallStaticBooleanMethod(m_renderer.get(), method, code) == JNI_TRUE;
    }
    // Parallel Java arrays for the multi-touch entries.
    void touches(const char* name, const std::vector<jint>& ids, const std::vector<jfloat>& xs,
                 const std::vector<jfloat>& ys)
    {
        // Each array gets its own length, so a caller can pass fewer positions than ids on
        // purpose.
        JavaLocalRef<jintArray> javaIds(m_env, m_env->NewIntArray(static_cast<jsize>(ids.size())));
        JavaLocalRef<jfloatArray> javaXs(m_env, m_env->NewFloatArray(static_cast<jsize>(xs.size())));
        JavaLocalRef<jfloatArray> javaYs(m_env, m_env->NewFloatArray(static_cast<jsize>(ys.size())));
        m_env->SetIntArrayRegion(javaIds.get(), 0, static_cast<jsize>(ids.size()), ids.data());
        m_env->SetFloatArrayRegion(javaXs.get(), 0, static_cast<jsize>(xs.size()), xs.data());
        m_env->SetFloatArrayRegion(javaYs.get(), 0, static_cast<jsize>(ys.size()), ys.data());
        call(name, "([I[F[F)V", javaIds.get(), javaXs.get(), javaYs.get());
    }
    // A request whose reply takes 200 ms goes out; the first `frame` after it ends with the reply
    // queued, and the second hands it over.
    void expectReplyInTheFrameAfterItsRequest(const std::function<void()>& frame)
    {
        testsupport::LoopbackServer server;
        testsupport::ScriptedReply late{200, "reply"};
        late.delay = std::chrono::milliseconds(200);
        server.setReply(late);
        auto* heard = new HeardReplies();
        auto* request = new engine::HttpRequest();
        request->setUrl(server.url("/late"));
        request->setCompletion(heard, static_cast<engine::HttpCompletion>(&HeardReplies::onCompleted));
        engine::HttpClient::instance().send(request);
        // Gives up the test's own reference while the reply is still outstanding. The listener's
        // reference is kept until the end, as its count is read after the second frame.
        request->release();

        frame();
        // Not heard yet although already queued: the frame waited out the delay but left the
        // callback to the next one. A frame that returned at once would show a pending count of 0.
        EXPECT_EQ(0, heard->m_count);
        EXPECT_EQ(1u, engine::MainThreadQueue::instance().pendingCount());
        frame();
        EXPECT_EQ(1, heard->m_count);
        heard->release();
    }
    void launch()
    {
        // The factory must be in place before the initialisation, since that is the call which
        // makes the application.
        HostEntries::setApplicationFactory(&RecordingApplication::create);
        init(1080, 1920);
        ASSERT_NE(nullptr, RecordingApplication::s_last);
    }

    void answerDialog(const char* text)
    {
        const jmethodID answer = m_env->GetStaticMethodID(m_textInput.get(), "answer", "(Ljava/lang/String;)V");
        // A null text becomes a null Java string, which is a different input from an empty one.
        JavaLocalRef<jstring> javaText(m_env, text ? m_env->NewStringUTF(text) : nullptr);
        m_env->CallStaticVoidMethod(m_textInput.get(), answer, javaText.get());
        ASSERT_FALSE(JavaBridge::clearPendingException(m_env));
    }
    int staticInt(const char* name)
    {
        return m_env->GetStaticIntField(m_textInput.get(), m_env->GetStaticFieldID(m_textInput.get(), name, "I"));
    }
    std::string staticString(const char* name)
    {
        // Reading an object field returns a new local reference; the wrapper releases it once the
        // text has been converted.
        JavaLocalRef<jstring> value(m_env, static_cast<jstring>(m_env->GetStaticObjectField(
                                                m_textInput.get(), m_env->GetStaticFieldID(m_textInput.get(), name, "Ljava/lang/String;"))));
        return JavaBridge::toString(m_env, value.get());
    }

    testsupport::FakeClock m_clock;
    JNIEnv* m_env = nullptr;
    JavaLocalRef<jclass> m_renderer;
    JavaLocalRef<jclass> m_textInput;
    std::vector<std::string> m_log;
    engine::LogSink m_previousSink;
};

TEST_F(HostEntriesTest, TheHostsFoldersAreThePackageAndTheWritableDirectoryOfEverythingThatFollows)
{
    testsupport::TempDir host;
    std::filesystem::create_directories(host.file("package/Data"));
    std::ofstream(host.file("package/Data/channel.txt")) << "channel=7";
    // Something read storage before the host spoke: it follows the host's folder all the same.
    engine::KeyValueStorage::instance();
    JavaLocalRef<jstring> package = JavaBridge::newString(m_env, host.file("package"));
    JavaLocalRef<jstring> writable = JavaBridge::newString(m_env, host.file("saved"));
    call("nativeSetFolders", "(Ljava/lang/String;Ljava/lang/String;)V", package.get(), writable.get());

    engine::FileUtils& files = engine::FileUtils::instance();
    // The host passed the folder without a final separator, and it comes back with one.
    EXPECT_EQ(files.getResourceRoot(), host.file("package/"));
    EXPECT_EQ(files.getWritablePath(), host.file("saved/"));
    EXPECT_EQ(files.fullPathForFilename("Data/channel.txt"), host.file("package/Data/channel.txt"));
    engine::KeyValueStorage& storage = engine::KeyValueStorage::instance();
    EXPECT_EQ(storage.getFilePath(), host.file("saved/storage.xml"));
    storage.setIntegerForKey("volume", 3);
    storage.flush();
    // The test itself creates no "saved" folder, and a flush into a missing folder fails, so this
    // file shows that the folder was made on the way.
    EXPECT_TRUE(std::filesystem::exists(host.file("saved/storage.xml")));

    // An empty folder is refused; the other is still taken.
    JavaLocalRef<jstring> none = JavaBridge::newString(m_env, "");
    JavaLocalRef<jstring> elsewhere = JavaBridge::newString(m_env, host.file("other"));
    call("nativeSetFolders", "(Ljava/lang/String;Ljava/lang/String;)V", none.get(), elsewhere.get());
    EXPECT_EQ(files.getResourceRoot(), host.file("package/"));
    EXPECT_EQ(files.getWritablePath(), host.file("other/"));
}

TEST_F(HostEntriesTest, TheFirstInitialisationCreatesAndLaunchesTheApplication)
{
    // Without a factory the entry creates nothing and logs that. It does not use up the first
    // initialisation either: launch() below still gets its application.
    init(1080, 1920);
    EXPECT_EQ(nullptr, engine::Application::sharedApplication());
    EXPECT_FALSE(m_log.empty());

    launch();
    EXPECT_EQ(1, RecordingApplication::s_created);
    EXPECT_EQ(std::vector<std::string>{"launch"}, RecordingApplication::s_last->m_calls);
    engine::GLView* view = engine::Director::instance().getOpenGLView();
    ASSERT_EQ(engine::GLView::sharedOpenGLView(), view);
    EXPECT_FLOAT_EQ(1080.0f, view->getFrameSize().width);
    EXPECT_FLOAT_EQ(1920.0f, view->getFrameSize().height);
    // At scale 2.25 the 720 design units take 1620 pixels of the 1920, and the 300 left over are
    // shared equally, 150 above and 150 below.
    const engine::Rect& viewPort = view->getViewPortRect();
    EXPECT_FLOAT_EQ(150.0f, viewPort.origin.y);
    EXPECT_FLOAT_EQ(1620.0f, viewPort.size.height);
}

TEST_F(HostEntriesTest, TheHostReadsTheAnimationIntervalTheGameSet)
{
    const jmethodID interval = m_env->GetStaticMethodID(m_renderer.get(), "nativeGetAnimationInterval", "()D");
    ASSERT_NE(nullptr, interval);
    for (double seconds : {1.0 / 30.0, 1.0 / 60.0}) {
        engine::Director::instance().setAnimationInterval(seconds);
        EXPECT_DOUBLE_EQ(seconds, m_env->CallStaticDoubleMethod(m_renderer.get(), interval));
        ASSERT_FALSE(JavaBridge::clearPendingException(m_env));
    }
}

TEST_F(HostEntriesTest, ALaterInitialisationReloadsTexturesAndPostsComingToForeground)
{
    testsupport::TempDir dir;
    engine::FileUtils::instance().setResourceRoot(dir.path());
    ASSERT_TRUE(testsupport::ImageFiles::writePng(dir.file("bag.png"), 2, 2));
    engine::Texture2D* texture = engine::TextureCache::instance().addImage("bag.png");
    ASSERT_NE(nullptr, texture);
    launch();
    // Lives on the stack and is not owned by the center, so it has to be taken off before the test
    // returns.
    ForegroundObserver observer;
    engine::NotificationCenter::instance().addObserver(
        &observer, engine::objectSelector(&ForegroundObserver::comeToForeground), "event_come_to_foreground");

    // The surface comes back after the GL context was lost; the file changed meanwhile.
    ASSERT_TRUE(testsupport::ImageFiles::writePng(dir.file("bag.png"), 4, 2));
    init(720, 1280);

    // A second initialisation finds the application there: it neither calls the factory nor
    // launches again, and posts the event once instead.
    EXPECT_EQ(1, RecordingApplication::s_created);
    EXPECT_EQ(std::vector<std::string>{"launch"}, RecordingApplication::s_last->m_calls);
    EXPECT_EQ(1, observer.m_count);
    EXPECT_EQ(nullptr, observer.m_object);
    // The pointer from the first load now shows the new width, 4 instead of 2, so the reload
    // filled the existing object. Code that holds a texture need not fetch it again.
    EXPECT_EQ(4, texture->getPixelsWide());
    engine::NotificationCenter::instance().removeAllObservers(&observer);
}

TEST_F(HostEntriesTest, FramesStepTheDirector)
{
    launch();
    const std::uint64_t before = engine::Director::instance().getTotalFrames();
    m_clock.advanceSeconds(1.0 / 30.0);
    render();
    render();
    // The clock moved once for two frames, so a frame counts even when no time has passed since
    // the one before.
    EXPECT_EQ(before + 2, engine::Director::instance().getTotalFrames());
}

TEST_F(HostEntriesTest, SteppedFramesRunOnTheSteppedClockFromTheCurrentTime)
{
    // The microseconds are set to 0 so that the end time can be compared exactly. This comes
    // before the switch because the stepped clock starts from the current time.
    m_clock.set(testsupport::FakeClock::kStartSeconds, 0);
    call("nativeUseSteppedClock", "()V");
    launch();
    // The fake clock moves on, the stepped one does not.
    m_clock.advanceSeconds(10.0);
    EXPECT_EQ(testsupport::FakeClock::kStartSeconds, engine::Clock::current().secondsSinceEpoch());
    for (int frame = 0; frame < 30; ++frame) call("nativeStepFrame", "(D)V", 1.0 / 30.0);
    EXPECT_NEAR(1.0 / 30.0, engine::Director::instance().getDeltaTime(), 1e-6);
    const engine::ClockTime now = engine::Clock::current().now();
    // Thirty steps of 1/30 s must make exactly one second. A step is 33333.33 microseconds;
    // cutting each to 33333 would give 999990 in the end, so the fraction has to be carried along.
    EXPECT_EQ(testsupport::FakeClock::kStartSeconds + 1, now.seconds);
    EXPECT_EQ(0, now.microseconds);
}

TEST_F(HostEntriesTest, ASteppedFrameEndsOnceTheReplyInFlightIsQueuedForTheNextFrame)
{
    call("nativeUseSteppedClock", "()V");
    launch();
    expectReplyInTheFrameAfterItsRequest([this] { call("nativeStepFrame", "(D)V", 1.0 / 60.0); });
}

TEST_F(HostEntriesTest, AFrameAtTheClocksPaceThatAwaitsRepliesHasTheReplyInFlightQueuedForTheNextFrame)
{
    launch();
    expectReplyInTheFrameAfterItsRequest([this] {
        m_clock.advanceSeconds(1.0 / 60.0);
        render();
        // At the clock's pace a frame does not wait for the network by itself, so the host asks
        // for the waiting after the render. The reply is then queued, and the render of the next
        // frame delivers it.
        call("nativeAwaitReplies", "()V");
    });
}

TEST_F(HostEntriesTest, TouchesArriveInDesignPoints)
{
    RecordingTouches handler;
    engine::TouchDispatcher::instance().addTargetedDelegate(&handler, 0, true);
    call("nativeTouchesBegin", "(IFF)V", 0, 45.0f, 375.0f);
    // No view has been handed to the director yet, so there is nothing to convert the position
    // with and the touch is dropped. The same finger can begin afresh after the launch.
    EXPECT_TRUE(handler.m_events.empty());

    launch();
    // 1080 x 1920 shows the 480 x 720 design area at 2.25, 150 pixels below the top.
    call("nativeTouchesBegin", "(IFF)V", 0, 45.0f, 375.0f);
    // Pixels count down from the top, design points up from the bottom. For 540,960 that is
    // 540/2.25 = 240 across and (960 - 150)/2.25 = 360 down, which leaves 720 - 360 = 360.
    call("nativeTouchesBegin", "(IFF)V", 1, 540.0f, 960.0f);
    touches("nativeTouchesMove", {0, 1}, {90.0f, 585.0f}, {600.0f, 1005.0f});
    // Two ids but one x: only entries present in all three arrays count, so finger 0 moves to
    // 60,420 and finger 1 stays where it was.
    touches("nativeTouchesMove", {0, 1}, {135.0f}, {825.0f, 1500.0f});
    // Null arrays are accepted and move nothing, so the expected list has no entry for this call.
    call("nativeTouchesMove", "([I[F[F)V", nullptr, nullptr, nullptr);
    call("nativeTouchesEnd", "(IFF)V", 1, 540.0f, 960.0f);
    touches("nativeTouchesCancel", {0}, {135.0f}, {825.0f});

    const std::vector<std::string> expected = {
        "began 0 20,620", "began 1 240,360", "moved 0 40,520", "moved 1 260,340",
        "moved 0 60,420", "ended 1 240,360", "cancelled 0 60,420",
    };
    EXPECT_EQ(expected, handler.m_events);
    EXPECT_EQ(0u, engine::TouchDispatcher::instance().getActiveTouchCount());
}

TEST_F(HostEntriesTest, PauseCancelsTouchesAndReachesTheBackgroundHookAndResumeTheForeground)
{
    launch();
    RecordingTouches handler;
    engine::TouchDispatcher::instance().addTargetedDelegate(&handler, 0, true);
    call("nativeTouchesBegin", "(IFF)V", 3, 540.0f, 960.0f);

    call("nativeOnPause", "()V");
    call("nativeOnResume", "()V");

    // The host sends no end for a finger that is down when the game goes to the background, so the
    // pause cancels it, at its last position. Resuming does not bring it back.
    EXPECT_EQ((std::vector<std::string>{"began 3 240,360", "cancelled 3 240,360"}), handler.m_events);
    EXPECT_EQ((std::vector<std::string>{"launch", "background", "foreground"}), RecordingApplication::s_last->m_calls);
}

TEST_F(HostEntriesTest, BackAndMenuKeysGoToTheKeypadAndOtherKeysToTheHost)
{
    launch();
    RecordingKeys keys;
    engine::KeypadDispatcher::instance().addDelegate(&keys);
    EXPECT_TRUE(keyDown(HostEntries::kKeyBack));
    EXPECT_TRUE(keyDown(HostEntries::kKeyMenu));
    // False tells the host that the key was not taken and is its own to handle; the delegate hears
    // nothing of it.
    EXPECT_FALSE(keyDown(24));
    EXPECT_EQ((std::vector<std::string>{"back", "menu"}), keys.m_keys);
    engine::KeypadDispatcher::instance().removeDelegate(&keys);
}

TEST_F(HostEntriesTest, TheTextDialogShowsOnTheHostAndAnswersInALaterFrame)
{
    launch();
    DialogAnswer answer;
    ASSERT_TRUE(engine::TextInputDialog::show("昵称", "old name", 6, 0, 1, 30, &recordAnswer, &answer));
    EXPECT_EQ(1, staticInt("shown"));
    EXPECT_EQ("昵称", staticString("title"));
    EXPECT_EQ("old name", staticString("text"));
    JavaLocalRef<jintArray> numbers(m_env, static_cast<jintArray>(m_env->GetStaticObjectField(
                                               m_textInput.get(), m_env->GetStaticFieldID(m_textInput.get(), "numbers", "[I"))));
    // Sized to four beforehand, because the region copy writes straight into the storage and does
    // not grow the vector. The numbers arrive in the order they were given to show().
    std::vector<jint> values(4);
    m_env->GetIntArrayRegion(numbers.get(), 0, 4, values.data());
    EXPECT_EQ((std::vector<jint>{6, 0, 1, 30}), values);

    answerDialog("新名字");
    // The Java side has answered, but the callback waits in the queue until a frame runs, so the
    // game is called from its own frame and not from inside the host's call.
    EXPECT_EQ(0, answer.calls);
    m_clock.advanceSeconds(1.0 / 30.0);
    render();
    EXPECT_EQ(1, answer.calls);
    EXPECT_EQ("新名字", answer.text);
    EXPECT_EQ(&answer, answer.context);
    EXPECT_FALSE(engine::TextInputDialog::isWaiting());

    // An empty answer is the empty text; an answer nobody waits for is only logged.
    ASSERT_TRUE(engine::TextInputDialog::show("", "", 0, 0, 0, -1, &recordAnswer, &answer));
    answerDialog(nullptr);
    render();
    // The same record is used for both dialogs, so the count goes on from 1 to 2. Java's null must
    // arrive as empty text, since the callback copies it without a check.
    EXPECT_EQ(2, answer.calls);
    EXPECT_EQ("", answer.text);
    m_log.clear();
    answerDialog("late");
    render();
    EXPECT_EQ(2, answer.calls);
    EXPECT_FALSE(m_log.empty());
}

TEST_F(HostEntriesTest, ACancelledDialogCompletesNothing)
{
    launch();
    DialogAnswer first;
    DialogAnswer second;
    ASSERT_TRUE(engine::TextInputDialog::show("a", "", 6, 1, 0, 3, &recordAnswer, &first));
    // A dialog is cancelled by its context. The second one belongs to no open dialog, so the first
    // goes on waiting until its own context is given.
    engine::TextInputDialog::cancel(&second);
    EXPECT_TRUE(engine::TextInputDialog::isWaiting());
    engine::TextInputDialog::cancel(&first);
    EXPECT_FALSE(engine::TextInputDialog::isWaiting());
    // The host's dialog may still answer after the cancel. With nobody waiting the text goes
    // nowhere, and neither record is touched even once a frame has run.
    answerDialog("typed");
    render();
    EXPECT_EQ(0, first.calls);
    EXPECT_EQ(0, second.calls);
}

} // namespace
