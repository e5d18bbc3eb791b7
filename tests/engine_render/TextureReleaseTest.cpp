/*
 * Swaps scenes through the Director and watches whether their pictures are let go, by two
 * measures: the texture cache, looked up by file path, and the renderer's count of uploaded
 * textures. Frames are drawn between a switch and its checks, since pictures are uploaded as they
 * are drawn and release is only expected after further frames. Pixel checks at (100, 100) confirm
 * which scene is showing.
 */
#include "RenderFixture.h"

#include "engine/scene/Director.h"
#include "engine/ui/Texture2D.h"

namespace rendertest {
namespace {

// The pictures of a scene that went leave the texture cache and the context with it, however
// they were drawn; those a live scene still shows stay.
class TextureReleaseTest : public RenderFixture {
protected:
    // The scene is only built here; the caller hands it to the Director. At scale 1 a 4 x 4
    // picture covers 98 to 102 on both axes, so (100, 100) falls inside it.
    engine::Scene* sceneShowing(const std::string& path)
    {
        engine::Scene* shown = engine::Scene::create();
        engine::Sprite* sprite = engine::Sprite::create(path);
        EXPECT_NE(sprite, nullptr) << path;
        if (sprite) {
            sprite->setPosition(100, 100);
            shown->addChild(sprite);
        }
        return shown;
    }
    bool cached(const std::string& path) { return engine::TextureCache::instance().textureForKey(path) != nullptr; }
    // Small pictures sharing a page still count one by one: two 4 x 4 pictures are expected as 2.
    std::size_t uploaded() { return m_drawing.renderer().getTextureCount(); }
};

TEST_F(TextureReleaseTest, AReplacedScenesPicturesGoAndACoveredScenesStay)
{
    const std::string covered = writeFilled("covered.png", 4, 4, kRed);
    const std::string replaced = writeFilled("replaced.png", 4, 4, kGreen);
    const std::string shown = writeFilled("shown.png", 4, 4, kBlue);
    addSprite(covered, 100, 100);
    drawFrame();
    engine::Director::instance().pushScene(sceneShowing(replaced));
    drawFrame();
    EXPECT_TRUE(near(kGreen, drawFrame().pixel(100, 100)));
    EXPECT_EQ(uploaded(), 2u);

    engine::Director::instance().replaceScene(sceneShowing(shown));
    EXPECT_TRUE(near(kBlue, drawFrame().pixel(100, 100)));
    // Release is checked after the second frame following the switch, not the first.
    drawFrame();
    EXPECT_FALSE(cached(replaced));
    EXPECT_TRUE(cached(covered));
    EXPECT_TRUE(cached(shown));
    EXPECT_EQ(uploaded(), 2u);

    // Back on the covered scene, its picture is still the one drawn.
    engine::Director::instance().popScene();
    EXPECT_TRUE(near(kRed, drawFrame().pixel(100, 100)));
    drawFrame();
    EXPECT_FALSE(cached(shown));
    EXPECT_EQ(uploaded(), 1u);
}

TEST_F(TextureReleaseTest, TenScreensInTurnLeaveOnlyTheShownScreensPicturesBehind)
{
    // Neighbouring screens differ in colour, so a picture left from the screen before would fail
    // the pixel check.
    const Color4B colours[] = {kRed, kGreen, kBlue, kWhite};
    std::string last;
    for (int screen = 0; screen < 10; ++screen) {
        SCOPED_TRACE(screen);
        const std::string path = writeFilled("screen" + std::to_string(screen) + ".png", 64, 64, colours[screen % 4]);
        engine::Director::instance().replaceScene(sceneShowing(path));
        EXPECT_TRUE(near(colours[screen % 4], drawFrame().pixel(100, 100)));
        drawFrame();
        if (!last.empty()) {
            EXPECT_FALSE(cached(last));
        }
        EXPECT_TRUE(cached(path));
        // Only the previous path is looked up, so this count is what catches pictures left from
        // earlier screens.
        EXPECT_EQ(uploaded(), 1u);
        last = path;
    }
}

TEST_F(TextureReleaseTest, TheOutgoingSceneOfATransitionLetsGoOnceTheTransitionEnds)
{
    const std::string first = writeFilled("first.png", 4, 4, kRed);
    addSprite(first, 100, 100);
    drawFrame();
    engine::Director::instance().replaceScene(sceneShowing(writeFilled("second.png", 4, 4, kGreen)),
                                              engine::SceneTransition::fade(0.5f));
    // Two frames of 1/30 s stay well inside the fade's first 0.25 s.
    drawFrame();
    drawFrame();
    // Still drawn, frozen, in the first half.
    EXPECT_TRUE(cached(first));
    m_harness.stepSeconds(1.0);
    EXPECT_FALSE(cached(first));
    EXPECT_EQ(uploaded(), 1u);
}

} // namespace
} // namespace rendertest
