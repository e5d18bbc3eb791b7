/*
 * Builds small PNG and JPEG files in a temporary directory, reads them back as bytes and feeds
 * them, whole, cut or altered, to Image. Successful decodes are checked by size and pixels,
 * refusals by the log lines that the fixture's sink collects. The side limit, the log sink and the
 * byte totals are static or global, so the fixture puts the first two back after each test, and
 * the tests read the totals as differences from a starting value.
 */
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "support/ImageFiles.h"
#include "support/TempDir.h"

using engine::Image;
using testsupport::ImageFiles;

namespace {

using Bytes = std::vector<unsigned char>;

class ImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink captures this, so it must not outlive the fixture. The one it replaces is kept
        // for TearDown to put back.
        m_previousSink = engine::setLogSink([this](engine::LogPriority, const std::string&, const std::string& line) {
            m_log.push_back(line);
        });
    }
    void TearDown() override
    {
        // The limit is static: without this reset, the 64 set in one test would make later tests
        // refuse larger pictures.
        Image::setLargestSide(Image::kDefaultLargestSide);
        engine::setLogSink(m_previousSink);
    }

    // Each call overwrites the same made.png, which is harmless because the caller gets the bytes
    // and not the path.
    Bytes pngOf(int width, int height)
    {
        const std::string path = m_dir.file("made.png");
        EXPECT_TRUE(ImageFiles::writePng(path, width, height));
        return bytesOf(path);
    }
    Bytes jpegOf(int width, int height)
    {
        const std::string path = m_dir.file("made.jpg");
        EXPECT_TRUE(ImageFiles::writeJpeg(path, width, height));
        return bytesOf(path);
    }
    static Bytes bytesOf(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        // Reads the raw stream buffer, so bytes that look like white space are kept. A file that
        // can't be opened gives an empty vector.
        return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // Decodes and expects a refusal with a log line naming the source.
    void expectRefused(const Bytes& bytes, const std::string& source)
    {
        // Clears earlier lines, so that the last line checked below can only come from this
        // decode.
        m_log.clear();
        Image image;
        EXPECT_FALSE(image.initWithBytes(bytes.data(), bytes.size(), source)) << source;
        EXPECT_EQ(image.getWidth(), 0) << source;
        EXPECT_TRUE(image.getPixels().empty()) << source;
        // Must stop here when nothing was logged, since back() on an empty vector is undefined.
        // ASSERT leaves only this helper; the calling test goes on.
        ASSERT_FALSE(m_log.empty()) << source;
        EXPECT_NE(m_log.back().find(source), std::string::npos) << m_log.back();
    }

    testsupport::TempDir m_dir;
    engine::LogSink m_previousSink;
    std::vector<std::string> m_log;
};

// A 2 x 2 uncompressed true-colour TGA and a 1 x 1 BMP: formats other decoders take.
Bytes tga()
{
    Bytes bytes = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 32, 8};
    // Adds 2 * 2 * 4 = 16 bytes of pixel data, four for each pixel, to the 18 of the header, so
    // the file is complete and is not refused for being short.
    bytes.resize(bytes.size() + 2 * 2 * 4, 0x80);
    return bytes;
}

Bytes bmp()
{
    Bytes bytes = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0,
                   0, 0, 0, 0, 4, 0, 0, 0, 0x13, 0x0b, 0, 0, 0x13, 0x0b, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    bytes.insert(bytes.end(), {0x10, 0x20, 0x30, 0});
    return bytes;
}

TEST_F(ImageTest, PngAndJpegDecodeToRgbaRows)
{
    const Bytes png = pngOf(5, 3);
    Image image;
    ASSERT_TRUE(image.initWithBytes(png.data(), png.size(), "made.png"));
    EXPECT_EQ(image.getWidth(), 5);
    EXPECT_EQ(image.getHeight(), 3);
    // Four bytes a pixel with no padding between rows: 5 * 3 * 4 = 60.
    ASSERT_EQ(image.getPixels().size(), 5u * 3u * 4u);
    EXPECT_EQ((std::vector<std::uint8_t>(image.getPixels().begin(), image.getPixels().begin() + 4)),
              (std::vector<std::uint8_t>{200, 0, 0, 255}));

    // The same Image is used again, so this also shows a second decode replacing the size and
    // pixels of the first.
    const Bytes jpeg = jpegOf(9, 4);
    ASSERT_TRUE(image.initWithBytes(jpeg.data(), jpeg.size(), "made.jpg"));
    EXPECT_EQ(image.getWidth(), 9);
    EXPECT_EQ(image.getHeight(), 4);
    ASSERT_EQ(image.getPixels().size(), 9u * 4u * 4u);
    // JPEG is lossy, so the red value may be off by up to 8. It stores no alpha, so the decoder
    // has to fill in exactly 255.
    EXPECT_NEAR(image.getPixels()[0], 200, 8);
    EXPECT_EQ(image.getPixels()[3], 255);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(ImageTest, OnlyPngAndJpegSignaturesAreDecoded)
{
    expectRefused(tga(), "bomb.tga");
    expectRefused(bmp(), "tall.bmp");
    expectRefused(Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}, "small.gif");
    expectRefused(Bytes{'P', '6', '\n', '1', ' ', '1', '\n', '2', '5', '5', '\n', 1, 2, 3}, "dot.ppm");
    // A PNG's bytes behind another name's extension still read as a PNG; a TGA named .png does not.
    const Bytes png = pngOf(2, 2);
    Image image;
    EXPECT_TRUE(image.initWithBytes(png.data(), png.size(), "renamed.tga"));
    expectRefused(tga(), "bomb.png");
}

TEST_F(ImageTest, ImagesBeyondTheLargestTextureAreRefusedBeforeDecoding)
{
    Image image;
    // The limit is inclusive: a side of 4096 passes and 4097 is refused, in width and in height
    // alike, even when the other side is 1.
    const Bytes widest = pngOf(4096, 1);
    EXPECT_TRUE(image.initWithBytes(widest.data(), widest.size(), "widest.png"));
    expectRefused(pngOf(4097, 1), "wide.png");
    expectRefused(pngOf(1, 4097), "tall.png");
    expectRefused(jpegOf(1, 4097), "tall.jpg");

    // A lowered limit applies to the next decode. 64 x 64 still fits, while one side of 65 is
    // enough for a refusal. TearDown restores the default.
    Image::setLargestSide(64);
    const Bytes fits = jpegOf(64, 64);
    EXPECT_TRUE(image.initWithBytes(fits.data(), fits.size(), "fits.jpg"));
    expectRefused(pngOf(65, 10), "over.png");
    expectRefused(jpegOf(10, 65), "over.jpg");
    // Reads the line left by the expectRefused call just above, so the order of these two matters.
    // The message gives width before height.
    EXPECT_NE(m_log.back().find("10 x 65"), std::string::npos) << m_log.back();
}

// A few kilobytes of many tiny scans would take minutes at the largest size.
TEST_F(ImageTest, AProgressiveJpegOfTooManyScansIsRefused)
{
    const std::string usual = m_dir.file("usual.jpg");
    const std::string scattered = m_dir.file("scattered.jpg");
    // Both files are 16 x 16, far below the side limit, and differ only in the last argument, so
    // the refusal can't come from the dimensions.
    ASSERT_TRUE(ImageFiles::writeProgressiveJpeg(usual, 16, 16, 5));
    ASSERT_TRUE(ImageFiles::writeProgressiveJpeg(scattered, 16, 16, 63));
    Image image;
    const Bytes fine = bytesOf(usual);
    ASSERT_TRUE(image.initWithBytes(fine.data(), fine.size(), "usual.jpg"));
    EXPECT_NEAR(image.getPixels()[0], 200, 8);
    expectRefused(bytesOf(scattered), "scattered.jpg");
    EXPECT_NE(m_log.back().find("more than 100 scans"), std::string::npos) << m_log.back();
}

// The last bytes cut off: the header is whole, the pixels are not.
Bytes withoutEnd(const Bytes& bytes, std::size_t cut)
{
    // cut must not be larger than bytes.size(), or the end iterator would fall before the
    // beginning.
    return Bytes(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(cut));
}

TEST_F(ImageTest, AHeaderGivesTheSizeAloneWithNothingDecoded)
{
    struct Case {
        Bytes bytes;
        const char* source;
        int width;
        int height;
    };
    const Bytes png = pngOf(5, 3);
    const Bytes jpeg = jpegOf(9, 4);
    // A damaged body reads as well as a whole one: only a decode finds it.
    const Case cases[] = {{png, "made.png", 5, 3},
                          {jpeg, "made.jpg", 9, 4},
                          {withoutEnd(png, 20), "cut.png", 5, 3},
                          {withoutEnd(jpeg, 10), "cut.jpg", 9, 4},
                          {pngOf(4096, 1), "widest.png", 4096, 1}};
    // The total covers the whole process and may already be above zero from other tests, so only
    // its change is compared.
    const std::uint64_t decodedBefore = Image::getDecodedByteTotal();
    for (const Case& c : cases) {
        Image header;
        ASSERT_TRUE(header.initHeaderWithBytes(c.bytes.data(), c.bytes.size(), c.source)) << c.source;
        EXPECT_EQ(header.getWidth(), c.width) << c.source;
        EXPECT_EQ(header.getHeight(), c.height) << c.source;
        EXPECT_TRUE(header.getPixels().empty()) << c.source;
    }
    // The total is unchanged after five headers, one of them 4096 wide, which shows that no pixels
    // were produced on the way.
    EXPECT_EQ(Image::getDecodedByteTotal(), decodedBefore);
    EXPECT_TRUE(m_log.empty());

    Image image;
    ASSERT_TRUE(image.initWithBytes(png.data(), png.size(), "made.png"));
    // A real decode of the 5 x 3 picture adds 5 * 3 * 4 = 60 bytes, so the unchanged total above
    // is not just a counter that stands still.
    EXPECT_EQ(Image::getDecodedByteTotal(), decodedBefore + 5u * 3u * 4u);
    const Bytes cutPng = withoutEnd(png, 20);
    EXPECT_FALSE(image.initWithBytes(cutPng.data(), cutPng.size(), "cut.png"));
    ASSERT_FALSE(m_log.empty());
    // rfind with position 0 can match only at the start, so this tests for a prefix. The reason in
    // the brackets is left open.
    EXPECT_EQ(m_log.back().rfind("Image: cut.png is a damaged PNG (", 0), 0u) << m_log.back();
    const Bytes cutJpeg = withoutEnd(jpeg, 10);
    EXPECT_FALSE(image.initWithBytes(cutJpeg.data(), cutJpeg.size(), "cut.jpg"));
    EXPECT_EQ(m_log.back().rfind("Image: cut.jpg is not a readable JPEG (", 0), 0u) << m_log.back();
}

TEST_F(ImageTest, AHeaderIsRefusedForWhatDecodingRefusesBeforeThePixels)
{
    const Bytes small = pngOf(4, 4);
    const std::pair<Bytes, const char*> refused[] = {{tga(), "bomb.tga"},
                                                     {pngOf(4097, 1), "wide.png"},
                                                     {jpegOf(1, 4097), "tall.jpg"},
                                                     {Bytes(small.begin(), small.begin() + 20), "short.png"},
                                                     {Bytes(), "nothing.png"}};
    for (const auto& [bytes, source] : refused) {
        m_log.clear();
        Image header;
        EXPECT_FALSE(header.initHeaderWithBytes(bytes.data(), bytes.size(), source)) << source;
        EXPECT_EQ(header.getWidth(), 0) << source;
        ASSERT_FALSE(m_log.empty()) << source;
        EXPECT_NE(m_log.back().find(source), std::string::npos) << m_log.back();
    }
}

// What images hold is counted, so a picture left in memory after its use shows.
TEST_F(ImageTest, HeldPixelsAreCountedUntilTheImageGoes)
{
    const std::size_t heldBefore = Image::getHeldByteTotal();
    const Bytes small = pngOf(2, 2);
    const Bytes large = pngOf(8, 2);
    {
        Image image;
        ASSERT_TRUE(image.initWithBytes(small.data(), small.size(), "small.png"));
        // 2 * 2 * 4 = 16 bytes are held.
        EXPECT_EQ(Image::getHeldByteTotal(), heldBefore + 16u);
        ASSERT_TRUE(image.initWithBytes(large.data(), large.size(), "large.png"));
        // The new pixels replace the old: 8 * 2 * 4 = 64 bytes, not 16 + 64 = 80.
        EXPECT_EQ(Image::getHeldByteTotal(), heldBefore + 64u);
        const Bytes other = tga();
        EXPECT_FALSE(image.initWithBytes(other.data(), other.size(), "bomb.tga"));
        // A refused decode leaves the earlier pixels in place, so they still count.
        EXPECT_EQ(Image::getHeldByteTotal(), heldBefore + 64u);
        ASSERT_TRUE(image.initHeaderWithBytes(small.data(), small.size(), "small.png"));
        // Reading only a header gives up the pixels held before, and the count falls back to where
        // it began.
        EXPECT_EQ(Image::getHeldByteTotal(), heldBefore);
        // Decodes once more so that the image holds pixels when the scope ends. Otherwise the last
        // check would say nothing about the destructor.
        ASSERT_TRUE(image.initWithBytes(small.data(), small.size(), "small.png"));
    }
    EXPECT_EQ(Image::getHeldByteTotal(), heldBefore);
}

TEST_F(ImageTest, DamagedFilesGiveNoImageAndKeepTheOldOne)
{
    const Bytes png = pngOf(16, 16);
    const Bytes jpeg = jpegOf(16, 16);
    Image image;
    ASSERT_TRUE(image.initWithBytes(png.data(), png.size(), "good.png"));

    // The PNG is cut after its 8-byte signature and at half its length, the JPEG after three bytes
    // and at half, so both the header and the body are hit.
    const Bytes cuts[] = {Bytes(png.begin(), png.begin() + 8), Bytes(png.begin(), png.begin() + png.size() / 2),
                          Bytes(jpeg.begin(), jpeg.begin() + 3), Bytes(jpeg.begin(), jpeg.begin() + jpeg.size() / 2)};
    for (const Bytes& cut : cuts) {
        m_log.clear();
        EXPECT_FALSE(image.initWithBytes(cut.data(), cut.size(), "cut")) << cut.size();
        EXPECT_FALSE(m_log.empty());
        // The good 16 x 16 picture must survive each failed decode, with its size and its 1024
        // bytes still matching.
        EXPECT_EQ(image.getWidth(), 16);
        EXPECT_EQ(image.getPixels().size(), 16u * 16u * 4u);
    }
    // Every byte flipped in turn: each decode either succeeds within the limit or is refused.
    for (const Bytes& original : {png, jpeg}) {
        for (std::size_t at = 0; at < original.size(); ++at) {
            Bytes flipped = original;
            // XOR with a value other than zero changes the byte whatever it held: 0x00 becomes
            // 0x5a, and 0x5a becomes 0x00.
            flipped[at] ^= 0x5a;
            Image other;
            // Some flips leave a readable file, so success is allowed as long as the pixel buffer
            // agrees with the reported size.
            if (other.initWithBytes(flipped.data(), flipped.size(), "flipped")) {
                EXPECT_EQ(other.getPixels().size(), std::size_t(other.getWidth()) * std::size_t(other.getHeight()) * 4u);
            }
        }
    }
    EXPECT_FALSE(image.initWithBytes(nullptr, 0, "nothing"));
}

} // namespace
