/*
 * Creates sprites from files, textures and sprite frames, and checks the size, picture placement
 * and shared resources that result. A sprite shows a frame, a frame refers to a texture, and the
 * frame's trim data decides how large the sprite is and where the picture sits in it. The last
 * test follows these references through the cache purges. The fixture supplies a 64 x 32 image and
 * clears the shared caches after a test.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationCache.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/SpriteFrameCache.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/TextureCache.h"
#include "support/EngineHarness.h"
#include "support/ImageFiles.h"
#include "support/TempDir.h"

using engine::Point;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::TextureCache;

namespace {

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The upper-case extension is deliberate input: loading through this path also shows that
        // the image is accepted with it.
        m_path = m_dir.file("sheet.PNG");
        ASSERT_TRUE(testsupport::ImageFiles::writePng(m_path, 64, 32));
    }
    void TearDown() override
    {
        SpriteFrameCache::instance().removeSpriteFrames();
        engine::AnimationCache::instance().removeUnusedAnimations();
        TextureCache::instance().removeAllTextures();
    }

    // Makes a new frame per call over the one cached texture. A 20 x 30 picture was cut from a 24
    // x 32 original, which leaves margins of 4 and 2, and its centre is shifted by (1, -1).
    SpriteFrame* trimmedFrame()
    {
        return SpriteFrame::create(TextureCache::instance().addImage(m_path), Rect(8, 0, 20, 30), false, Point(1, -1),
                                   Size(24, 32));
    }

    testsupport::EngineHarness m_harness;
    testsupport::TempDir m_dir;
    std::string m_path;
};

TEST_F(SpriteTest, CreationFormsAndTheirMissingSources)
{
    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->displayFrame(), nullptr);
    EXPECT_EQ(empty->getContentSize(), Size());

    Sprite* fromFile = Sprite::create(m_path);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), Size(64, 32));
    EXPECT_EQ(fromFile->getTexture()->getPixelsWide(), 64);
    EXPECT_EQ(fromFile->getTexture()->getPixelsHigh(), 32);
    // Loading the same path again yields the same texture object, so the sprites share it.
    EXPECT_EQ(Sprite::create(m_path)->getTexture(), fromFile->getTexture());

    Sprite* cut = Sprite::createWithTexture(fromFile->getTexture(), Rect(0, 0, 10, 12));
    EXPECT_EQ(cut->getContentSize(), Size(10, 12));
    EXPECT_EQ(cut->getTextureRect(), Rect(0, 0, 10, 12));

    // A source that cannot be found or is null gives a null sprite, unlike create() without
    // arguments, which gives a usable empty one.
    EXPECT_EQ(Sprite::create(m_dir.file("missing.png")), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("missing.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
}

TEST_F(SpriteTest, DisplayFrameSetsTheContentSizeToTheUntrimmedSize)
{
    SpriteFrame* frame = trimmedFrame();
    SpriteFrameCache::instance().addSpriteFrame(frame, "hero_01.png");
    Sprite* sprite = Sprite::createWithSpriteFrameName("hero_01.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->displayFrame(), frame);
    // Layout uses the untrimmed 24 x 32, while the texture rectangle keeps the trimmed 20 x 30.
    EXPECT_EQ(sprite->getContentSize(), Size(24, 32));
    EXPECT_EQ(sprite->getTextureRect(), Rect(8, 0, 20, 30));

    Sprite* other = Sprite::create(m_path);
    other->setDisplayFrame(frame);
    EXPECT_EQ(other->getContentSize(), Size(24, 32));
    // Clearing the frame also drops the texture and resets the size, so nothing of the old picture
    // remains.
    other->setDisplayFrame(nullptr);
    EXPECT_EQ(other->displayFrame(), nullptr);
    EXPECT_EQ(other->getTexture(), nullptr);
    EXPECT_EQ(other->getContentSize(), Size());
}

TEST_F(SpriteTest, FlipOpacityAndColour)
{
    Sprite* sprite = Sprite::create(m_path);
    EXPECT_EQ(sprite->getOpacity(), 255);
    sprite->setFlipX(true);
    sprite->setFlipY(true);
    sprite->setOpacity(128);
    sprite->setColor(engine::Color3B(49, 49, 49));
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_TRUE(sprite->isFlipY());
    EXPECT_EQ(sprite->getOpacity(), 128);
    // The colour reads back as it was set, not scaled by the opacity of 128.
    EXPECT_EQ(sprite->getColor(), engine::Color3B(49, 49, 49));
}


// The picture's place in the node follows the frame's trim and the flips, whichever came first.
TEST_F(SpriteTest, ThePictureBoxFollowsTheTrimAndTheFlips)
{
    struct Case {
        bool flipX;
        bool flipY;
        bool flipsFirst;
        Rect box;
    };
    // Unflipped, the left edge is (24 - 20) / 2 + 1 = 3 and the bottom edge is (32 - 30) / 2 - 1 =
    // 0. A flip negates the shift on its axis, giving 2 - 1 = 1 and 1 + 1 = 2. The last row
    // repeats the double flip with the flips set before the frame, and must give the same box.
    const Case cases[] = {
        {false, false, false, Rect(3, 0, 20, 30)}, {true, false, false, Rect(1, 0, 20, 30)},
        {false, true, false, Rect(3, 2, 20, 30)},  {true, true, false, Rect(1, 2, 20, 30)},
        {true, true, true, Rect(1, 2, 20, 30)},
    };
    for (const Case& each : cases) {
        Sprite* sprite = Sprite::create();
        if (each.flipsFirst) {
            sprite->setFlipX(each.flipX);
            sprite->setFlipY(each.flipY);
            sprite->setDisplayFrame(trimmedFrame());
        } else {
            sprite->setDisplayFrame(trimmedFrame());
            sprite->setFlipX(each.flipX);
            sprite->setFlipY(each.flipY);
        }
        EXPECT_EQ(sprite->getPictureBox(), each.box) << each.flipX << each.flipY << each.flipsFirst;
    }
    Sprite* emptied = Sprite::createWithSpriteFrame(trimmedFrame());
    emptied->setDisplayFrame(nullptr);
    EXPECT_EQ(emptied->getPictureBox(), Rect());
}
TEST_F(SpriteTest, PurgesKeepWhatLiveSpritesUse)
{
    std::string otherPath = m_dir.file("other.png");
    testsupport::ImageFiles::writePng(otherPath, 4, 4);
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    frames.addSpriteFrame(trimmedFrame(), "kept.png");
    frames.addSpriteFrame(SpriteFrame::create(TextureCache::instance().addImage(otherPath), Rect(0, 0, 4, 4)), "dropped.png");
    engine::AnimationCache& animations = engine::AnimationCache::instance();
    animations.addAnimation(engine::Animation::create({frames.spriteFrameByName("kept.png")}, 0.1f), "idle");
    Sprite* sprite = Sprite::createWithSpriteFrameName("kept.png");
    // The sprite is in no scene, so this reference is what keeps it alive when the pool is drained
    // next.
    sprite->retain();
    // Drops the references left over from the create calls. Until then every new object would look
    // used, and the purges below could not remove it.
    engine::AutoreleasePool::current().drain();

    // The order goes from holder to held: an animation holds frames and a frame holds its texture.
    // Purging textures first would keep other.png, because dropped.png would still refer to it.
    animations.removeUnusedAnimations();
    frames.removeUnusedSpriteFrames();
    TextureCache::instance().removeUnusedTextures();
    EXPECT_EQ(animations.animationByName("idle"), nullptr);
    EXPECT_EQ(frames.spriteFrameByName("dropped.png"), nullptr);
    // This frame survives because the sprite displays it, and its texture survives with it.
    EXPECT_EQ(frames.spriteFrameByName("kept.png"), sprite->displayFrame());
    EXPECT_EQ(TextureCache::instance().textureForKey(otherPath), nullptr);
    EXPECT_EQ(TextureCache::instance().textureForKey(m_path), sprite->getTexture());

    frames.removeSpriteFrames();
    EXPECT_EQ(frames.getSpriteFrameCount(), 0u);
    // A full clear empties the cache even of frames in use, but the sprite has its own hold on the
    // frame and keeps its size.
    EXPECT_EQ(sprite->getContentSize(), Size(24, 32));
    sprite->release();
}

} // namespace
