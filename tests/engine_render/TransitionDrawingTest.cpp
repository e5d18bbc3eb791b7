#include "RenderFixture.h"

#include "engine/actions/Liquid.h"
#include "engine/scene/Director.h"
#include "engine/ui/ColorLayer.h"

#include <cmath>
#include <filesystem>

namespace rendertest {
namespace {

// An old scene of red and a new one of blue, each filling the window.
class TransitionDrawingTest : public RenderFixture {
protected:
    engine::Scene* filledScene(const Color4B& color)
    {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::ColorLayer::create(color, 480, 720));
        return scene;
    }
    // Steps to `frames` frames after the switch (1/30 s each) and keeps the screenshot.
    engine::FramePixels frameAfter(int frames, const std::string& name)
    {
        m_harness.stepFrames(frames);
        const engine::FramePixels frame = m_drawing.readFrame();
        std::filesystem::create_directories(SCREENSHOT_DIR);
        EXPECT_TRUE(frame.writePng(std::string(SCREENSHOT_DIR) + "/" + name + ".png"));
        return frame;
    }
};

TEST_F(TransitionDrawingTest, AFadeTakesTheOldSceneToBlackAndBringsTheNewOneOutOfIt)
{
    scene()->addChild(engine::ColorLayer::create(kRed, 480, 720));
    engine::Director::instance().replaceScene(filledScene(kBlue), engine::SceneTransition::fade(1.0f));
    m_harness.stepFrame();
    // Near a quarter (7 frames in), at the middle (15) and near three quarters (22) of the
    // second: the cover turns evenly over each half.
    const std::uint8_t shown = std::uint8_t(std::lround(255.0 * (1.0 - 14.0 / 30.0)));
    EXPECT_TRUE(near(Color4B(shown, 0, 0, 255), frameAfter(7, "FadeQuarter").pixel(240, 360)));
    EXPECT_TRUE(near(kBlack, frameAfter(8, "FadeMiddle").pixel(240, 360)));
    EXPECT_TRUE(engine::Director::instance().isInTransition());
    const std::uint8_t coming = std::uint8_t(std::lround(255.0 * 14.0 / 30.0));
    EXPECT_TRUE(near(Color4B(0, 0, coming, 255), frameAfter(7, "FadeThreeQuarters").pixel(240, 360)));
    EXPECT_TRUE(near(kBlue, frameAfter(8, "FadeEnd").pixel(240, 360)));
    EXPECT_FALSE(engine::Director::instance().isInTransition());
}

TEST_F(TransitionDrawingTest, ATiledFadeSweepsItsTilesFromTheTopRightCorner)
{
    scene()->addChild(engine::ColorLayer::create(kRed, 480, 720));
    engine::Director::instance().replaceScene(filledScene(kBlue), engine::SceneTransition::tiledFade(1.0f));
    m_harness.stepFrame();
    const engine::FramePixels quarter = frameAfter(7, "TiledFadeQuarter");
    EXPECT_TRUE(near(kBlack, quarter.pixel(460, 700)));
    EXPECT_TRUE(near(kRed, quarter.pixel(20, 20)));
    const engine::FramePixels middle = frameAfter(8, "TiledFadeMiddle");
    for (const engine::Point& at : {engine::Point(20, 20), engine::Point(240, 360), engine::Point(460, 700)}) {
        EXPECT_TRUE(near(kBlack, middle.pixel(int(at.x), int(at.y))));
    }
    const engine::FramePixels threeQuarters = frameAfter(7, "TiledFadeThreeQuarters");
    EXPECT_TRUE(near(kBlue, threeQuarters.pixel(460, 700)));
    EXPECT_TRUE(near(kBlack, threeQuarters.pixel(20, 20)));
}

// The ripple draws the window's picture of its node through a 2 x 3 grid: the inner corner at
// (240, 240) swings along x, carrying the edge between a red left half and a blue right half.
TEST_F(TransitionDrawingTest, TheLiquidRippleDrawsItsNodeThroughTheDisplacedGrid)
{
    engine::Node* halves = engine::Node::create();
    halves->addChild(engine::ColorLayer::create(kRed, 240, 720));
    engine::ColorLayer* right = engine::ColorLayer::create(kBlue, 240, 720);
    right->setPosition(240, 0);
    halves->addChild(right);
    scene()->addChild(halves);
    engine::Liquid* ripple = engine::Liquid::create(6.0f, engine::Size(2, 3), 2, 5.0f);
    halves->runAction(ripple);
    m_harness.stepSeconds(1.0);
    ASSERT_EQ(halves->getGridEffect(), ripple);
    const engine::FramePixels frame = frameAfter(1, "LiquidRipple");

    // Where the edge lies on the row of the inner corner, and where the grid puts that corner.
    int edge = 0;
    while (edge < 479 && frame.pixel(edge, 240).r > frame.pixel(edge, 240).b) ++edge;
    const engine::GridQuad firstTile = ripple->gridQuads(engine::Size(480, 720))[0];
    const float corner = firstTile[3].position.x;
    EXPECT_GT(std::fabs(corner - 240.0f), 1.0f);
    EXPECT_NEAR(float(edge), corner, 1.5f);
    // Away from the swinging corners the edge stays where it is.
    int bottomEdge = 0;
    while (bottomEdge < 479 && frame.pixel(bottomEdge, 2).r > frame.pixel(bottomEdge, 2).b) ++bottomEdge;
    EXPECT_NEAR(float(bottomEdge), 240.0f, 1.5f);
    halves->stopAllActions();
    EXPECT_EQ(halves->getGridEffect(), nullptr);
    const engine::FramePixels after = frameAfter(1, "LiquidRippleStopped");
    EXPECT_TRUE(near(kRed, after.pixel(238, 240)));
    EXPECT_TRUE(near(kBlue, after.pixel(242, 240)));
}

} // namespace
} // namespace rendertest
