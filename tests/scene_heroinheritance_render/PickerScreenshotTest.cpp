/*
 * Draws the hero picker and the confirm pop-up off screen and saves a screenshot of both. More
 * than 300 lit samples are required, which catches a blank screen but compares nothing with a
 * reference picture. The replies are decoded first because the views show what the shared game
 * data holds.
 */
#include "ScreenshotCheck.h"

#include "support/GameReplies.h"
#include "support/InheritanceReplies.h"
#include "support/OffscreenDrawing.h"
#include "support/ScreenFixture.h"

#include "Data/GameDataManager.h"
#include "Data/HeroInheritanceData.h"
#include "Scene/HeroInheritance/HeroInheritManager.h"

#include "engine/render/FramePixels.h"

#include "HeroInheritService.pb.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using inheritancetest::addHeroRow;
using inheritancetest::indexReply;
using inheritancetest::inheritReply;

class PickerScreenshotTest : public testsupport::ScreenFixture {
protected:
    static void decode(const HeroInheritResponse& reply)
    {
        GameDataManager::shareManager()->decodeHeroInheritanceProtoData(testsupport::contentOf(reply));
    }
    testsupport::OffscreenDrawing m_drawing;
};

TEST_F(PickerScreenshotTest, ThePickerAndTheConfirmPopUpDraw)
{
    if (!m_drawing.isReady()) GTEST_SKIP() << "no off-screen context";
    // The pop-up below reads the receiver at index 1 of this reply, so decoding the hero list next
    // must leave these details in place.
    decode(indexReply("g1", "r2"));
    HeroInheritResponse rows = inheritReply(HeroInheritEnum_HeroInheritRequestType_HEROLIST);
    addHeroRow(rows, "g1");
    addHeroRow(rows, "r2");
    addHeroRow(rows, "h3");
    addHeroRow(rows, "h4", HeroInheritEnum_HeroInheritStatus_HAD_ACCEPT);
    decode(rows);
    struct Screen {
        const char* name;
        std::function<void()> show;
    };
    const Screen screens[] = {
        {"HeroListLayer", [] { HeroInheritManager::shareManager()->showHeroList(); }},
        {"InheritanceResult",
         [] {
             HeroInheritManager* manager = HeroInheritManager::shareManager();
             // The inheritance scene is shown first, so the pop-up is drawn over it and not over
             // the picker left by the round before.
             manager->showInheritanceScene();
             manager->showInheritanceResult(GameDataManager::shareManager()->getHeroInheritData()->getInheritanceDetailAtIndex(1));
         }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        screen.show();
        m_engine.stepSeconds(0.8);
        const engine::FramePixels frame = m_drawing.readFrame();
        EXPECT_TRUE(writeScreenshot(frame, screen.name));
        EXPECT_GT(litSamples(frame), 300);
    }
}

} // namespace
