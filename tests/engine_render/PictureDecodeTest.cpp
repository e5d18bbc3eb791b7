/*
 * Checks when pictures are decoded by reading Image's running byte totals and the captured log
 * around drawn frames. Each test adds its sprites first and asserts that no decoding, or no
 * complaint, has happened yet. It then draws one frame to trigger the work and another to show
 * that the work is not repeated.
 */
#include "RenderFixture.h"

#include <cstdint>
#include <filesystem>

#include "engine/ui/Image.h"
#include "support/LogCapture.h"

namespace rendertest {
namespace {

// A picture's pixels are decoded when it is first drawn, once however many sprites show it, and
// freed as soon as the context holds them; a damaged one is reported then, once.
class PictureDecodeTest : public RenderFixture {
protected:
    std::uint64_t decodedSinceStart() const { return engine::Image::getDecodedByteTotal() - m_decodedAtStart; }
    // The file with its last bytes cut off: a whole header before a damaged body.
    static void cutEnd(const std::string& path, std::uintmax_t bytes)
    {
        // Bytes must not exceed the file's size, since the unsigned subtraction would wrap to a
        // huge length.
        std::filesystem::resize_file(path, std::filesystem::file_size(path) - bytes);
    }

    // The total is shared by all pictures and not reset here, so each test's fresh fixture notes
    // where it stood and counts from there.
    const std::uint64_t m_decodedAtStart = engine::Image::getDecodedByteTotal();
};

TEST_F(PictureDecodeTest, EachPictureIsDecodedOnceWhenFirstDrawnAndFreedOnceUploaded)
{
    const std::string red = writeFilled("red.png", 8, 4, kRed);
    const std::string photo = m_files.file("photo.jpg");
    ASSERT_TRUE(testsupport::ImageFiles::writeJpeg(photo, 6, 6));
    addSprite(red, 100, 100);
    addSprite(red, 300, 100);
    addSprite(photo, 100, 400);
    engine::Sprite* hidden = addSprite(writeFilled("hidden.png", 5, 5, kGreen), 300, 400);
    hidden->setVisible(false);
    // The size is already known although no pixels have been decoded.
    EXPECT_EQ(hidden->getContentSize().width, 5.0f);
    EXPECT_EQ(decodedSinceStart(), 0u);

    EXPECT_TRUE(near(kRed, drawFrame().pixel(300, 100)));
    // Four bytes a pixel, for the JPEG too: (32 + 36) * 4 = 272. The red picture counts once for
    // its two sprites, and the hidden one adds nothing until it is shown.
    EXPECT_EQ(decodedSinceStart(), (8u * 4u + 6u * 6u) * 4u);
    EXPECT_EQ(engine::Image::getHeldByteTotal(), 0u);
    drawFrame();
    EXPECT_EQ(decodedSinceStart(), (8u * 4u + 6u * 6u) * 4u);

    hidden->setVisible(true);
    EXPECT_TRUE(near(kGreen, drawFrame().pixel(300, 400)));
    EXPECT_EQ(decodedSinceStart(), (8u * 4u + 6u * 6u + 5u * 5u) * 4u);
    EXPECT_EQ(engine::Image::getHeldByteTotal(), 0u);
}

TEST_F(PictureDecodeTest, ADamagedBodyIsReportedWhenFirstDrawnWithTheDecodersLine)
{
    const std::string png = writeFilled("cut.png", 16, 16, kRed);
    cutEnd(png, 20);
    const std::string jpeg = m_files.file("cut.jpg");
    ASSERT_TRUE(testsupport::ImageFiles::writeJpeg(jpeg, 16, 16));
    cutEnd(jpeg, 10);
    testsupport::LogCapture log;
    addSprite(png, 100, 100);
    addSprite(jpeg, 100, 400);
    addSprite(writeFilled("green.png", 4, 4, kGreen), 300, 300);
    EXPECT_TRUE(log.lines().empty());

    const engine::FramePixels frame = drawFrame();
    EXPECT_TRUE(near(kBlack, frame.pixel(100, 100)));
    EXPECT_TRUE(near(kBlack, frame.pixel(100, 400)));
    EXPECT_TRUE(near(kGreen, frame.pixel(300, 300)));
    // A second frame would double the counts below if a failed picture were tried again.
    drawFrame();
    // The first two lines stop at the bracket, so the decoder's own wording after it is not
    // pinned.
    const std::string lines[] = {"Image: " + png + " is a damaged PNG (", "Image: " + jpeg + " is not a readable JPEG (",
                                 "DeviceTextures: \"" + png + "\" no longer decodes and is not drawn",
                                 "DeviceTextures: \"" + jpeg + "\" no longer decodes and is not drawn"};
    for (const std::string& line : lines) {
        EXPECT_EQ(log.countMentions(line), 1u) << line;
    }
    EXPECT_EQ(engine::Image::getHeldByteTotal(), 0u);
}

} // namespace
} // namespace rendertest
