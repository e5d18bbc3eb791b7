#include "RenderFixture.h"

#include "engine/actions/FadeOut.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include <filesystem>

namespace rendertest {
namespace {

using engine::Point;
using engine::Rect;
using engine::Size;

class PremultipliedAlphaTest : public RenderFixture {
protected:
    void addBackdrop(const Color4B& color, const Rect& rect)
    {
        engine::ColorLayer* layer = engine::ColorLayer::create(color, rect.size.width, rect.size.height);
        layer->setPosition(rect.origin);
        scene()->addChild(layer);
    }
    void writeScreenshot(const engine::FramePixels& frame, const std::string& name)
    {
        std::filesystem::create_directories(SCREENSHOT_DIR);
        EXPECT_TRUE(frame.writePng(std::string(SCREENSHOT_DIR) + "/" + name + ".png"));
    }
};

// A picture of two pixels, opaque white and fully transparent (its colour black, as exported
// pictures have it), magnified ten times: the filtered edge between them is a ramp of coverage.
TEST_F(PremultipliedAlphaTest, AnEdgeBlendsItsCoverageWithoutADarkFringe)
{
    std::vector<std::uint8_t> rgba = {255, 255, 255, 255, 0, 0, 0, 0};
    const std::string path = m_files.file("edge.png");
    ASSERT_TRUE(testsupport::ImageFiles::writePng(path, 2, 1, rgba));
    addBackdrop(kWhite, Rect(0, 300, 480, 100));
    addBackdrop(kBlack, Rect(0, 100, 480, 100));
    addSprite(path, 240, 350, 20.0f);
    addSprite(path, 240, 150, 20.0f);

    const engine::FramePixels frame = drawFrame();
    writeScreenshot(frame, "PremultipliedEdge");
    // Across the edge (the pixels' centres lie at x 230 and 250): over white every pixel stays
    // white; over black the white fades in step with its coverage.
    for (int x = 226; x <= 254; ++x) {
        EXPECT_TRUE(near(kWhite, frame.pixel(x, 350))) << "over white at " << x;
        const int coverage = std::clamp(int(std::lround((250.0 - (x + 0.5)) / 20.0 * 255.0)), 0, 255);
        const std::uint8_t grey = std::uint8_t(coverage);
        EXPECT_TRUE(near(Color4B(grey, grey, grey, 255), frame.pixel(x, 150), 4)) << "over black at " << x;
    }
}

TEST_F(PremultipliedAlphaTest, WhiteTextOverWhiteStaysWhiteAndOpacityScalesAllFourChannels)
{
    addBackdrop(kWhite, Rect(0, 300, 480, 200));
    // The same text over white and, to show it is drawn at all, over black.
    for (float y : {400.0f, 600.0f}) {
        engine::Label* text = engine::Label::create("白色的字 White text", "Helvetica", 28);
        text->setPosition(240, y);
        scene()->addChild(text);
    }
    addBackdrop(kBlack, Rect(0, 0, 480, 200));
    addSprite(writeFilled("red.png", 4, 4, kRed), 100, 100)->setOpacity(64);
    addBackdrop(kBlue, Rect(300, 50, 100, 100));
    engine::Sprite* tinted = addSprite(writeFilled("white.png", 4, 4, kWhite), 350, 100);
    tinted->setColor(engine::Color3B(0, 255, 0));
    tinted->setOpacity(128);

    const engine::FramePixels frame = drawFrame();
    writeScreenshot(frame, "PremultipliedText");
    int darker = 0;
    int lit = 0;
    for (int y = 370; y < 430; ++y) {
        for (int x = 0; x < 480; ++x) {
            darker += frame.pixel(x, y).r < 250 ? 1 : 0;
            lit += frame.pixel(x, y + 200).r > 128 ? 1 : 0;
        }
    }
    EXPECT_EQ(darker, 0);
    EXPECT_GT(lit, 500);
    EXPECT_TRUE(near(Color4B(64, 0, 0, 255), frame.pixel(100, 100)));
    EXPECT_TRUE(near(Color4B(0, 128, 127, 255), frame.pixel(350, 100)));
}

TEST_F(PremultipliedAlphaTest, AControlButtonsOpacityAndColourReachItsTitleAndBackground)
{
    const std::string white = writeFilled("button.png", 30, 30, kWhite);
    const auto addButton = [&](float x) {
        engine::NineSliceSprite* background =
            engine::NineSliceSprite::create(white, Rect(0, 0, 30, 30), Rect(10, 10, 10, 10));
        engine::ControlButton* button = engine::ControlButton::create(engine::Label::create("", "Helvetica", 20), background);
        button->setPreferredSize(Size(80, 60));
        button->setPosition(x, 360);
        scene()->addChild(button);
        return button;
    };
    addButton(60);
    engine::ControlButton* hidden = addButton(180);
    hidden->setOpacity(0);
    engine::ControlButton* half = addButton(300);
    half->setOpacity(128);
    half->setColor(engine::Color3B(255, 0, 0));
    engine::ControlButton* faded = addButton(420);
    faded->runAction(engine::FadeOut::create(0.1f));
    m_harness.stepSeconds(0.2);

    const engine::FramePixels frame = drawFrame();
    writeScreenshot(frame, "FadedButtons");
    EXPECT_TRUE(near(kWhite, frame.pixel(60, 360)));
    EXPECT_TRUE(near(kBlack, frame.pixel(180, 360)));
    EXPECT_TRUE(near(Color4B(128, 0, 0, 255), frame.pixel(300, 360)));
    EXPECT_TRUE(near(kBlack, frame.pixel(420, 360)));
    // The parts keep their own values: the control only scales them as drawn.
    EXPECT_EQ(half->getBackgroundSprite()->getOpacity(), 255);
    EXPECT_EQ(half->getBackgroundSprite()->getColor(), engine::Color3B());
}

} // namespace
} // namespace rendertest
