#include "HeroInfoFixture.h"
#include "ScreenshotCheck.h"

#include "support/GodHeadReplies.h"
#include "support/OffscreenDrawing.h"

#include "Scene/HeroInfo/HeroInfoGodHeadLayer.h"
#include "Scene/UI/CUITableView.h"

#include "GodHeadService.pb.h"

#include <gtest/gtest.h>

namespace {

class HeroInfoScreenshotTest : public HeroInfoFixture {
protected:
    // Draws what is shown into the screenshot of the name and checks it is not blank.
    void shoot(const std::string& name)
    {
        m_engine.stepFrames(2);
        const engine::FramePixels frame = m_drawing.readFrame();
        EXPECT_TRUE(writeScreenshot(frame, name));
        EXPECT_GT(litSamples(frame), 300) << name;
    }

    testsupport::OffscreenDrawing m_drawing;
};

TEST_F(HeroInfoScreenshotTest, TheViewerDrawsOnBothPagesFilledByItsReplies)
{
    if (!m_drawing.isReady()) GTEST_SKIP() << "no off-screen context";
    GodHeadResponse roles = godheadtest::godHeadReply(GodHeadEnum_GodHeadRequestType_RoleGodheadList);
    for (const char* id : {"h0", "h1", "h2", "h3", "h4"}) {
        RoleGodheadBuf* hero = godheadtest::addHero(roles, id);
        hero->set_heroname(std::string("hero ") + id);
        hero->set_herospirite(kPictureSprite);
        hero->set_layinused(3);
        hero->set_godpower(1200);
    }
    replyWith(RequestEnum_Command_GodHead, roles);
    HeroResponse list = foreignList(5);
    // The stand-in art has no head pictures: the heads take the default one.
    for (BattleForceBuf& hero : *list.mutable_battleforcebuf()) {
        hero.set_headspriteid(0);
        hero.set_highlightspriteid(0);
    }
    HeroInfoScene* viewer = openOn(list);
    ASSERT_NE(nullptr, viewer);
    // The second head touched, as a finger would: the detail page follows.
    viewer->tableCellTouched(viewer->getHeadTable(), viewer->getHeadTable()->cellAtIndex(1));
    shoot("HeroInfoScene");

    viewer->onGodHeadButton(nullptr, 0);
    ASSERT_TRUE(stepUntil([] { return HeroInfoSceneManager::shareManager()->getGodHeadLayer() != nullptr; }));
    shoot("HeroInfoGodHeadLayer");
}

} // namespace
