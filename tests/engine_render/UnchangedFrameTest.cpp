#include "RenderFixture.h"

#include "engine/ui/Label.h"

#include <functional>
#include <vector>

namespace rendertest {
namespace {

using engine::Point;

// On a surface that keeps its pixels, a frame that would draw what the last one drew is not
// drawn again, and the surface still shows it; any change on screen draws the frame.
class UnchangedFrameTest : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        m_drawing.renderer().setSurfaceKeepsFrames(true);
    }
    std::uint64_t framesDrawn() { return m_drawing.renderer().getFramesDrawn(); }
};

TEST_F(UnchangedFrameTest, AnIdleFrameIsNotDrawnAgainAndTheSurfaceStillShowsIt)
{
    addSprite(writeFilled("red.png", 4, 4, kRed), 100, 100);
    drawFrame();
    const std::uint64_t drawn = framesDrawn();
    const engine::FramePixels frame = drawFrame();
    EXPECT_EQ(framesDrawn(), drawn);
    EXPECT_TRUE(near(kRed, frame.pixel(100, 100)));
    EXPECT_TRUE(near(kBlack, frame.pixel(300, 300)));
    // The counts still tell what the frame holds.
    EXPECT_EQ(m_drawing.renderer().getQuadCount(), 1);
}

TEST_F(UnchangedFrameTest, EveryChangeOnScreenDrawsTheFrame)
{
    engine::Sprite* sprite = addSprite(writeFilled("white.png", 4, 4, kWhite), 100, 100);
    engine::Label* label = engine::Label::create("H", "helvetica", 20.0f);
    label->setPosition(300, 500);
    scene()->addChild(label);
    const std::string green = writeFilled("green.png", 4, 4, kGreen);
    engine::Sprite* added = nullptr;
    struct Case {
        const char* name;
        std::function<void()> change;
        Point where;
        Color4B shown;
    };
    const std::vector<Case> cases = {
        {"moved", [&] { sprite->setPosition(200, 100); }, Point(200, 100), kWhite},
        {"tinted", [&] { sprite->setColor(engine::Color3B(0, 0, 255)); }, Point(200, 100), kBlue},
        {"faded", [&] { sprite->setOpacity(0); }, Point(200, 100), kBlack},
        {"a new picture", [&] { added = addSprite(green, 300, 300); }, Point(300, 300), kGreen},
        {"a removed node", [&] { added->removeFromParent(); }, Point(300, 300), kBlack},
    };
    for (const Case& c : cases) {
        drawFrame();
        const std::uint64_t drawn = framesDrawn();
        c.change();
        const engine::FramePixels frame = drawFrame();
        EXPECT_EQ(framesDrawn(), drawn + 1) << c.name;
        EXPECT_TRUE(near(c.shown, frame.pixel(int(c.where.x), int(c.where.y)))) << c.name;
    }
    // New text puts new glyphs in the atlas.
    drawFrame();
    const std::uint64_t drawn = framesDrawn();
    label->setString("HW");
    drawFrame();
    EXPECT_EQ(framesDrawn(), drawn + 1);
}

// Only where quads moved is drawn again; what stands around it, over it and under it comes out
// as the whole frame would, pixel for pixel.
TEST_F(UnchangedFrameTest, AFrameDrawnWhereItChangedMatchesTheFrameDrawnWhole)
{
    addSprite(writeFilled("green.png", 40, 40, kGreen), 240, 360);
    const std::string red = writeFilled("red.png", 4, 4, kRed);
    engine::Sprite* moving = addSprite(red, 60, 360);
    // Of the same picture, so in one run with the moving one, but away from where it moves.
    addSprite(red, 60, 100);
    addSprite(writeFilled("half.png", 4, 4, Color4B(0, 0, 255, 128)), 200, 360);
    engine::Sprite* turning = addSprite(writeFilled("white.png", 4, 4, kWhite), 400, 100);
    engine::Label* label = engine::Label::create("HW", "helvetica", 20.0f);
    label->setPosition(300, 600);
    scene()->addChild(label);
    drawFrame();
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        moving->setPosition(60.0f + 37.0f * float(step), 360.0f);
        turning->setRotation(15.0f * float(step));
        label->setPosition(300.0f - 3.0f * float(step), 600.0f);
        const std::uint64_t drawn = framesDrawn();
        const std::vector<std::int32_t> inParts = drawFrame().toArgbTopDown();
        EXPECT_EQ(framesDrawn(), drawn + 1);
        m_drawing.renderer().setSurfaceKeepsFrames(false);
        const std::vector<std::int32_t> whole = drawFrame().toArgbTopDown();
        m_drawing.renderer().setSurfaceKeepsFrames(true);
        std::size_t differing = 0;
        for (std::size_t i = 0; i < whole.size(); ++i) differing += inParts[i] != whole[i] ? 1 : 0;
        EXPECT_EQ(differing, 0u);
    }
}

// More quads of one picture than one draw call takes: the second call's quads come out where
// they lie, drawn whole and drawn again in parts alike.
TEST_F(UnchangedFrameTest, QuadsPastOneCallsWorthAreDrawnWholeAndInParts)
{
    constexpr int kQuads = 16384 + 20;
    constexpr int kColumns = 120;
    const std::string white = writeFilled("white.png", 4, 4, kWhite);
    std::vector<engine::Sprite*> sprites;
    for (int index = 0; index < kQuads; ++index) {
        sprites.push_back(addSprite(white, float(index % kColumns * 4 + 2), float(index / kColumns * 4 + 2), 1.0f));
        if (index >= 16384) sprites.back()->setColor(engine::Color3B(0, 0, 255));
    }
    const auto cell = [&](int index) { return sprites[std::size_t(index)]->getPosition(); };
    const engine::FramePixels frame = drawFrame();
    EXPECT_TRUE(near(kWhite, frame.pixel(int(cell(100).x), int(cell(100).y))));
    EXPECT_TRUE(near(kBlue, frame.pixel(int(cell(16390).x), int(cell(16390).y))));
    sprites[16395]->setPosition(400, 650);
    const std::uint64_t drawn = framesDrawn();
    const std::vector<std::int32_t> inParts = drawFrame().toArgbTopDown();
    EXPECT_EQ(framesDrawn(), drawn + 1);
    m_drawing.renderer().setSurfaceKeepsFrames(false);
    const engine::FramePixels whole = drawFrame();
    EXPECT_TRUE(near(kBlue, whole.pixel(400, 650)));
    EXPECT_EQ(inParts, whole.toArgbTopDown());
}

TEST_F(UnchangedFrameTest, ASurfaceThatLosesItsPixelsIsDrawnEveryFrame)
{
    addSprite(writeFilled("red.png", 4, 4, kRed), 100, 100);
    m_drawing.renderer().setSurfaceKeepsFrames(false);
    drawFrame();
    const std::uint64_t drawn = framesDrawn();
    drawFrame();
    EXPECT_EQ(framesDrawn(), drawn + 1);

    // Nor is a context made anew left without its frame.
    m_drawing.renderer().setSurfaceKeepsFrames(true);
    drawFrame();
    m_drawing.recreateSurface();
    const engine::FramePixels frame = drawFrame();
    EXPECT_TRUE(near(kRed, frame.pixel(100, 100)));
}

// Opaque pictures in opaque colours are drawn without blending; what they cover is gone and
// translucent ones still blend.
TEST_F(UnchangedFrameTest, OpaqueAndTranslucentPicturesOverABackdrop)
{
    addSprite(writeFilled("green.png", 40, 40, kGreen), 240, 360);
    addSprite(writeFilled("red.png", 4, 4, kRed), 200, 360);
    addSprite(writeFilled("half.png", 4, 4, Color4B(0, 0, 255, 128)), 280, 360);
    engine::Sprite* faded = addSprite(writeFilled("blue.png", 4, 4, kBlue), 240, 400);
    faded->setOpacity(128);
    const engine::FramePixels frame = drawFrame();
    EXPECT_TRUE(near(kRed, frame.pixel(200, 360)));
    EXPECT_TRUE(near(Color4B(0, 127, 128, 255), frame.pixel(280, 360), 4));
    EXPECT_TRUE(near(Color4B(0, 127, 128, 255), frame.pixel(240, 400), 4));
}

} // namespace
} // namespace rendertest
