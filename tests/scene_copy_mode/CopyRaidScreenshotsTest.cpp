/*
 * Fills the world map, raid setup, raid progress and elite raid screens with data, draws each off
 * screen and saves a PNG, requiring at least one lit sample point. A single test walks through all
 * four, so the shared copy data carries over from one stage to the next. In each stage the data is
 * decoded or set first, then the screen is shown, awaited and captured.
 */
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Scene/Copy/CopyFirstMap.h"
#include "Scene/Copy/CopyMode.h"
#include "Scene/Copy/CopyModeForElite.h"
#include "Scene/Copy/CopyModeResult.h"
#include "Scene/Copy/CopySceneManager.h"

#include "support/CopyReplies.h"
#include "support/GameReplies.h"
#include "support/JavaVm.h"
#include "support/OffscreenDrawing.h"
#include "support/RecordingActivity.h"
#include "support/ScreenFixture.h"

#include "engine/render/FramePixels.h"

#include "MapService.pb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using copytest::copyData;
using testsupport::contentOf;

// The world map, auto-raid and elite raid screens drawn by the real renderer once filled, each
// left as a screenshot in the build folder for anyone to look at.
class CopyRaidScreenshotsTest : public testsupport::ScreenFixture {
protected:
    void SetUp() override
    {
        testsupport::javaVm(SCENE_COPY_MODE_JAR, &m_env);
        ASSERT_NO_FATAL_FAILURE(testsupport::RecordingActivity::start(m_env));
        // A missing drawing context is a failure here, not a skip.
        ASSERT_TRUE(m_drawing.isReady()) << "no off-screen drawing context";
    }

    // Draws a frame, writes it under the name and tells how many of its points are lit.
    int screenshot(const std::string& name)
    {
        // One more frame is stepped so that the pixels read back include whatever the test changed
        // since the last one.
        m_engine.stepFrame();
        const engine::FramePixels frame = m_drawing.readFrame();
        // Creating the directories is harmless when they already exist, so each capture can do it.
        std::filesystem::create_directories(SCREENSHOT_DIR);
        EXPECT_TRUE(frame.writePng(std::string(SCREENSHOT_DIR) + "/" + name + ".png"));
        int lit = 0;
        for (int y = 0; y < 720; y += 4) {
            for (int x = 0; x < 480; x += 4) {
                const engine::Color4B c = frame.pixel(x, y);
                // Every fourth point in both directions is sampled, 180 rows of 120, at most
                // 21600. A point is lit when its channels sum to more than 30, so a near-black
                // (10, 10, 10) still counts as dark.
                lit += c.r + c.g + c.b > 30 ? 1 : 0;
            }
        }
        return lit;
    }

    template <class T>
    bool showsContent()
    {
        // Waits only until content of the type exists; the frame stepped in screenshot() then
        // draws it.
        return stepUntil([] { return mainSceneContent<T>() != nullptr; });
    }

    JNIEnv* m_env = nullptr;
    testsupport::OffscreenDrawing m_drawing;
};

TEST_F(CopyRaidScreenshotsTest, TheWorldMapTheSetupTheProgressAndTheEliteRaidDrawFilled)
{
    MapResponse passes = copytest::mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_LIST);
    for (int i = 0; i < 6; ++i) {
        MapNodeBuf* pass = passes.add_mapnodebuf();
        pass->set_mapid("map" + std::to_string(i));
        pass->set_nodeid("pass" + std::to_string(i));
        // Passes 0 to 3 are open and 4 and 5 are closed, so the picture contains both states.
        pass->set_isopen(i < 4);
    }
    ASSERT_TRUE(copyData().decodeGetCopyMapNormalList(contentOf(passes)));
    CopySceneManager::shareManager()->showCopyFirstMap();
    ASSERT_TRUE(showsContent<CopyFirstMap>());
    EXPECT_GT(screenshot("world_map_page_1"), 0);

    GameDataManager::shareManager()->getPlayerInfo()->power = 47;
    copyData().setNeedPower(5);
    CopySceneManager::shareManager()->showCopyModeScene();
    ASSERT_TRUE(showsContent<CopyMode>());
    // The handler is called directly instead of through a tap. With stamina 47 and cost 5 it
    // selects 9 raids, which fills the labels before the capture.
    mainSceneContent<CopyMode>()->onMaxButton(nullptr, 0);
    EXPECT_GT(screenshot("raid_setup"), 0);

    GameDataManager::shareManager()->getPlayerInfo()->vipLevel = 1;
    // The reply goes straight into the data manager without a request, and must be decoded before
    // the progress screen opens so that there are results to draw.
    ASSERT_TRUE(copyData().decodeGetCopyMapOnHook(
        contentOf(copytest::raidResultReply(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, 3, 5))));
    CopySceneManager::shareManager()->showCopyModeResultScene();
    ASSERT_TRUE(showsContent<CopyModeResult>());
    EXPECT_GT(screenshot("raid_progress_results"), 0);

    MapResponse elite = copytest::mapReply(MapEnum_MapRequestType_ELITECOPY_MAP_INDEX);
    elite.mutable_request()->set_mapnodeid("A");
    // Only "e2" gets false as its last argument, so the list mixes both kinds of checkpoint.
    for (int i = 0; i < 4; ++i) copytest::addCheckPoint(elite, "e" + std::to_string(i), true, i != 2);
    ASSERT_TRUE(copyData().decodeGetCopyMapEliteIndex(contentOf(elite)));
    // The data manager still holds the harvest reply decoded for the progress screen. Decoding a
    // NO_HOOK reply afterwards tells it that no raid is running before the elite screen is loaded.
    ASSERT_TRUE(copyData().decodeGetCopyMapOnHook(
        contentOf(copytest::mapReply(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, MapEnum_MapResultType_NO_HOOK))));
    CopyModeForElite* raid = CopyModeForEliteLoader::load();
    ASSERT_NE(nullptr, raid);
    // The id matches the node id put into the elite reply above, and is set before the screen is
    // shown.
    raid->setNodeMapId("A");
    CopySceneManager::shareManager()->showCopyModeScene(raid);
    ASSERT_TRUE(showsContent<CopyModeForElite>());
    EXPECT_GT(screenshot("elite_raid_checkpoints"), 0);
}

} // namespace
