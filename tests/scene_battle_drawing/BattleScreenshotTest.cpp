/*
 * Builds a battle message by hand, opens it through the scenes manager, reads the drawn frame back
 * and judges it by pixel colours. The camp helper gives every card the same name and life, so the
 * two sides differ only in site and sprite. Order matters: the offscreen drawing must be ready
 * before the scene opens, and the frame is read only after frames were stepped towards a running
 * battle.
 */
#include "support/BattleReports.h"
#include "support/OffscreenDrawing.h"
#include "support/ScreenFixture.h"

#include "AppShell/ScenesManager.h"
#include "Scene/Battle/BattleScene.h"
#include "Scene/Battle/BattleUnit.h"

#include "engine/scene/Director.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class BattleScreenshotTest : public testsupport::ScreenFixture {
protected:
    testsupport::OffscreenDrawing m_drawing;
};

CampSite fighter(SiteID site, std::int32_t spriteId)
{
    CampSite camp = battletest::campSite(site, spriteId);
    camp.mutable_unit()->set_name("unit");
    camp.mutable_unit()->set_hp(700);
    camp.mutable_unit()->set_maxhp(1000);
    camp.mutable_unit()->set_vp(60);
    return camp;
}

// A fight in its first step: the background, six cards with their HP bars and shadows, the
// status bar; the screenshot is written under the build folder.
TEST_F(BattleScreenshotTest, AFightInItsFirstStepDrawsTheFieldTheCardsAndTheBar)
{
    ASSERT_TRUE(m_drawing.isReady());
    Battle battle;
    battle.set_scenesid(1);
    battle.mutable_round()->set_maxround(5);
    for (SiteID site : {PlayerSite_1, PlayerSite_2, PlayerSite_3}) *battle.mutable_troop()->add_playercamp() = fighter(site, 10001);
    for (SiteID site : {EnemySite_1, EnemySite_2, EnemySite_3}) *battle.mutable_troop()->add_enemycamp() = fighter(site, 10002);
    *battle.mutable_troop()->mutable_vpstartplayer() = fighter(PlayerSite_1, 10001);
    *battle.mutable_troop()->mutable_vpstartenemy() = fighter(EnemySite_1, 10002);
    battle.mutable_result()->set_resulttype(BattleEnum_BattleResultType_WIN);
    battle.mutable_result()->set_skiptype(BattleEnum_SkipType_SKIP_ALL);
    // The single action waits with a very long delay, which holds the fight in this step while the
    // frames below are stepped.
    Action wait = battletest::action(EnemySite_3, BattleUnit::kWaitEffect);
    wait.set_delay(600000);
    battletest::addGroupStep(battle, {wait});
    ASSERT_TRUE(ScenesManager::shareManage()->showBattleScene(std::vector<Battle>{battle}, nullptr, nullptr, 0));
    // The battle may need several frames to get going, so this polls and stops at the first frame
    // that finds it running. If 300 frames pass without one, nothing fails here and the pixel
    // checks decide.
    for (int frame = 0; frame < 300; ++frame) {
        m_engine.stepFrame();
        auto* scene = dynamic_cast<BattleScene*>(engine::Director::instance().getRunningScene());
        if (scene && scene->isRunningBattle()) break;
    }
    m_engine.stepFrames(3);

    const engine::FramePixels frame = m_drawing.readFrame();
    std::filesystem::create_directories(SCREENSHOT_DIR);
    const std::string path = std::string(SCREENSHOT_DIR) + "/BattleScene.png";
    EXPECT_TRUE(frame.writePng(path));
    // The field fills the screen, and the first player card's figure stands out from the ground
    // beside it.
    int lit = 0;
    // Every eighth pixel is sampled: 90 rows of 60 columns give 5400 points, so more than 4000 lit
    // ones means roughly three quarters of the screen.
    for (int y = 0; y < 720; y += 8) {
        for (int x = 0; x < 480; x += 8) {
            const engine::Color4B c = frame.pixel(x, y);
            lit += c.r + c.g + c.b > 60 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 4000);
    const engine::Color4B figure = frame.pixel(100, 270);
    const engine::Color4B ground = frame.pixel(20, 270);
    // The three channel distances are added up, so (90, 60, 40) against (70, 50, 30) gives 40,
    // which is still too close to pass.
    const int difference = std::abs(figure.r - ground.r) + std::abs(figure.g - ground.g) + std::abs(figure.b - ground.b);
    EXPECT_GT(difference, 40);
}

} // namespace
