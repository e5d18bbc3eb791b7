/*
 * Fills three login screens with data, draws them off-screen and writes a PNG of each, with a
 * rough check that something was drawn. The single test walks one session: announcement board,
 * enter-game layer, then the zone list opened from that layer. Data has to be in place before a
 * screen is shown, so each part fills first, navigates, steps a frame and only then takes its
 * picture.
 */
#include "LoginFixture.h"

#include "support/OffscreenDrawing.h"

#include "Data/AnnounceInfo.h"
#include "Scene/Login/AutoLoginLayer.h"
#include "Scene/Login/LoginAnnounce.h"
#include "Scene/Login/ZoneListLayer.h"

#include "engine/base/Array.h"
#include "engine/render/FramePixels.h"

#include "requestheader.pb.h"

#include <filesystem>
#include <string>

namespace {

// The login screens drawn by the real renderer once filled, each left as a screenshot in the
// build folder for anyone to look at.
class LoginScreenshotsTest : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so nothing tries to draw
        // without a context.
        ASSERT_TRUE(m_drawing.isReady()) << "no off-screen drawing context";
    }

    // Draws a frame, writes it under the name and tells how many of its points are lit.
    int screenshot(const std::string& name)
    {
        m_engine.stepFrame();
        const engine::FramePixels frame = m_drawing.readFrame();
        std::filesystem::create_directories(SCREENSHOT_DIR);
        EXPECT_TRUE(frame.writePng(std::string(SCREENSHOT_DIR) + "/" + name + ".png"));
        // Every fourth point in both directions is sampled: 180 rows of 120 points, 21600 in all.
        // The tests ask for more than 1000, a little under 5% of them.
        int lit = 0;
        for (int y = 0; y < 720; y += 4) {
            for (int x = 0; x < 480; x += 4) {
                const engine::Color4B c = frame.pixel(x, y);
                // The three colour parts are summed before the comparison: (10, 10, 10) gives 30
                // and counts as dark, (11, 10, 10) gives 31 and counts as lit.
                lit += c.r + c.g + c.b > 30 ? 1 : 0;
            }
        }
        return lit;
    }

    testsupport::OffscreenDrawing m_drawing;
};

TEST_F(LoginScreenshotsTest, TheBoardTheEnterGameLayerAndTheZoneListDrawFilled)
{
    AnnounceInfo* announcements = GameDataManager::shareManager()->getAnnounceInfo();
    for (const char* text : {"新服「三区」今日开启，登录即送好礼。", "维护公告：每周二早上六点至八点停服维护。"}) {
        Announce* announce = Announce::create();
        announce->content = text;
        // The board is filled before showLoginScene, which shows the announcement layer checked
        // below.
        announcements->announceList->addObject(announce);
    }
    navigator()->showLoginScene();
    m_engine.stepFrame();
    ASSERT_NE(nullptr, shownOnLoginBackground<LoginAnnounce>());
    EXPECT_GT(screenshot("LoginAnnounce"), 1000);

    loggedIn();
    const std::vector<ZoneEntry> allZones = {{1, "一区", {LoginEnum_ZoneStatusType_HOT}},
                                             {2, "二区", {LoginEnum_ZoneStatusType_RECOMANDED, LoginEnum_ZoneStatusType_NEW}},
                                             {3, "三区", {LoginEnum_ZoneStatusType_NEW}}};
    const std::vector<ZoneEntry> lastZones = {{3, "三区", {LoginEnum_ZoneStatusType_NEW}},
                                              {1, "一区", {LoginEnum_ZoneStatusType_HOT}}};
    ASSERT_NO_FATAL_FAILURE(haveZones(allZones, lastZones));
    navigator()->showAutoLoginLayer();
    m_engine.stepFrame();
    ASSERT_NE(nullptr, shownOnLoginBackground<AutoLoginLayer>());
    EXPECT_GT(screenshot("AutoLoginLayer"), 1000);

    // Tapping the zone sprite sends a login request, and the zone list opens after its answer, so
    // the reply with the zones is scripted first.
    replyWith(RequestEnum_Command_Login, loginReply(LoginEnum_LoginResulttType_SUCCESS, allZones, lastZones));
    tap(member<engine::Sprite>(shownOnLoginBackground<AutoLoginLayer>(), "m_ZoneSprite"));
    ASSERT_TRUE(stepUntilAnswered());
    m_engine.stepFrame();
    ASSERT_NE(nullptr, topPopup<ZoneListLayer>());
    EXPECT_GT(screenshot("ZoneListLayer"), 1000);
}

} // namespace
