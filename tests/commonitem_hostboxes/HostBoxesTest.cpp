#include "support/JavaVm.h"
#include "support/RecordingActivity.h"
#include "support/ScreenFixture.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/Login/PreLoginSplash.h"

#include "engine/io/KeyValueStorage.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/jni/JavaBridge.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <string>
#include <vector>

using engine::JavaBridge;
using engine::JavaLocalRef;

namespace {

class HostBoxesTest : public testsupport::ScreenFixture {
protected:
    void SetUp() override
    {
        testsupport::javaVm(HOSTBOXES_JAR, &m_env);
        ASSERT_NO_FATAL_FAILURE(testsupport::RecordingActivity::start(m_env));
    }

    std::vector<std::string> hostCalls() { return testsupport::RecordingActivity::takeCalls(m_env); }
    // The host reports a finished download through its event class; the game takes it in the
    // next frame, and the frame after the maker-logo splash runs.
    void downloadEnds(const std::string& path, int type)
    {
        JavaLocalRef<jclass> events(m_env, m_env->FindClass("com/mq/zirq/event/MainEventHandler"));
        JavaLocalRef<jbyteArray> bytes = JavaBridge::newByteArray(m_env, path);
        m_env->CallStaticVoidMethod(events.get(), m_env->GetStaticMethodID(events.get(), "nativeDownloadEndEvent", "([BI)V"),
                                    bytes.get(), type);
        ASSERT_FALSE(JavaBridge::clearPendingException(m_env));
        m_engine.stepFrames(2);
    }
    // A maker-logo splash runs that was not seen before (each one seen is marked).
    static bool splashRestarted()
    {
        constexpr int kSeen = 7;
        engine::Scene* running = engine::Director::instance().getRunningScene();
        auto* splash = running ? dynamic_cast<PreLoginSplash*>(running->getFirstChild()) : nullptr;
        if (!splash || splash->getTag() == kSeen) return false;
        splash->setTag(kSeen);
        return true;
    }
    DataInfoFile* dataInfo() { return GameDataManager::shareManager()->getDataInfo(); }

    JNIEnv* m_env = nullptr;
};

TEST_F(HostBoxesTest, TheReloginBoxOpensTheChannelLoginBeforeItCloses)
{
    for (int type : std::vector<int>{WindowsTips::kTypeNone, WindowsTips::kTypeChannelLogin, 0, 1, 3, 7}) {
        SCOPED_TRACE(type);
        WindowsTips* box = WindowsTipsNodeLoader::load();
        box->setType(type);
        show(box);
        tap(box->getSureButton());
        EXPECT_EQ(0, ScenesManager::shareManage()->getSubLayerCount());
        const std::vector<std::string> expected =
            type == WindowsTips::kTypeChannelLogin ? std::vector<std::string>{"showLoginView"} : std::vector<std::string>{};
        EXPECT_EQ(expected, hostCalls());
    }
}

TEST_F(HostBoxesTest, ConfirmingAResourcePackHandsItsStoredAddressToTheHost)
{
    dataInfo()->initResProperty();
    dataInfo()->updateResInfoItem("level_res_download_url", "http://cdn.example.test/image.zip");
    struct Case {
        YesNoBox::YesNoBoxEnum code;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {YesNoBox::kLevelPackDownload, "showDownloadView|http://cdn.example.test/image.zip|image.zip|3"},
        {YesNoBox::kSoundPackDownload, "showDownloadView||sound.zip|4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        YesNoBox* box = YesNoBoxNodeLoader::load();
        box->setRequestCmd(c.code);
        show(box);
        tap(member<engine::ControlButton>(box, "m_Confirm"));
        EXPECT_EQ(std::vector<std::string>{c.expected}, hostCalls());
        EXPECT_EQ(0, ScenesManager::shareManage()->getSubLayerCount());
    }
    YesNoBox* cancelled = YesNoBoxNodeLoader::load();
    cancelled->setRequestCmd(YesNoBox::kLevelPackDownload);
    show(cancelled);
    tap(member<engine::ControlButton>(cancelled, "m_Cancel"));
    EXPECT_TRUE(hostCalls().empty());
}

TEST_F(HostBoxesTest, AFinishedDownloadSetsItsPacksResourceFlagAndRestartsTheSplash)
{
    dataInfo()->initResProperty();
    dataInfo()->updateResProperty("res_30_level", false);
    dataInfo()->updateResProperty("res_sound", false);
    ScenesManager::shareManage()->showDownloadDialog("http://cdn.example.test/image.zip", "image.zip", 3);
    EXPECT_EQ(std::vector<std::string>{"showDownloadView|http://cdn.example.test/image.zip|image.zip|3"}, hostCalls());

    downloadEnds("/sdcard/apk.zip", 2);
    EXPECT_FALSE(dataInfo()->isFullRes());
    EXPECT_FALSE(dataInfo()->isFullSound());
    EXPECT_TRUE(splashRestarted());
    // An empty path still counts as the end of the download.
    downloadEnds("", 3);
    EXPECT_TRUE(dataInfo()->isFullRes());
    EXPECT_FALSE(dataInfo()->isFullSound());
    EXPECT_TRUE(splashRestarted());
    downloadEnds("/sdcard/sound.zip", 4);
    EXPECT_TRUE(dataInfo()->isFullSound());
    EXPECT_TRUE(engine::KeyValueStorage::instance().getBoolForKey("res_sound"));
    EXPECT_TRUE(splashRestarted());
}

} // namespace
