#include "RenderFixture.h"

#include "support/LogCapture.h"
#include "engine/render/PicturePage.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Texture2D.h"

#include <cstdio>

namespace rendertest {
namespace {

using engine::Point;
using engine::Sprite;

class SpriteDrawingTest : public RenderFixture {};

// The sprite's quadrants at design points around its centre (cx, cy), 10 points inward.
struct Quadrants {
    Color4B topLeft;
    Color4B topRight;
    Color4B bottomLeft;
    Color4B bottomRight;
};

void expectQuadrants(const engine::FramePixels& frame, int cx, int cy, const Quadrants& expected)
{
    EXPECT_TRUE(near(expected.topLeft, frame.pixel(cx - 10, cy + 10))) << "top left";
    EXPECT_TRUE(near(expected.topRight, frame.pixel(cx + 10, cy + 10))) << "top right";
    EXPECT_TRUE(near(expected.bottomLeft, frame.pixel(cx - 10, cy - 10))) << "bottom left";
    EXPECT_TRUE(near(expected.bottomRight, frame.pixel(cx + 10, cy - 10))) << "bottom right";
}

TEST_F(SpriteDrawingTest, ASpriteShowsItsPictureWhereItLiesAndTheClearColourElsewhere)
{
    addSprite(writeQuadrants("q.png"), 100, 200);
    const engine::FramePixels frame = drawFrame();
    ASSERT_EQ(frame.getWidth(), 480);
    expectQuadrants(frame, 100, 200, {kRed, kGreen, kBlue, kWhite});
    // The sprite covers 40 x 40 points around its centre; past it the frame is cleared black.
    EXPECT_TRUE(near(kBlack, frame.pixel(100 - 25, 200)));
    EXPECT_TRUE(near(kBlack, frame.pixel(100, 200 + 25)));
    EXPECT_TRUE(near(kBlack, frame.pixel(400, 600)));
}

TEST_F(SpriteDrawingTest, FlipsRotationAnchorAndTintChangeWhatShows)
{
    const std::string quadrants = writeQuadrants("q.png");
    Sprite* flippedX = addSprite(quadrants, 60, 600);
    flippedX->setFlipX(true);
    Sprite* flippedY = addSprite(quadrants, 160, 600);
    flippedY->setFlipY(true);
    // Rotation is clockwise: the top-left quadrant comes to the top right.
    Sprite* turned = addSprite(quadrants, 260, 600);
    turned->setRotation(90.0f);
    // Anchored at its bottom-left corner, the sprite's centre is 20 points up and right.
    Sprite* anchored = addSprite(quadrants, 340, 580);
    anchored->setAnchorPoint(Point(0, 0));
    Sprite* tinted = addSprite(quadrants, 60, 450);
    tinted->setColor(engine::Color3B(255, 0, 0));
    Sprite* stretched = addSprite(quadrants, 200, 450);
    stretched->setScaleX(20.0f);

    const engine::FramePixels frame = drawFrame();
    expectQuadrants(frame, 60, 600, {kGreen, kRed, kWhite, kBlue});
    expectQuadrants(frame, 160, 600, {kBlue, kWhite, kRed, kGreen});
    expectQuadrants(frame, 260, 600, {kBlue, kRed, kWhite, kGreen});
    expectQuadrants(frame, 360, 600, {kRed, kGreen, kBlue, kWhite});
    expectQuadrants(frame, 60, 450, {kRed, Color4B(0, 0, 0, 255), Color4B(0, 0, 0, 255), kRed});
    // Twice as wide: 80 points across, so 30 points left of the centre is still the left half.
    EXPECT_TRUE(near(kRed, frame.pixel(200 - 30, 460)));
    EXPECT_TRUE(near(kGreen, frame.pixel(200 + 30, 460)));
    EXPECT_TRUE(near(kBlack, frame.pixel(200 - 45, 460)));
}

TEST_F(SpriteDrawingTest, HalfOpacityBlendsOverWhatLiesBelow)
{
    addSprite(writeFilled("white.png", 4, 4, kWhite), 100, 100)->setOpacity(128);
    engine::ColorLayer* below = engine::ColorLayer::create(Color4B(0, 0, 255, 255), 40, 40);
    below->setPosition(260, 80);
    scene()->addChild(below);
    addSprite(writeFilled("red.png", 4, 4, kRed), 280, 100)->setOpacity(128);

    const engine::FramePixels frame = drawFrame();
    EXPECT_TRUE(near(Color4B(128, 128, 128, 255), frame.pixel(100, 100)));
    EXPECT_TRUE(near(Color4B(128, 0, 127, 255), frame.pixel(280, 100)));
}

TEST_F(SpriteDrawingTest, AdditiveBlendingAddsToWhatLiesBelow)
{
    engine::ColorLayer* below = engine::ColorLayer::create(Color4B(0, 0, 200, 255), 40, 40);
    below->setPosition(80, 80);
    scene()->addChild(below);
    addSprite(writeFilled("red.png", 4, 4, kRed), 100, 100)->setBlendMode(engine::BlendMode::Additive);
    EXPECT_TRUE(near(Color4B(255, 0, 200, 255), drawFrame().pixel(100, 100)));
}

TEST_F(SpriteDrawingTest, SheetFramesShowTheirRectangleAndRotatedFramesTurnBack)
{
    // A sheet of two pictures side by side: the quadrants (8 x 8) and a green block.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            Color4B c = kGreen;
            if (x < 8) c = y < 4 ? (x < 4 ? kRed : kGreen) : (x < 4 ? kBlue : kWhite);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    const std::string sheet = m_files.file("sheet.png");
    ASSERT_TRUE(testsupport::ImageFiles::writePng(sheet, 16, 8, rgba));
    engine::Texture2D* texture = engine::TextureCache::instance().addImage(sheet);
    ASSERT_NE(texture, nullptr);

    Sprite* plain = Sprite::createWithSpriteFrame(engine::SpriteFrame::create(texture, engine::Rect(0, 0, 8, 8)));
    plain->setPosition(100, 300);
    plain->setScale(5.0f);
    scene()->addChild(plain);
    // Stored a quarter turn clockwise: drawn, its top-left is the stored top-right.
    Sprite* rotated = Sprite::createWithSpriteFrame(
        engine::SpriteFrame::create(texture, engine::Rect(0, 0, 8, 8), true, Point(), engine::Size(8, 8)));
    rotated->setPosition(200, 300);
    rotated->setScale(5.0f);
    scene()->addChild(rotated);

    const engine::FramePixels frame = drawFrame();
    expectQuadrants(frame, 100, 300, {kRed, kGreen, kBlue, kWhite});
    expectQuadrants(frame, 200, 300, {kGreen, kWhite, kRed, kBlue});
}

TEST_F(SpriteDrawingTest, AColourLayerFillsItsSize)
{
    engine::ColorLayer* layer = engine::ColorLayer::create(Color4B(0, 255, 0, 255), 50, 30);
    layer->setPosition(300, 300);
    scene()->addChild(layer);
    const engine::FramePixels frame = drawFrame();
    EXPECT_TRUE(near(kGreen, frame.pixel(301, 301)));
    EXPECT_TRUE(near(kGreen, frame.pixel(348, 328)));
    EXPECT_TRUE(near(kBlack, frame.pixel(352, 315)));
    EXPECT_TRUE(near(kBlack, frame.pixel(320, 332)));
}

TEST_F(SpriteDrawingTest, HiddenNodesAndTheirChildrenAreNotDrawn)
{
    Sprite* parent = addSprite(writeFilled("red.png", 4, 4, kRed), 100, 100);
    Sprite* child = Sprite::create(m_files.file("red.png"));
    child->setPosition(20, 2);
    parent->addChild(child);
    parent->setVisible(false);
    const engine::FramePixels frame = drawFrame();
    EXPECT_TRUE(near(kBlack, frame.pixel(100, 100)));
    EXPECT_TRUE(near(kBlack, frame.pixel(300, 120)));
}

TEST_F(SpriteDrawingTest, TexturesComeBackAfterTheSurfaceIsMadeAnew)
{
    addSprite(writeQuadrants("q.png"), 100, 200);
    expectQuadrants(drawFrame(), 100, 200, {kRed, kGreen, kBlue, kWhite});
    m_drawing.recreateSurface();
    expectQuadrants(drawFrame(), 100, 200, {kRed, kGreen, kBlue, kWhite});
}

TEST_F(SpriteDrawingTest, PicturesThatCannotBeUploadedDrawNothingAndTheRestStillDraws)
{
    testsupport::LogCapture log;
    // Wider than any texture the context takes: the decoder's own limit is raised past it here,
    // so the upload's check is the one that refuses it.
    engine::Image::setLargestSide(16385);
    addSprite(writeFilled("wide.png", 16385, 1, kRed), 100, 100, 1.0f);
    // Its file no longer decodes by the time it is first drawn.
    const std::string gone = writeFilled("gone.png", 4, 4, kRed);
    addSprite(gone, 100, 300);
    std::FILE* file = std::fopen(gone.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("not a picture", file);
    std::fclose(file);
    // A node of no size.
    addSprite(writeFilled("green.png", 4, 4, kGreen), 300, 300)->setScale(0.0f);
    addSprite(m_files.file("green.png"), 300, 500);

    const engine::FramePixels first = drawFrame();
    EXPECT_TRUE(near(kBlack, first.pixel(100, 100)));
    EXPECT_TRUE(near(kBlack, first.pixel(100, 300)));
    EXPECT_TRUE(near(kBlack, first.pixel(300, 300)));
    EXPECT_TRUE(near(kGreen, first.pixel(300, 500)));
    drawFrame();
    engine::Image::setLargestSide(engine::Image::kDefaultLargestSide);
    // Each is reported once, not in every frame.
    EXPECT_EQ(log.countMentions("does not fit the context's largest texture"), 1u);
    EXPECT_EQ(log.countMentions("no longer decodes"), 1u);
}

// Small pictures share the context's page: sprites of any of them go out in one draw call, in
// the order they are drawn. Larger pictures have textures of their own.
TEST_F(SpriteDrawingTest, SmallPicturesGoOutInOneDrawCallAndAlternatingLargeOnesInOneEach)
{
    const int large = engine::PicturePage::kLargestPicture + 4;
    struct Case {
        const char* name;
        int side;
        int drawCalls;
    };
    for (const Case& c : {Case{"small", 4, 1}, Case{"large", large, 200}}) {
        scene()->removeAllChildren();
        const std::string red = writeFilled(std::string(c.name) + "-red.png", c.side, c.side, kRed);
        const std::string green = writeFilled(std::string(c.name) + "-green.png", c.side, c.side, kGreen);
        // Squares of 4 points, each over a corner of the one before.
        for (int i = 0; i < 200; ++i) addSprite(i % 2 ? red : green, float(10 + i * 2), float(10 + i * 3), 4.0f / float(c.side));
        const engine::FramePixels frame = drawFrame();
        EXPECT_EQ(drawCalls(), c.drawCalls) << c.name;
        EXPECT_TRUE(near(kRed, frame.pixel(409, 608))) << c.name;
        EXPECT_TRUE(near(kGreen, frame.pixel(405, 603))) << c.name;
    }
}

// A picture's sprite goes out with the earlier ones of its picture when nothing drawn between
// them comes near it; one over or against another picture keeps its place after it.
TEST_F(SpriteDrawingTest, SpritesOfAPictureApartFromTheOthersShareTheirDrawCall)
{
    // Too large for the shared page, so the two pictures are two textures.
    const int side = engine::PicturePage::kLargestPicture + 4;
    const std::string red = writeFilled("red.png", side, side, kRed);
    const std::string green = writeFilled("green.png", side, side, kGreen);
    struct Case {
        const char* name;
        float secondRedX;
        int drawCalls;
    };
    // Squares of 40 points: the green one from x 80 to 120.
    const std::vector<Case> cases = {
        {"apart from the green one", 200.0f, 2},
        {"against the green one", 140.0f, 3},
        {"over the green one", 130.0f, 3},
    };
    const float scale = 40.0f / float(side);
    for (const Case& c : cases) {
        scene()->removeAllChildren();
        addSprite(red, 20, 100, scale);
        addSprite(green, 100, 100, scale);
        addSprite(red, c.secondRedX, 100, scale);
        const engine::FramePixels frame = drawFrame();
        EXPECT_EQ(drawCalls(), c.drawCalls) << c.name;
        EXPECT_TRUE(near(kRed, frame.pixel(20, 100))) << c.name;
        EXPECT_TRUE(near(kGreen, frame.pixel(90, 100))) << c.name;
        EXPECT_TRUE(near(kRed, frame.pixel(int(c.secondRedX) - 15, 100))) << c.name;
    }
}

} // namespace
} // namespace rendertest
