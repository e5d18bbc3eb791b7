/*
 * Checks image decoding and the shared texture cache against small image files written into a
 * temporary folder. The cache hands out one texture per path, reads sizes from the file headers,
 * drops unheld textures on a purge and can read its files again. Cached textures are reference
 * counted and tied to the autorelease pool, so tests that look at lifetimes retain and drain
 * explicitly. The cache is a singleton and is emptied after each test.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/ui/Image.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/TextureCache.h"
#include "support/ImageFiles.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::Image;
using engine::Texture2D;
using engine::TextureCache;
using testsupport::ImageFiles;

namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Without this the textures of one test would still be counted in the next, which may
        // expect a count of zero.
        TextureCache::instance().removeAllTextures();
        engine::AutoreleasePool::current().drain();
    }

    testsupport::TempDir m_dir;
};

TEST_F(TextureCacheTest, DecodesPngAndJpegWhateverTheExtensionCase)
{
    struct Case {
        const char* name;
        bool jpeg;
    };
    for (const Case& c : {Case{"bag.png", false}, Case{"BG.PNG", false}, Case{"hero.jpg", true}, Case{"Map.JPG", true}}) {
        std::string path = m_dir.file(c.name);
        ASSERT_TRUE(c.jpeg ? ImageFiles::writeJpeg(path, 12, 7) : ImageFiles::writePng(path, 12, 7));
        Image image;
        ASSERT_TRUE(image.initWithFile(path)) << c.name;
        EXPECT_EQ(image.getWidth(), 12);
        EXPECT_EQ(image.getHeight(), 7);
        // Four bytes per pixel in both formats, so a JPEG is widened as well: 12 x 7 x 4 = 336
        // bytes.
        EXPECT_EQ(image.getPixels().size(), 12u * 7u * 4u);
    }
}

TEST_F(TextureCacheTest, MissingOrBrokenFilesGiveNoTexture)
{
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // cache reads it.
    std::ofstream(m_dir.file("broken.png")) << "not an image";
    EXPECT_EQ(TextureCache::instance().addImage(m_dir.file("absent.png")), nullptr);
    EXPECT_EQ(TextureCache::instance().addImage(m_dir.file("broken.png")), nullptr);
    EXPECT_EQ(TextureCache::instance().addImage(""), nullptr);
    ImageFiles::writePng(m_dir.file("case.png"), 2, 2);
    // The case of the file name counts, unlike the case of the extension when the format is
    // chosen.
    EXPECT_EQ(TextureCache::instance().addImage(m_dir.file("CASE.png")), nullptr);
    EXPECT_EQ(TextureCache::instance().getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, SharesOneTexturePerPathAndPurgeKeepsWhatIsHeld)
{
    ImageFiles::writePng(m_dir.file("a.png"), 4, 8);
    ImageFiles::writePng(m_dir.file("b.png"), 2, 2);
    TextureCache& cache = TextureCache::instance();
    Texture2D* held = cache.addImage(m_dir.file("a.png"));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(cache.addImage(m_dir.file("a.png")), held);
    EXPECT_EQ(held->getPixelsWide(), 4);
    EXPECT_EQ(held->getPixelsHigh(), 8);
    cache.addImage(m_dir.file("b.png"));
    // Makes the test an owner of this texture; b.png gets no such reference and is the one the
    // purge should drop.
    held->retain();
    // The pool is drained before the purge, so a reference still pending there cannot make b.png
    // look held.
    engine::AutoreleasePool::current().drain();

    cache.removeUnusedTextures();
    EXPECT_EQ(cache.textureForKey(m_dir.file("b.png")), nullptr);
    EXPECT_EQ(cache.textureForKey(m_dir.file("a.png")), held);

    cache.removeAllTextures();
    EXPECT_EQ(cache.getTextureCount(), 0u);
    // Emptying the cache gave up its own reference only, so the texture stays readable until the
    // test's release below.
    EXPECT_EQ(held->getPixelsWide(), 4);
    held->release();
}

// Screens are laid out from the sizes alone: nothing is decoded until the renderer draws it.
TEST_F(TextureCacheTest, SizesComeFromTheHeadersWithNothingDecoded)
{
    ImageFiles::writePng(m_dir.file("wide.png"), 30, 2);
    ImageFiles::writeJpeg(m_dir.file("photo.jpg"), 7, 11);
    // A whole header before a damaged body: reported when it is first drawn.
    ImageFiles::writePng(m_dir.file("cut.png"), 6, 5);
    // A PNG starts with its header and ends with a 12-byte end chunk. Cutting 20 bytes therefore
    // reaches into the chunk before it and leaves the 6 by 5 size readable.
    std::filesystem::resize_file(m_dir.file("cut.png"), std::filesystem::file_size(m_dir.file("cut.png")) - 20);
    // The total runs on for the whole process, so it is compared with its earlier value and not
    // with zero.
    const std::uint64_t decodedBefore = Image::getDecodedByteTotal();
    testsupport::LogCapture log;
    TextureCache& cache = TextureCache::instance();
    const struct {
        const char* name;
        int width;
        int height;
    } cases[] = {{"wide.png", 30, 2}, {"photo.jpg", 7, 11}, {"cut.png", 6, 5}};
    for (const auto& c : cases) {
        Texture2D* texture = cache.addImage(m_dir.file(c.name));
        ASSERT_NE(texture, nullptr) << c.name;
        EXPECT_EQ(texture->getPixelsWide(), c.width) << c.name;
        EXPECT_EQ(texture->getPixelsHigh(), c.height) << c.name;
    }
    cache.reloadAllTextures();
    EXPECT_EQ(cache.textureForKey(m_dir.file("photo.jpg"))->getPixelsHigh(), 11);
    EXPECT_EQ(Image::getDecodedByteTotal(), decodedBefore);
    // Nothing was logged for cut.png either: reading its size does not notice the damaged body.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(TextureCacheTest, ReloadReadsTheFilesAgain)
{
    std::string path = m_dir.file("grow.png");
    ImageFiles::writePng(path, 3, 3);
    Texture2D* texture = TextureCache::instance().addImage(path);
    ImageFiles::writePng(path, 5, 6);
    TextureCache::instance().reloadAllTextures();
    // The reload updates the existing object, so a pointer taken before it shows the new 5 by 6
    // size.
    EXPECT_EQ(texture->getPixelsWide(), 5);
    EXPECT_EQ(texture->getPixelsHigh(), 6);
}

} // namespace
