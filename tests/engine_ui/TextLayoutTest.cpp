/*
 * Checks how text is broken into lines, measured and placed in its box. The engine's default
 * metrics give fixed character widths, so the expected numbers can be worked out by hand. The
 * first test compares lines and total size over a table of texts, the second the origin of a
 * single line under different alignments.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

using engine::Size;
using engine::TextAlignment;
using engine::TextLayout;
using engine::VerticalTextAlignment;

namespace {

std::vector<std::string> lineTexts(const TextLayout& layout)
{
    std::vector<std::string> texts;
    // The layout works in UTF-32, so each line is turned back into UTF-8 to compare with the
    // literals of the table.
    for (const engine::TextLine& line : layout.getLines()) texts.push_back(engine::encodeUtf8(std::u32string(layout.textOf(line))));
    return texts;
}

// Default metrics at size 20: narrow 10, wide 20, line 25.
TEST(TextLayoutTest, BreaksAndMeasuresWithTheDefaultMetrics)
{
    struct Case {
        const char* text;
        Size dimensions;
        std::vector<std::string> lines;
        Size size;
    };
    // A zero dimension sets no limit. At width 50, "aa bb" is five narrow characters and just
    // fits, so "cc" starts a second line and the height is 2 x 25 = 50; a height of 30 has room
    // for one line only. The later rows keep things together at a break: a closing comma with the
    // character before it, an opening quote with what follows, and a combining mark or joined
    // emoji with its base.
    const Case cases[] = {
        {"ab", Size(), {"ab"}, Size(20, 25)},
        {"", Size(), {}, Size(0, 0)},
        {"one\ntwo three", Size(), {"one", "two three"}, Size(90, 50)},
        {"aa bb cc", Size(50, 0), {"aa bb", "cc"}, Size(50, 50)},
        {"aa   bb", Size(30, 0), {"aa", "bb"}, Size(30, 50)},
        {"abcdefgh", Size(30, 0), {"abc", "def", "gh"}, Size(30, 75)},
        {"暴击格挡", Size(40, 0), {"暴击", "格挡"}, Size(40, 50)},
        {"ab暴击", Size(40, 0), {"ab暴", "击"}, Size(40, 50)},
        {"aa bb cc", Size(50, 30), {"aa bb"}, Size(50, 30)},
        {"\xff" "a", Size(), {"\xEF\xBF\xBD" "a"}, Size(30, 25)},
        {"暴击，格挡", Size(40, 0), {"暴", "击，", "格挡"}, Size(40, 75)},
        {"暴击格“挡”", Size(80, 0), {"暴击格", "“挡”"}, Size(80, 50)},
        {"go don’t", Size(60, 0), {"go", "don’t"}, Size(60, 50)},
        {"ab❤️", Size(40, 0), {"ab", "❤️"}, Size(40, 50)},
        {"abcde\u0301", Size(50, 0), {"abcd", "e\u0301"}, Size(50, 50)},
        {"a👨\u200D👩", Size(40, 0), {"a", "👨\u200D👩"}, Size(40, 50)},
    };
    for (const Case& c : cases) {
        TextLayout layout = TextLayout::layout(c.text, "Helvetica", 20, c.dimensions, TextAlignment::Left,
                                               VerticalTextAlignment::Top);
        EXPECT_EQ(lineTexts(layout), c.lines) << c.text;
        EXPECT_EQ(layout.getSize(), c.size) << c.text;
    }
}

TEST(TextLayoutTest, AlignmentPlacesLinesInsideTheContent)
{
    struct Case {
        TextAlignment alignment;
        VerticalTextAlignment vertical;
        float x;
        float y;
    };
    // The line is 20 by 25 in a box of 100 by 100, leaving 80 and 75 to spare. Centring halves
    // both, to 40 and 37.5. The y axis points up, so the top line has the largest y.
    const Case cases[] = {
        {TextAlignment::Left, VerticalTextAlignment::Top, 0, 75},
        {TextAlignment::Center, VerticalTextAlignment::Center, 40, 37.5f},
        {TextAlignment::Right, VerticalTextAlignment::Bottom, 80, 0},
    };
    for (const Case& c : cases) {
        TextLayout layout = TextLayout::layout("ab", "", 20, Size(100, 100), c.alignment, c.vertical);
        ASSERT_EQ(layout.getLines().size(), 1u);
        EXPECT_FLOAT_EQ(layout.getLines()[0].origin.x, c.x);
        EXPECT_FLOAT_EQ(layout.getLines()[0].origin.y, c.y);
    }
}

} // namespace
