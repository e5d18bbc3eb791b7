/*
 * Draws the stunt screens into an off-screen buffer, saves a picture of each and checks that
 * enough of it is lit.
 */
#include "ScreenshotCheck.h"
#include "scene_stunt/StuntFixture.h"

#include "support/OffscreenDrawing.h"

#include "Scene/Stunt/StuntScene.h"
#include "Scene/Stunt/StuntSubScene.h"

#include <gtest/gtest.h>

namespace {

class StuntScreensScreenshotTest : public StuntFixture {
protected:
    testsupport::OffscreenDrawing m_drawing;

    void expectDrawn(const char* name)
    {
        // Half a second lets the new screen appear before its frame is read.
        m_engine.stepSeconds(0.5);
        const engine::FramePixels frame = m_drawing.readFrame();
        EXPECT_TRUE(writeScreenshot(frame, name));
        // Guards against an empty frame only; the picture is not compared with another.
        EXPECT_GT(litSamples(frame), 300);
    }
};

TEST_F(StuntScreensScreenshotTest, TheDetailOfAComprehendedSchoolAnActiveOneAndTheSchoolScreenDraw)
{
    // Without a graphics context the test is skipped, not failed.
    if (!m_drawing.isReady()) GTEST_SKIP() << "no off-screen context";
    SkillResponse index = stunttest::skillReply();
    // "wu" at level 4 needs 50 for its next step, so 45 draws the red cost.
    index.set_spirit(45);
    stunttest::addTenStepSchool(index, "fan", SkillEnum_SkillStatusBuf_COMPREHENDED, 10);
    stunttest::addTenStepSchool(index, "wu", SkillEnum_SkillStatusBuf_ACTIVATE, 4);
    stunttest::addTenStepSchool(index, "zong", SkillEnum_SkillStatusBuf_ACTIVATE, 0);

    ASSERT_NE(nullptr, openWith<StuntSubScene>(index, [] { ScenesManager::shareManage()->showStuntSubScene(0); }));
    expectDrawn("StuntSubScene_Comprehended");
    ScenesManager::shareManage()->showStuntSubScene(1);
    expectDrawn("StuntSubScene_Activating");
    ScenesManager::shareManage()->showStuntScene();
    expectDrawn("StuntScene");
}

} // namespace
