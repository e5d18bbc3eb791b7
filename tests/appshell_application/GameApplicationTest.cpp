#include "support/FakeClock.h"
#include "support/JavaVm.h"
#include "support/PackageRoot.h"
#include "support/RecordingActivity.h"
#include "support/TempDir.h"

#include "AppShell/GameApplication.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/UserData.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpDataBuffer.h"
#include "Scene/Login/ChannelLogo.h"
#include "Scene/Login/PreLoginSplash.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Application.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/NotificationCenter.h"
#include "engine/jni/HostEntries.h"
#include "engine/jni/JavaBridge.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"

#include "requestheader.pb.h"
#include "response.pb.h"
#include "responseheader.pb.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <algorithm>
#include <string>
#include <vector>

using engine::HostEntries;

namespace {

// Counts the notifications it observes.
class Observer : public engine::Ref {
public:
    // The argument is unused but belongs to the signature that objectSelector is given.
    void seen(engine::Ref*) { ++count; }
    int count = 0;
};

// The host's process: the recording activity, the package and a writable folder, a clock the
// test moves. The application is started as the host starts it, through the factory installed
// when the library loaded.
class GameApplicationTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so the writable folder and the clock are new
    // as well. The macro ends SetUp at once if the activity could not be started.
    void SetUp() override
    {
        testsupport::javaVm(APPLICATION_JAR, &m_env);
        ASSERT_NO_FATAL_FAILURE(testsupport::RecordingActivity::start(m_env));
        HostEntries::setFolders(testsupport::packageRoot(), m_writable.path());
    }

    std::vector<std::string> hostCalls() { return testsupport::RecordingActivity::takeCalls(m_env); }
    std::vector<std::string> viewportCalls()
    {
        // Keeps the calls that begin with the viewport's name. The others are taken from the
        // record too, so a test can't ask for them afterwards.
        std::vector<std::string> found;
        for (const std::string& call : hostCalls()) {
            if (call.rfind("fixSceenSpace", 0) == 0) found.push_back(call);
        }
        return found;
    }
    static engine::Node* firstScreen()
    {
        engine::Scene* running = engine::Director::instance().getRunningScene();
        // Null while no scene runs, so a comparison or dynamic_cast on the result fails cleanly
        // instead of crashing.
        return running ? running->getFirstChild() : nullptr;
    }
    void stepSeconds(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame, so a product just under 63 still gives 63. A
        // step is 33333 microseconds, a little under a thirtieth of a second, so 2.1 seconds come
        // to 63 frames and about 2.09998 seconds.
        for (int frame = 0; frame < static_cast<int>(seconds * 30 + 0.5); ++frame) {
            m_clock.advanceMicroseconds(1000000 / 30);
            HostEntries::frame();
        }
    }

    JNIEnv* m_env = nullptr;
    testsupport::TempDir m_writable;
    testsupport::FakeClock m_clock;
};

TEST_F(GameApplicationTest, TheFirstInitialisationLaunchesOnceAndALaterOneOnlyRestoresTheSurface)
{
    // Holds only if nothing earlier in the process has created an application; the launch under
    // test must be the first.
    ASSERT_EQ(nullptr, engine::Application::sharedApplication());
    HostEntries::rendererInit(1080, 1920);
    engine::Application* application = engine::Application::sharedApplication();
    ASSERT_NE(nullptr, application);
    EXPECT_TRUE(application->isLaunched());
    // 2.25 times the design area, centred between bars of 150 pixels.
    EXPECT_EQ(std::vector<std::string>{"fixSceenSpace|0|150|1080|1620"}, viewportCalls());
    const engine::Size design = engine::GLView::sharedOpenGLView()->getDesignResolutionSize();
    EXPECT_EQ(480.0f, design.width);
    EXPECT_EQ(720.0f, design.height);
    EXPECT_DOUBLE_EQ(1.0 / 30.0, HostEntries::animationInterval());
    // The screen is looked at after one frame has run, here and after the second initialisation
    // below.
    HostEntries::frame();
    engine::Node* logo = firstScreen();
    EXPECT_NE(nullptr, dynamic_cast<VantorLogo*>(logo));

    // Registered after the first initialisation, so the single notification counted below can come
    // only from the second.
    Observer observer;
    engine::NotificationCenter::instance().addObserver(&observer, engine::objectSelector(&Observer::seen),
                                                       "event_come_to_foreground");
    HostEntries::rendererInit(1080, 1920);
    EXPECT_EQ(application, engine::Application::sharedApplication());
    EXPECT_EQ(1, observer.count);
    // The first check took the earlier viewport call off the record, so an empty list means the
    // second initialisation sent none.
    EXPECT_EQ(std::vector<std::string>{}, viewportCalls());
    HostEntries::frame();
    // The same node and not merely the same type: the running screen was kept, not built again.
    EXPECT_EQ(logo, firstScreen());
    // The observer lives on this test's stack while the centre outlives it, so it has to be
    // removed before the test returns.
    engine::NotificationCenter::instance().removeObserver(&observer, "event_come_to_foreground");

    // Two seconds on, the maker-logo splash follows the channel's logo.
    stepSeconds(2.1);
    EXPECT_NE(nullptr, dynamic_cast<PreLoginSplash*>(firstScreen()));
}

TEST_F(GameApplicationTest, AFractionalViewportReachesTheHostTruncated)
{
    // 1081 / 480 scales the design height to 1621.5, leaving bars of 150.75.
    HostEntries::rendererInit(1081, 1923);
    // The bar of 150.75 arrives as 150 and the height of 1621.5 as 1621; rounding to nearest would
    // have given 151 and 1622.
    EXPECT_EQ(std::vector<std::string>{"fixSceenSpace|0|150|1081|1621"}, viewportCalls());
}

TEST_F(GameApplicationTest, TheBackgroundPausesOnlyPlayingMusicAndTheForegroundResumesOnlyThat)
{
    UserData::saveSettingState(1.0, 1.0);
    // Exactly the design area of 480 by 720, so scale and bars play no part here.
    HostEntries::rendererInit(480, 720);
    MusicUtil* music = MusicUtil::shareManager();
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    music->initVolumes();
    music->playLoginBackgroundMusic();
    // Without music playing at this point, the check after the pause would pass without proving
    // anything.
    ASSERT_TRUE(music->isBackgroundMusicPlaying());
    // Noted before the pause, to show that coming back continues the same file and doesn't just
    // start some music.
    const std::string tune = audio.getBackgroundMusicFile();

    HostEntries::pause();
    EXPECT_FALSE(music->isBackgroundMusicPlaying());
    HostEntries::resume();
    EXPECT_TRUE(music->isBackgroundMusicPlaying());
    EXPECT_EQ(tune, audio.getBackgroundMusicFile());

    // A second cycle with the music stopped resumes nothing.
    music->stopBackgroundMusic();
    HostEntries::pause();
    HostEntries::resume();
    EXPECT_FALSE(music->isBackgroundMusicPlaying());

    // Music switched off: nothing starts on coming back either.
    music->setBackgroundVolume(0.0);
    HostEntries::pause();
    HostEntries::resume();
    EXPECT_FALSE(music->isBackgroundMusicPlaying());
}

TEST_F(GameApplicationTest, TheObjectOwnsTheReplyCacheAndHandsTheHostEventsToTheNavigator)
{
    // Built directly, with no renderer started, so nothing is launched and no scene runs; the last
    // part can then delete it by hand.
    auto* application = new GameApplication();
    ResponseHeader header;
    header.set_command(static_cast<RequestEnum_Command>(30));
    header.set_status_code("200");
    header.set_token("t");
    ResponseHeader_ClientCache* cache = header.mutable_clientcache();
    cache->set_needcache(true);
    cache->set_currentcommand(static_cast<RequestEnum_Command>(30));
    cache->set_flushtype(ResponseHeader_ClientCache_FlushType_NO_NEED);
    cache->set_cachekey("key");
    // The 5 is the length of "reply". The count of 1 shows that this header qualifies for keeping
    // while the object lives, which gives the last check its meaning.
    HttpDataBuffer::bufferResponse(header, "reply", 5);
    EXPECT_EQ(1u, HttpDataBuffer::storedCount());

    // With no scene running the events store what they carry and go no further.
    jclass events = m_env->FindClass("com/mq/zirq/event/MainEventHandler");
    ASSERT_NE(nullptr, events);
    // The text crosses as byte arrays, and the account mixes Chinese characters with digits to
    // show that multi-byte text arrives unchanged.
    auto bytes = [this](const char* text) { return engine::JavaBridge::newByteArray(m_env, text); };
    engine::JavaLocalRef<jbyteArray> account = bytes("玩家01"), openId = bytes("oid-7"), sessionId = bytes("sid-9"),
                                     userId = bytes("10086");
    // The signature has to match the Java declaration exactly: three byte arrays and no result.
    // The next call takes one byte array and an int.
    m_env->CallStaticVoidMethod(events, m_env->GetStaticMethodID(events, "nativeLogin", "([B[B[B)V"), account.get(),
                                openId.get(), sessionId.get());
    m_env->CallStaticVoidMethod(events, m_env->GetStaticMethodID(events, "nativePaySuccess", "([BI)V"), userId.get(), 600);
    // Runs the work queued for the main thread, so the checks below see the state after both
    // events. The reply stored earlier is gone by then.
    engine::MainThreadQueue::instance().runPending();
    const UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    EXPECT_EQ("玩家01", player->channelAccount);
    EXPECT_EQ("oid-7", player->channelOid);
    EXPECT_EQ("sid-9", player->channelSid);
    EXPECT_EQ(0u, HttpDataBuffer::storedCount());
    EXPECT_EQ(nullptr, engine::Director::instance().getRunningScene());
    // FindClass returned a local reference as a plain jclass, so it is released by hand, unlike
    // the arrays held in JavaLocalRef.
    m_env->DeleteLocalRef(events);

    // Gone with the object: a reply asked to be kept is not.
    delete application;
    // The same header and reply were kept above, so a count of 0 now comes from the object being
    // gone and not from the reply itself.
    HttpDataBuffer::bufferResponse(header, "reply", 5);
    EXPECT_EQ(0u, HttpDataBuffer::storedCount());
}

} // namespace
