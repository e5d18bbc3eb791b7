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
    // A white plate without a title, and a blue plate with a white title, in four states each.
    const std::string white = writeFilled("button.png", 30, 30, kWhite);
    const std::string blue = writeFilled("titled.png", 30, 30, kBlue);
    const auto addButtons = [&](const std::string& plate, const char* title, float y) {
        std::vector<engine::ControlButton*> buttons;
        for (float x : {60.0f, 180.0f, 300.0f, 420.0f}) {
            engine::NineSliceSprite* background =
                engine::NineSliceSprite::create(plate, Rect(0, 0, 30, 30), Rect(10, 10, 10, 10));
            engine::ControlButton* button =
                engine::ControlButton::create(engine::Label::create(title, "Helvetica", 40), background);
            button->setPreferredSize(Size(80, 60));
            button->setPosition(x, y);
            scene()->addChild(button);
            buttons.push_back(button);
        }
        buttons[1]->setOpacity(0);
        buttons[2]->setOpacity(128);
        buttons[2]->setColor(engine::Color3B(255, 0, 0));
        buttons[3]->runAction(engine::FadeOut::create(0.1f));
        return buttons;
    };
    const std::vector<engine::ControlButton*> plain = addButtons(white, "", 360);
    addButtons(blue, "田", 200);
    m_harness.stepSeconds(0.2);

    const engine::FramePixels frame = drawFrame();
    writeScreenshot(frame, "FadedButtons");
    EXPECT_TRUE(near(kWhite, frame.pixel(60, 360)));
    EXPECT_TRUE(near(kBlack, frame.pixel(180, 360)));
    EXPECT_TRUE(near(Color4B(128, 0, 0, 255), frame.pixel(300, 360)));
    EXPECT_TRUE(near(kBlack, frame.pixel(420, 360)));
    // The title follows: white on the blue plate, gone with the hidden and faded buttons, and
    // half-bright red (the red tint leaves nothing of the blue) on the tinted one.
    const auto brightest = [&](float x) {
        Color4B most(0, 0, 0, 255);
        for (int y = 175; y < 225; ++y) {
            for (int px = int(x) - 35; px < int(x) + 35; ++px) {
                const Color4B c = frame.pixel(px, y);
                if (c.r + c.g + c.b > most.r + most.g + most.b) most = c;
            }
        }
        return most;
    };
    EXPECT_TRUE(near(kWhite, brightest(60)));
    EXPECT_TRUE(near(kBlack, brightest(180)));
    EXPECT_TRUE(near(Color4B(128, 0, 0, 255), brightest(300), 6));
    EXPECT_TRUE(near(kBlack, brightest(420)));
    // The parts keep their own values: the control only scales them as drawn.
    EXPECT_EQ(plain[2]->getBackgroundSprite()->getOpacity(), 255);
    EXPECT_EQ(plain[2]->getBackgroundSprite()->getColor(), engine::Color3B());
}

} // namespace
} // namespace rendertest
