/*
 * Compares the running width of a LineMeter with a full text layout in the same font and size, for
 * growing prefixes and for the whole text appended at once. The samples mix spaces, tabs, line
 * breaks, wide characters and broken UTF-8.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/LineMeter.h"
#include "engine/ui/TextLayout.h"

using engine::LineMeter;

namespace {

float labelWidth(const std::string& text)
{
    return engine::TextLayout::layout(text, "helvetica", 18.0f, engine::Size(), engine::TextAlignment::Left,
                                      engine::VerticalTextAlignment::Top)
        .getSize()
        .width;
}

TEST(LineMeterTest, AGrowingTextMeasuresAsALabelWithoutDimensionsShowsIt)
{
    const std::string texts[] = {"abc",          "ab  ",          "\t a b\t",  "暴击 x10",     "long line\nshort",
                                 "a\n\nbcdefg  ", "中文\n  ", "bad \xE4\xB8 end", "\xFF\xFE", ""};
    for (const std::string& text : texts) {
        LineMeter meter("helvetica", 18.0f);
        // A character at a time (a cut or stray byte alone): every prefix measures as the label would.
        std::size_t start = 0;
        for (std::size_t end = 1; end <= text.size(); ++end) {
            // Skips ends that would split a character, since UTF-8 continuation bytes have 10 as
            // their top bits. A wide character of three bytes is thus appended whole, while 0xFF
            // and 0xFE go in singly.
            if (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) continue;
            meter.append(text.substr(start, end - start));
            start = end;
            EXPECT_FLOAT_EQ(labelWidth(text.substr(0, end)), meter.width()) << text.substr(0, end);
        }
        LineMeter whole("helvetica", 18.0f);
        whole.append(text);
        EXPECT_FLOAT_EQ(labelWidth(text), whole.width()) << text;
        whole.clear();
        EXPECT_EQ(0.0f, whole.width());
    }
}

} // namespace
