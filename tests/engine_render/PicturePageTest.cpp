#include "RenderFixture.h"

#include "engine/render/PicturePage.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texture2D.h"

#include <string>
#include <vector>

namespace rendertest {
namespace {

using engine::PicturePage;

class PicturePageTest : public RenderFixture {
protected:
    // A scene of `count` squares of 40 points, each its own picture of one colour, in rows.
    engine::Scene* sceneOfSquares(const std::string& name, int count, int side, const std::vector<Color4B>& colours)
    {
        engine::Scene* shown = engine::Scene::create();
        for (int i = 0; i < count; ++i) {
            const std::string path = writeFilled(name + std::to_string(i) + ".png", side, side, colours[std::size_t(i)]);
            addSprite(path, squareX(i), squareY(i), 40.0f / float(side), shown);
        }
        return shown;
    }
    static float squareX(int i) { return float(30 + (i % 8) * 55); }
    static float squareY(int i) { return float(60 + (i / 8) * 55); }
    static std::vector<Color4B> coloursFrom(int first, int count)
    {
        std::vector<Color4B> colours;
        for (int i = first; i < first + count; ++i) {
            colours.emplace_back(std::uint8_t(i * 17 % 256), std::uint8_t(255 - i * 23 % 256), std::uint8_t(i * 71 % 256), 255);
        }
        return colours;
    }
    void expectSquares(const engine::FramePixels& frame, int count, const std::vector<Color4B>& colours)
    {
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(near(colours[std::size_t(i)], frame.pixel(int(squareX(i)), int(squareY(i))))) << "square " << i;
        }
    }
};

// Magnified, a picture on the page ends at its own edge, as one of its own would: filtering at
// its edge never reaches the pictures beside it on the page.
TEST_F(PicturePageTest, AMagnifiedPictureEndsAtItsOwnEdge)
{
    addSprite(writeFilled("red.png", 4, 4, kRed), 100, 100);
    addSprite(writeFilled("green.png", 4, 4, kGreen), 200, 100);
    addSprite(writeFilled("blue.png", 4, 6, kBlue), 300, 100);
    const engine::FramePixels frame = drawFrame();
    EXPECT_EQ(drawCalls(), 1);
    // Each covers 40 points around its centre (the blue one 60 high); its outermost pixels.
    struct Edge {
        int x;
        int y;
        Color4B colour;
    };
    for (const Edge& edge : {Edge{80, 100, kRed}, Edge{119, 100, kRed}, Edge{100, 80, kRed}, Edge{100, 119, kRed},
                             Edge{180, 100, kGreen}, Edge{219, 100, kGreen}, Edge{200, 80, kGreen}, Edge{200, 119, kGreen},
                             Edge{280, 100, kBlue}, Edge{319, 100, kBlue}, Edge{300, 70, kBlue}, Edge{300, 129, kBlue}}) {
        EXPECT_TRUE(near(edge.colour, frame.pixel(edge.x, edge.y), 1)) << edge.x << ", " << edge.y;
    }
}

// A sprite whose rectangle reaches past its picture shows the picture's edge pixels there, as a
// texture of its own clamped to its edges does, never the pictures beside it on the page.
TEST_F(PicturePageTest, ARectanglePastThePictureShowsItsEdgePixelsThere)
{
    addSprite(writeFilled("green.png", 4, 4, kGreen), 300, 100);
    engine::Texture2D* red = engine::TextureCache::instance().addImage(writeFilled("red.png", 4, 4, kRed));
    ASSERT_NE(red, nullptr);
    engine::Sprite* reaching = engine::Sprite::createWithTexture(red, engine::Rect(0, 0, 4, 16));
    reaching->setPosition(100, 300);
    reaching->setScale(5.0f);
    scene()->addChild(reaching);
    addSprite(writeFilled("blue.png", 4, 4, kBlue), 300, 300);
    // 20 points across and 80 high around its centre: the picture at the top, its bottom row below.
    const engine::FramePixels frame = drawFrame();
    for (int y : {335, 300, 265}) EXPECT_TRUE(near(kRed, frame.pixel(100, y))) << y;
    EXPECT_TRUE(near(kGreen, frame.pixel(300, 100)));
    EXPECT_TRUE(near(kBlue, frame.pixel(300, 300)));
}

// Labels over pictures go out with them: their glyphs share the pictures' page.
TEST_F(PicturePageTest, PicturesAndTheTextOverThemGoOutInOneDrawCall)
{
    std::vector<engine::Label*> labels;
    for (int i = 0; i < 3; ++i) {
        addSprite(writeFilled("under" + std::to_string(i) + ".png", 8, 4, kBlue), 100, float(100 + i * 100), 20.0f);
        labels.push_back(engine::Label::create("Go", "Helvetica", 40));
        labels.back()->setPosition(100, float(100 + i * 100));
        scene()->addChild(labels.back());
    }
    const engine::FramePixels frame = drawFrame();
    EXPECT_EQ(drawCalls(), 1);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const engine::Label* label = labels[i];
        int lit = 0;
        const engine::Rect box = label->getBoundingBox();
        for (int y = int(box.getMinY()); y < int(box.getMaxY()); ++y) {
            for (int x = int(box.getMinX()); x < int(box.getMaxX()); ++x) lit += frame.pixel(x, y).r > 200 ? 1 : 0;
        }
        EXPECT_GT(lit, 50) << "the text over picture " << i;
    }
}

// More pictures than the page holds: those past its room have textures of their own. The next
// screen's pictures take the places the last one's left, and each shows its own pixels.
TEST_F(PicturePageTest, PicturesPastThePagesRoomAndInThePlacesOfGoneOnesShowTheirOwnPixels)
{
    const int side = PicturePage::kLargestPicture;
    const int perRow = PicturePage::kSize / (side + 2 * PicturePage::kBorder);
    const int count = perRow * perRow + 3;
    const std::vector<Color4B> first = coloursFrom(0, count);
    engine::Director::instance().replaceScene(sceneOfSquares("first", count, side, first));
    expectSquares(drawFrame(), count, first);

    // An empty screen between, until the first screen's pictures have left the context.
    engine::Director::instance().replaceScene(engine::Scene::create());
    for (int frame = 0; frame < 3; ++frame) drawFrame();
    const std::vector<Color4B> second = coloursFrom(count, count);
    engine::Director::instance().replaceScene(sceneOfSquares("second", count, side, second));
    expectSquares(drawFrame(), count, second);
}

} // namespace
} // namespace rendertest
