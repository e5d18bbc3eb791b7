#include "RenderFixture.h"

#include "engine/ui/Label.h"

#include <cstddef>
#include <vector>

namespace rendertest {
namespace {

// Frames the renderer is told not to draw are made but leave the surface as it was; the first
// frame drawn again shows the whole scene as it then stands, on a surface that keeps its pixels
// as on one that does not.
class UndrawnFrameTest : public RenderFixture, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        m_drawing.renderer().setSurfaceKeepsFrames(GetParam());
    }
    std::uint64_t framesDrawn() { return m_drawing.renderer().getFramesDrawn(); }
};

TEST_P(UndrawnFrameTest, LeavesTheSurfaceAsItWasUntilAFrameIsDrawnWholeAgain)
{
    engine::Sprite* moving = addSprite(writeFilled("red.png", 4, 4, kRed), 100, 100);
    engine::Label* label = engine::Label::create("H", "helvetica", 20.0f);
    label->setPosition(300, 600);
    scene()->addChild(label);
    drawFrame();
    const std::uint64_t drawn = framesDrawn();

    m_drawing.renderer().setDrawsFrames(false);
    // A move, a new picture and new glyphs, each in a frame of its own that is not drawn.
    moving->setPosition(200, 100);
    engine::FramePixels frame = drawFrame();
    addSprite(writeFilled("green.png", 4, 4, kGreen), 300, 300);
    drawFrame();
    label->setString("HW");
    frame = drawFrame();
    EXPECT_EQ(framesDrawn(), drawn);
    EXPECT_TRUE(near(kRed, frame.pixel(100, 100)));
    EXPECT_TRUE(near(kBlack, frame.pixel(200, 100)));
    EXPECT_TRUE(near(kBlack, frame.pixel(300, 300)));
    // Still made: its quads are counted.
    EXPECT_EQ(m_drawing.renderer().getQuadCount(), 4);

    m_drawing.renderer().setDrawsFrames(true);
    const std::vector<std::int32_t> again = drawFrame().toArgbTopDown();
    EXPECT_EQ(framesDrawn(), drawn + 1);
    m_drawing.renderer().setSurfaceKeepsFrames(false);
    const std::vector<std::int32_t> whole = drawFrame().toArgbTopDown();
    std::size_t differing = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) differing += again[i] != whole[i] ? 1 : 0;
    EXPECT_EQ(differing, 0u);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, UndrawnFrameTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Kept" : "Lost"; });

} // namespace
} // namespace rendertest
