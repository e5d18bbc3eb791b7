/*
 * Checks how a nine-slice sprite divides a frame into fixed caps and a stretched centre, first
 * through the sprite and then directly on the grid that computes the edges. It also covers
 * replacing the frame, sources that don't exist, and a plain colour layer's size, colour and
 * opacity. The sprites share a 30 x 30 picture written before each test, and the frame and texture
 * caches are emptied after it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/NineSliceGrid.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/SpriteFrameCache.h"
#include "engine/ui/TextureCache.h"
#include "support/EngineHarness.h"
#include "support/ImageFiles.h"
#include "support/TempDir.h"

using engine::Color4B;
using engine::ColorLayer;
using engine::NineSliceSprite;
using engine::Point;
using engine::Rect;
using engine::Size;

namespace {

class NineSliceAndColorLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = m_dir.file("frame.png");
        ASSERT_TRUE(testsupport::ImageFiles::writePng(m_path, 30, 30));
    }
    void TearDown() override
    {
        // The caches are shared instances, so entries such as btn.png would otherwise still be
        // found by later tests.
        engine::SpriteFrameCache::instance().removeSpriteFrames();
        engine::TextureCache::instance().removeAllTextures();
    }

    testsupport::EngineHarness m_harness;
    testsupport::TempDir m_dir;
    std::string m_path;
};

TEST_F(NineSliceAndColorLayerTest, CapsKeepTheirSizeWhileTheCentreStretches)
{
    // The insets give the centre's position and size inside the frame. Here they leave caps of 10
    // left, 30 - 20 = 10 right, and 8 at both ends in height.
    NineSliceSprite* sprite = NineSliceSprite::create(m_path, Rect(0, 0, 30, 30), Rect(10, 8, 10, 14));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(30, 30));
    sprite->setPreferredSize(Size(200, 50));
    EXPECT_EQ(sprite->getContentSize(), Size(200, 50));
    EXPECT_EQ(sprite->getPreferredSize(), Size(200, 50));
    // The caps keep their size, so the centre gets the rest: 200 - 10 - 10 = 180 wide and 50 - 8 -
    // 8 = 34 high.
    EXPECT_EQ(sprite->getCentreRect(), Rect(10, 8, 180, 34));
    EXPECT_EQ(sprite->getOriginalSize(), Size(30, 30));

    NineSliceSprite* thirds = NineSliceSprite::create(m_path);
    thirds->setContentSize(Size(90, 60));
    // Without insets the frame is cut into thirds of 10, which leaves 90 - 20 = 70 by 60 - 20 = 40
    // for the centre.
    EXPECT_EQ(thirds->getCentreRect(), Rect(10, 10, 70, 40));
}

TEST_F(NineSliceAndColorLayerTest, TheGridShrinksBothCapsInProportionAndKeepsTheInsetsInsideTheFrame)
{
    using Edges = std::vector<float>;
    struct Case {
        const char* name;
        Rect insets;
        Size size;
        // Four edges on each axis bound the three slices: source edges in the frame, target edges
        // in the stretched sprite.
        Edges sourceX, targetX, sourceY, targetY;
    };
    // When the caps need more than the target size, they share it in proportion and the centre
    // shrinks to nothing. Caps of 5 and 15 in a width of 10 get 10 * 5 / 20 = 2.5 and 7.5. Insets
    // that leave the frame are first clipped to it: x from -5 to 5 becomes 0 to 5, so the right
    // cap is 25 and takes the whole 20.
    const Case cases[] = {
        {"caps kept", Rect(10, 8, 10, 14), Size(200, 50), {0, 10, 20, 30}, {0, 10, 190, 200}, {0, 8, 22, 30},
         {0, 8, 42, 50}},
        {"below both caps", Rect(10, 8, 10, 14), Size(12, 4), {0, 10, 20, 30}, {0, 6, 6, 12}, {0, 8, 22, 30},
         {0, 2, 2, 4}},
        {"unequal caps", Rect(5, 5, 10, 10), Size(10, 10), {0, 5, 15, 30}, {0, 2.5f, 2.5f, 10}, {0, 5, 15, 30},
         {0, 2.5f, 2.5f, 10}},
        {"centre past the frame", Rect(10, 10, 50, 50), Size(40, 40), {0, 10, 30, 30}, {0, 10, 40, 40},
         {0, 10, 30, 30}, {0, 10, 40, 40}},
        {"insets outside the frame", Rect(-5, 40, 10, 10), Size(20, 20), {0, 0, 5, 30}, {0, 0, 0, 20},
         {0, 30, 30, 30}, {0, 20, 20, 20}},
        {"no size", Rect(10, 10, 10, 10), Size(0, 0), {0, 10, 20, 30}, {0, 0, 0, 0}, {0, 10, 20, 30}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::NineSliceGrid slices(c.insets, Size(30, 30), c.size);
        // Copies the plain array of four floats into a vector, so that a failure prints all the
        // edges.
        EXPECT_EQ(Edges(slices.sourceX, slices.sourceX + 4), c.sourceX);
        EXPECT_EQ(Edges(slices.targetX, slices.targetX + 4), c.targetX);
        EXPECT_EQ(Edges(slices.sourceY, slices.sourceY + 4), c.sourceY);
        EXPECT_EQ(Edges(slices.targetY, slices.targetY + 4), c.targetY);
    }
}

TEST_F(NineSliceAndColorLayerTest, NewFrameKeepsTheSizeAndMissingSourcesGiveNull)
{
    engine::Texture2D* texture = engine::TextureCache::instance().addImage(m_path);
    engine::SpriteFrameCache::instance().addSpriteFrame(engine::SpriteFrame::create(texture, Rect(0, 0, 12, 12)), "btn.png");
    NineSliceSprite* sprite = NineSliceSprite::createWithSpriteFrameName("btn.png", Rect(4, 4, 4, 4));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(12, 12));
    sprite->setPreferredSize(Size(100, 40));
    sprite->setSpriteFrame(engine::SpriteFrame::create(texture, Rect(0, 0, 30, 30)));
    // A size set by hand outlasts a new frame; the 30 x 30 of that frame is not taken over.
    EXPECT_EQ(sprite->getContentSize(), Size(100, 40));
    sprite->setOpacity(90);
    sprite->setColor(engine::Color3B(1, 2, 3));
    EXPECT_EQ(sprite->getOpacity(), 90);
    EXPECT_EQ(sprite->getColor(), engine::Color3B(1, 2, 3));

    NineSliceSprite* empty = NineSliceSprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getSpriteFrame(), nullptr);
    empty->setSpriteFrame(engine::SpriteFrame::create(texture, Rect(0, 0, 12, 12)));
    // A sprite created with no frame has no size of its own to keep, so its first frame supplies
    // 12 x 12.
    EXPECT_EQ(empty->getContentSize(), Size(12, 12));

    EXPECT_EQ(NineSliceSprite::create(m_dir.file("none.png"), Rect(0, 0, 1, 1), Rect()), nullptr);
    EXPECT_EQ(NineSliceSprite::createWithSpriteFrameName("none.png"), nullptr);
}

TEST_F(NineSliceAndColorLayerTest, ColorLayerKeepsItsBoundingBoxAtOpacityZero)
{
    engine::Scene* scene = engine::Scene::create();
    m_harness.runScene(scene);
    ColorLayer* backdrop = ColorLayer::create(Color4B(0, 0, 0, 128));
    // With no size given, the layer covers the harness's whole 480 x 720 view.
    EXPECT_EQ(backdrop->getContentSize(), Size(480, 720));
    EXPECT_EQ(backdrop->getOpacity(), 128);

    ColorLayer* frame = ColorLayer::create(Color4B(10, 20, 30, 0), 100, 40);
    frame->setPosition(Point(5, 6));
    scene->addChild(frame);
    // The box is made from position and size alone, so a fully transparent layer can still be used
    // for hit tests or layout.
    EXPECT_EQ(frame->getBoundingBox(), Rect(5, 6, 100, 40));
    EXPECT_EQ(frame->getColor4B(), Color4B(10, 20, 30, 0));
    frame->setOpacity(255);
    frame->setColor(engine::Color3B(1, 1, 1));
    // setColor replaces red, green and blue only; the alpha of 255 comes from the setOpacity call
    // before it.
    EXPECT_EQ(frame->getColor4B(), Color4B(1, 1, 1, 255));
}

} // namespace
