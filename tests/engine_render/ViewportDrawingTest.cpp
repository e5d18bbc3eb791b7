#include "RenderFixture.h"

#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/ColorLayer.h"

namespace rendertest {
namespace {

// A 720 x 1440 frame shows the 480 x 720 design area at 1.5, between bars of 180 pixels at the
// bottom and the top: the viewport (0, 180, 720, 1080).
class ViewportDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_drawing.isReady());
        engine::GLView* view = engine::GLView::create();
        view->setFrameSize(720, 1440);
        view->setDesignResolutionSize(480, 720, engine::ResolutionPolicy::ShowAll);
        engine::Director::instance().setOpenGLView(view);
        m_scene = m_harness.runScene(engine::Scene::create());
    }
    void TearDown() override { engine::Scissor::instance().reset(); }

    testsupport::EngineHarness m_harness;
    testsupport::OffscreenDrawing m_drawing{720, 1440};
    engine::Scene* m_scene = nullptr;
};

TEST_F(ViewportDrawingTest, TheDesignAreaIsScaledIntoTheShowAllViewportAndClipsFollowIt)
{
    m_scene->addChild(engine::ColorLayer::create(kGreen, 480, 720));
    engine::ClippingNode* clip = engine::ClippingNode::create(engine::Size(100, 100));
    m_scene->addChild(clip);
    clip->addChild(engine::ColorLayer::create(kRed, 200, 200));

    m_harness.stepFrame();
    const engine::FramePixels frame = m_drawing.readFrame();
    EXPECT_TRUE(near(kBlack, frame.pixel(360, 170)));
    EXPECT_TRUE(near(kGreen, frame.pixel(360, 190)));
    EXPECT_TRUE(near(kGreen, frame.pixel(360, 1250)));
    EXPECT_TRUE(near(kBlack, frame.pixel(360, 1270)));
    // The clip of 100 x 100 points covers 150 x 150 pixels from the viewport's corner.
    EXPECT_TRUE(near(kRed, frame.pixel(140, 320)));
    EXPECT_TRUE(near(kGreen, frame.pixel(160, 320)));
    EXPECT_TRUE(near(kGreen, frame.pixel(140, 340)));
}

// A frame drawn again only where it changed clears and draws those parts at their place in the
// scaled viewport: it comes out as the frame drawn whole, bars and all, pixel for pixel.
TEST_F(ViewportDrawingTest, AFrameDrawnWhereItChangedMatchesTheFrameDrawnWholeBetweenBars)
{
    // Translucent, so a part drawn where it was not cleared comes out brighter.
    m_scene->addChild(engine::ColorLayer::create(Color4B(0, 0, 255, 128), 480, 720));
    engine::ColorLayer* moving = engine::ColorLayer::create(Color4B(255, 0, 0, 128), 30, 30);
    m_scene->addChild(moving);
    m_drawing.renderer().setSurfaceKeepsFrames(true);
    m_harness.stepFrame();
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        moving->setPosition(40.0f * float(step) + 0.3f, 25.0f * float(step));
        const std::uint64_t drawn = m_drawing.renderer().getFramesDrawn();
        m_harness.stepFrame();
        const std::vector<std::int32_t> inParts = m_drawing.readFrame().toArgbTopDown();
        EXPECT_EQ(m_drawing.renderer().getFramesDrawn(), drawn + 1);
        m_drawing.renderer().setSurfaceKeepsFrames(false);
        m_harness.stepFrame();
        const std::vector<std::int32_t> whole = m_drawing.readFrame().toArgbTopDown();
        m_drawing.renderer().setSurfaceKeepsFrames(true);
        EXPECT_TRUE(inParts == whole);
    }
}

} // namespace
} // namespace rendertest
