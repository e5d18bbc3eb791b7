/*
 * Captures the team dungeon list, the list of teams and the team room, each filled from prepared
 * replies. The test follows the player's path from dungeon list to room, and every reply is
 * registered before the screen that asks for it opens. Each picture is saved as a PNG and must
 * contain more than a minimum of lit points.
 */
#include "CopyTeamFixture.h"

#include "Data/CopyDataManager.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/Copy/CopyTeamList.h"
#include "Scene/Copy/CopyTeamMainScene.h"
#include "Scene/Copy/CopyTeamScene.h"

#include "support/CopyReplies.h"
#include "support/GameReplies.h"
#include "support/OffscreenDrawing.h"

#include "engine/render/FramePixels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using copytest::copyData;

class TeamScreensScreenshotTest : public copytest::CopyTeamFixture {
protected:
    // The frame drawn now, written under the build folder; the share of lit sample points.
    int shoot(const std::string& name)
    {
        m_engine.stepFrames(2);
        const engine::FramePixels frame = m_drawing.readFrame();
        std::filesystem::create_directories(SCREENSHOT_DIR);
        const std::string path = std::string(SCREENSHOT_DIR) + "/" + name + ".png";
        EXPECT_TRUE(frame.writePng(path));
        int lit = 0;
        // Sampling every eighth point gives 90 rows of 60, so the result is a count out of 5400,
        // not a percentage. The threshold of 300 used below is a little under 6 percent of them.
        for (int y = 0; y < 720; y += 8) {
            for (int x = 0; x < 480; x += 8) {
                const auto pixel = frame.pixel(x, y);
                lit += pixel.r + pixel.g + pixel.b > 30 ? 1 : 0;
            }
        }
        return lit;
    }

    testsupport::OffscreenDrawing m_drawing;
};

TEST_F(TeamScreensScreenshotTest, TheListTheTeamsAndTheRoomDrawFilledByTheirReplies)
{
    // The skip leaves the test body at once, so machines without a context report a skip instead
    // of a failure.
    if (!m_drawing.isReady()) GTEST_SKIP() << "no off-screen context";
    MapResponse list = copytest::mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_LIST);
    copytest::addTeamDungeon(list, "d0", 2);
    copytest::addTeamDungeon(list, "d1", 1);
    answer(MapEnum_MapRequestType_ARMYCOPY_MAP_LIST, list);
    openAsTheCardDoes();
    ASSERT_NE(nullptr, waitForContent<CopyTeamMainScene>());
    EXPECT_GT(shoot("CopyTeamMainScene"), 300);

    ASSERT_NE(nullptr, showTeams(3));
    EXPECT_GT(shoot("CopyTeamList"), 300);

    // The team is decoded directly, as if it had just been built, so the room has its three
    // members when it opens.
    ASSERT_TRUE(copyData().decodeGetCopyMapTeamBuild(testsupport::contentOf(
        copytest::teamReply(MapEnum_MapRequestType_ARMYCOPY_BUILD, "t1", "d1", {"me", "u2", "u3"}))));
    // A refresh is answered with the same team "t1", dungeon and members, so the room looks the
    // same whether it is drawn before or after that reply.
    answer(MapEnum_MapRequestType_ARMYCOPY_REFRESH_ARMY,
           copytest::teamReply(MapEnum_MapRequestType_ARMYCOPY_REFRESH_ARMY, "t1", "d1", {"me", "u2", "u3"}));
    CopySceneManager::shareManager()->showCopyTeamScene();
    ASSERT_NE(nullptr, waitForContent<CopyTeamScene>());
    EXPECT_GT(shoot("CopyTeamScene"), 300);
}

} // namespace
