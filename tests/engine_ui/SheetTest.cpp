/*
 * Loads sprite sheets and animation lists from plist files, then looks up the results by name in
 * the shared caches. The fixture writes one real PNG, and the tests write the plists that cut
 * frames from it. Data passes from texture to sprite frame to animation, and finally to a sprite
 * that plays the animation while the harness steps time. Since the caches outlive a test, the
 * fixture empties them afterwards.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Animate.h"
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
using engine::SpriteFrameCache;

namespace {

// Supplies the outer dict, so the body must be a run of key and value pairs whose own dicts are
// closed.
std::string plist(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body
           + "\n</dict>\n</plist>\n";
}

class SheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The directory has to exist first, as writing a file does not create its parent folders.
        std::filesystem::create_directories(m_dir.file("UI"));
        ASSERT_TRUE(testsupport::ImageFiles::writePng(m_dir.file("UI/hero.png"), 128, 64));
    }
    void TearDown() override
    {
        // This drops animations that nothing else holds, while the next two calls clear frames and
        // textures whether used or not. Names such as hero_01.png would otherwise still resolve in
        // a later test.
        engine::AnimationCache::instance().removeUnusedAnimations();
        SpriteFrameCache::instance().removeSpriteFrames();
        engine::TextureCache::instance().removeAllTextures();
    }
    std::string write(const std::string& name, const std::string& contents)
    {
        const std::string path = m_dir.file(name);
        // The temporary stream closes here, so the contents are on disk before the path is handed
        // back to a loader.
        std::ofstream(path) << contents;
        return path;
    }

    testsupport::EngineHarness m_harness;
    testsupport::TempDir m_dir;
};

TEST_F(SheetTest, FramesOfEachSheetFormatAreCachedByName)
{
    // Format 2 names its texture in the metadata. The name is relative to the sheet, so hero.png
    // is found next to hero.plist without a texture argument.
    const std::string modern = write("UI/hero.plist", plist(R"(
<key>frames</key><dict>
  <key>hero_01.png</key><dict>
    <key>frame</key><string>{{2,4},{30,28}}</string><key>offset</key><string>{1,-2}</string>
    <key>rotated</key><true/><key>sourceSize</key><string>{32,32}</string></dict>
  <key>hero_02.png</key><dict>
    <key>frame</key><string>{{40,0},{20,20}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><false/><key>sourceSize</key><string>{20,20}</string></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer>
  <key>textureFileName</key><string>hero.png</string></dict>)"));
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile(modern));
    engine::SpriteFrame* first = SpriteFrameCache::instance().spriteFrameByName("hero_01.png");
    ASSERT_NE(first, nullptr);
    // The rectangle is kept as written, 30 x 28, even for a rotated frame; rotation is carried by
    // its own flag.
    EXPECT_EQ(first->getRect(), Rect(2, 4, 30, 28));
    EXPECT_EQ(first->getOffset(), Point(1, -2));
    EXPECT_TRUE(first->isRotated());
    EXPECT_EQ(first->getOriginalSize(), Size(32, 32));
    EXPECT_EQ(first->getTexture()->getPixelsWide(), 128);
    EXPECT_EQ(engine::Sprite::createWithSpriteFrameName("hero_02.png")->getContentSize(), Size(20, 20));

    // Format 3 stores the same facts under other keys. Its metadata names no texture, so the path
    // is passed in.
    const std::string newest = write("UI/other.plist", plist(R"(
<key>frames</key><dict>
  <key>btn.png</key><dict>
    <key>textureRect</key><string>{{0,32},{10,12}}</string><key>spriteOffset</key><string>{0,0}</string>
    <key>textureRotated</key><false/><key>spriteSourceSize</key><string>{14,12}</string></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>3</integer></dict>)"));
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile(newest, m_dir.file("UI/hero.png")));
    // 14 is the untrimmed width, against 10 in the texture rectangle, so the two sizes cannot be
    // mixed up unnoticed.
    EXPECT_EQ(SpriteFrameCache::instance().spriteFrameByName("btn.png")->getOriginalSize(), Size(14, 12));

    // No metadata at all: the sheet is read as the oldest layout, with x, y, width and height as
    // separate integers.
    const std::string oldest = write("UI/old.plist", plist(R"(
<key>frames</key><dict>
  <key>old.png</key><dict><key>x</key><integer>1</integer><key>y</key><integer>2</integer>
    <key>width</key><integer>3</integer><key>height</key><integer>4</integer></dict>
</dict>)"));
    // The sheet names no texture and no image called old.png lies beside it, so loading fails
    // until a texture path is given.
    EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile(oldest));
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile(oldest, m_dir.file("UI/hero.png")));
    EXPECT_EQ(SpriteFrameCache::instance().spriteFrameByName("old.png")->getRect(), Rect(1, 2, 3, 4));

    EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile(m_dir.file("UI/none.plist")));
}

TEST_F(SheetTest, AnimationsNameTheirFramesAndLoadTheirSheets)
{
    write("UI/hero.plist", plist(R"(
<key>frames</key><dict>
  <key>run_1.png</key><dict><key>frame</key><string>{{0,0},{16,16}}</string></dict>
  <key>run_2.png</key><dict><key>frame</key><string>{{16,0},{16,16}}</string></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer></dict>)"));
    // The two entries cover two spellings: frames as plain strings with delay, and frames as dicts
    // with delayPerUnit. The sheet listed under properties is loaded along with the list, which is
    // why the test never adds it itself.
    const std::string list = write("UI/anims.plist", plist(R"(
<key>animations</key><dict>
  <key>run</key><dict><key>frames</key><array><string>run_1.png</string><string>run_2.png</string>
    <string>run_9.png</string></array><key>delay</key><real>0.1</real></dict>
  <key>walk</key><dict><key>frames</key><array><dict><key>spriteframe</key><string>run_2.png</string></dict>
    </array><key>delayPerUnit</key><real>0.25</real></dict>
</dict>
<key>properties</key><dict><key>spritesheets</key><array><string>)" + m_dir.file("UI/hero.plist")
                                                  + R"(</string></array></dict>)"));
    engine::AnimationCache& cache = engine::AnimationCache::instance();
    ASSERT_TRUE(cache.addAnimationsWithFile(list));
    engine::Animation* run = cache.animationByName("run");
    ASSERT_NE(run, nullptr);
    // Three names are listed, but run_9.png is in no sheet. It is skipped and the animation
    // survives with two frames.
    ASSERT_EQ(run->getFrames().size(), 2u);
    EXPECT_EQ(run->getFrames()[1], SpriteFrameCache::instance().spriteFrameByName("run_2.png"));
    // Two frames at 0.1 seconds each.
    EXPECT_FLOAT_EQ(run->getDuration(), 0.2f);
    EXPECT_FLOAT_EQ(cache.animationByName("walk")->getDelayPerUnit(), 0.25f);
    EXPECT_FALSE(cache.addAnimationsWithFile(m_dir.file("UI/none.plist")));
}

TEST_F(SheetTest, ACachedAnimationPlaysOnceOnASprite)
{
    engine::Texture2D* texture = engine::TextureCache::instance().addImage(m_dir.file("UI/hero.png"));
    engine::SpriteFrame* first = engine::SpriteFrame::create(texture, Rect(0, 0, 16, 16));
    engine::SpriteFrame* second = engine::SpriteFrame::create(texture, Rect(16, 0, 16, 16));
    engine::SpriteFrame* third = engine::SpriteFrame::create(texture, Rect(32, 0, 16, 16));
    engine::AnimationCache::instance().addAnimation(engine::Animation::create({first, second, third}, 0.2f), "hit");
    engine::Scene* scene = m_harness.runScene(engine::Scene::create());
    // This rectangle matches none of the three animation frames, so a return to the starting
    // picture can be told apart from the last frame.
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture, Rect(0, 32, 10, 10));
    scene->addChild(sprite);
    engine::Sprite* restored = engine::Sprite::createWithTexture(texture, Rect(0, 32, 10, 10));
    // Taken before the animation starts, since playing it replaces the displayed frame.
    engine::SpriteFrame* original = restored->displayFrame();
    scene->addChild(restored);

    engine::Animation* hit = engine::AnimationCache::instance().animationByName("hit");
    sprite->runAction(engine::Animate::create(hit));
    // The second argument asks for the original frame to be put back at the end; without it the
    // sprite stays on the last frame.
    restored->runAction(engine::Animate::create(hit, true));
    m_harness.stepFrame();
    EXPECT_EQ(sprite->displayFrame(), first);
    // One frame plus 0.2 seconds is just past the first delay. Another 0.5 brings the total above
    // 3 * 0.2 = 0.6, so the animation is over and its action is gone.
    m_harness.stepSeconds(0.2);
    EXPECT_EQ(sprite->displayFrame(), second);
    m_harness.stepSeconds(0.5);
    EXPECT_EQ(sprite->displayFrame(), third);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(restored->displayFrame(), original);
    EXPECT_EQ(engine::Animate::create(nullptr), nullptr);
}

TEST_F(SheetTest, AFormatBeyondTheKnownOnesIsRefusedBeforeItBecomesAnInteger)
{
    // The first three have no int value, and 1e39 is even above the largest float, about 3.4e38,
    // so the range must be tested before any conversion. 4 is an ordinary integer, one past the
    // highest format used above.
    const std::string formats[] = {"<real>1e39</real>", "<real>-1e39</real>", "<string>nan</string>", "<integer>4</integer>"};
    for (const std::string& format : formats) {
        // The loop variable refers into the array, so the pointer difference is the index 0 to 3
        // and names a separate file per case.
        const std::string path = write("UI/bad" + std::to_string(&format - formats) + ".plist", plist(R"(
<key>frames</key><dict><key>x.png</key><dict><key>frame</key><string>{{0,0},{2,2}}</string></dict></dict>
<key>metadata</key><dict><key>format</key>)" + format + "</dict>"));
        // The frame entry and the texture path are usable, which leaves the format as the reason
        // for refusal. A refused sheet must also leave no frame behind in the cache.
        EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile(path, m_dir.file("UI/hero.png"))) << format;
        EXPECT_EQ(SpriteFrameCache::instance().spriteFrameByName("x.png"), nullptr) << format;
    }
}

} // namespace
