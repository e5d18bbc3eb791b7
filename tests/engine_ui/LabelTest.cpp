/*
 * Creates text labels and bitmap-font labels and compares their content size with widths and
 * heights worked out by hand from the font metrics. Setters are then called on the same label to
 * show that the text is laid out again at once. Other cases cover null text, unknown font names
 * and font files that can't be used, and an engine harness is kept running around each test.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/BitmapFont.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texture2D.h"
#include "support/EngineHarness.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::BitmapLabel;
using engine::Label;
using engine::Size;
using engine::TextAlignment;

namespace {

class LabelTest : public ::testing::Test {
protected:
    // Runs while the harness and the temporary directory still exist, since members are destroyed
    // only after TearDown.
    void TearDown() override { engine::BitmapFont::purgeUnusedFonts(); }

    testsupport::EngineHarness m_harness;
    testsupport::TempDir m_dir;
};

// Default metrics: narrow characters advance half the size, wide ones the size; lines are
// 1.25 x size high.
TEST_F(LabelTest, ContentSizeIsTheLaidOutText)
{
    Label* label = Label::create("暴击 ok", "Helvetica", 20);
    ASSERT_NE(label, nullptr);
    // Two wide characters give 2 * 20 and the space, o and k 3 * 10, so 70 wide. One line is 1.25
    // * 20 = 25 high.
    EXPECT_EQ(label->getContentSize(), Size(70, 25));
    EXPECT_EQ(label->getTexture()->getPixelsWide(), 70);

    label->setString("a\nbb");
    // The width is that of the longest line, 2 * 10 = 20, and two lines of 25 make 50.
    EXPECT_EQ(label->getContentSize(), Size(20, 50));
    label->setFontSize(40);
    EXPECT_EQ(label->getContentSize(), Size(40, 100));
    EXPECT_EQ(label->getFontSize(), 40);
}

TEST_F(LabelTest, DimensionsWithHeightZeroGrowAndFixedHeightsCut)
{
    Label* label = Label::create("aa bb cc dd", "", 20, Size(50, 0), TextAlignment::Left);
    // Five narrow characters fill the width of 50, so the text wraps into "aa bb" and "cc dd".
    // Height 0 sets no limit, and the label grows to 2 * 25 = 50.
    EXPECT_EQ(label->getContentSize(), Size(50, 50));
    label->setDimensions(Size(50, 30));
    EXPECT_EQ(label->getContentSize(), Size(50, 30));
    // A height of 30 has room for one line of 25 but not for 50, so the second line is dropped.
    EXPECT_EQ(label->getLayout().getLines().size(), 1u);
    label->setHorizontalAlignment(TextAlignment::Right);
    label->setVerticalAlignment(engine::VerticalTextAlignment::Bottom);
    EXPECT_EQ(label->getHorizontalAlignment(), TextAlignment::Right);
    // The line is exactly as wide as the box, so aligning right leaves no space to shift it and x
    // stays 0. Aligning to the bottom puts y at 0, although the box is 5 higher than the line.
    EXPECT_FLOAT_EQ(label->getLayout().getLines()[0].origin.x, 0);
    EXPECT_FLOAT_EQ(label->getLayout().getLines()[0].origin.y, 0);
}

TEST_F(LabelTest, NullTextShowsAnEmptyLabelAndUnknownFontsMeasureWithTheDefault)
{
    Label* missing = Label::create(nullptr, "Arial", 20);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getString(), "");
    EXPECT_EQ(missing->getContentSize(), Size(0, 0));
    // Gives the label some text first, so that the null below has something to clear.
    missing->setString("ab");
    missing->setString(nullptr);
    EXPECT_EQ(missing->getString(), "");

    // The known names show with the Latin face on purpose; any other falls back, a misspelt one logged.
    struct Font {
        const char* name;
        engine::FontNames::Face face;
        std::size_t logLines;
    };
    // Names match without regard to case. An empty name also falls back to the default face, but
    // is not logged as a misspelling.
    const Font fonts[] = {{"Helvetica", engine::FontNames::Face::Latin, 0},
                          {"helvetica", engine::FontNames::Face::Latin, 0},
                          {"HELVETICA-BOLD", engine::FontNames::Face::Latin, 0},
                          {"Courier", engine::FontNames::Face::Latin, 0},
                          {"Helvatica-Bold", engine::FontNames::Face::Default, 1},
                          {"", engine::FontNames::Face::Default, 0}};
    for (const Font& font : fonts) {
        // A new capture in each round keeps the count to the lines of this one font.
        testsupport::LogCapture log;
        Label* label = Label::create("ab", font.name, 20);
        // The size is the same for each name, so the face chosen does not change the measuring.
        EXPECT_EQ(label->getContentSize(), Size(20, 25)) << font.name;
        EXPECT_EQ(label->getFontName(), font.name);
        EXPECT_EQ(label->getFontFace(), font.face) << font.name;
        EXPECT_EQ(log.countMentions("no font is named"), font.logLines) << font.name;
    }
    Label* renamed = Label::create("ab", "Arial", 20);
    renamed->setFontName("Chalkduster");
    EXPECT_EQ(renamed->getFontName(), "Chalkduster");
    renamed->setColor(engine::Color3B(255, 0, 0));
    renamed->setOpacity(10);
    EXPECT_EQ(renamed->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(renamed->getOpacity(), 10);
}

TEST_F(LabelTest, BitmapLabelMeasuresWithTheFontGlyphs)
{
    std::string fnt = m_dir.file("game.fnt");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // label reads it. The page image is not written, and the label is still created.
    std::ofstream(fnt) << "info face=\"game font\" size=32\n"
                          "common lineHeight=36 base=30 scaleW=256 scaleH=256 pages=1\n"
                          "page id=0 file=\"game.png\"\n"
                          "chars count=3\n"
                          "char id=26292 x=0 y=0 width=30 height=31 xoffset=1 yoffset=0 xadvance=32 page=0\n"
                          "char id=20987 x=32 y=0 width=30 height=31 xoffset=1 yoffset=0 xadvance=31 page=0\n"
                          "char id=49 x=64 y=0 width=14 height=31 xoffset=0 yoffset=0 xadvance=16 page=0\n";
    BitmapLabel* label = BitmapLabel::create("暴击", fnt);
    ASSERT_NE(label, nullptr);
    // The width adds the xadvance values, 32 + 31 = 63, not the glyph widths of 30. The height is
    // one lineHeight.
    EXPECT_EQ(label->getContentSize(), Size(63, 36));
    label->setString("1\n11");
    EXPECT_EQ(label->getContentSize(), Size(32, 72));
    label->setString("1x");
    // The font has no glyph for x, so it adds nothing and only the 16 of the 1 remains.
    EXPECT_EQ(label->getContentSize(), Size(16, 36));
    label->setString(nullptr);
    EXPECT_EQ(label->getString(), "");
    label->setColor(engine::Color3B(255, 255, 0));
    label->setOpacity(0);
    EXPECT_EQ(label->getColor(), engine::Color3B(255, 255, 0));
    EXPECT_EQ(label->getOpacity(), 0);

    // A file that opens but lacks the common line and the glyphs gives null, just like a file that
    // doesn't exist.
    std::ofstream(m_dir.file("empty.fnt")) << "info face=\"x\"\n";
    EXPECT_EQ(BitmapLabel::create("1", m_dir.file("empty.fnt")), nullptr);
    EXPECT_EQ(BitmapLabel::create("1", m_dir.file("absent.fnt")), nullptr);
}

} // namespace
