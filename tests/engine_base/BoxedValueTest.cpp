/*
 * Checks that the boxed value types return what they were given, and that a boxed string converts
 * to numbers and truth values by fixed rules.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Bool.h"
#include "engine/base/Double.h"
#include "engine/base/Float.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase {
    const char* text;
    int asInt;
    float asFloat;
    bool asBool;
};

class BoxedValueTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(BoxedValueTest, StringReadsNumbersWithTheCLibraryRules)
{
    // A leading number is read and the rest ignored, leading blanks are skipped, and text without
    // a number gives 0. Truth follows the number, except that "true" counts as true although it
    // reads as 0.
    const NumberCase cases[] = {
        {"42", 42, 42.0f, true},     {"-7", -7, -7.0f, true},  {"3.75", 3, 3.75f, true},
        {"12abc", 12, 12.0f, true},  {"abc", 0, 0.0f, false},  {"", 0, 0.0f, false},
        {"true", 0, 0.0f, true},     {"0", 0, 0.0f, false},    {" 8", 8, 8.0f, true},
    };
    for (const NumberCase& c : cases) {
        engine::String* text = engine::String::create(c.text);
        EXPECT_EQ(c.asInt, text->toInt()) << c.text;
        EXPECT_FLOAT_EQ(c.asFloat, text->toFloat()) << c.text;
        // The fractions used are exact in binary, so widening the expected float to double loses
        // nothing.
        EXPECT_DOUBLE_EQ(static_cast<double>(c.asFloat), text->toDouble()) << c.text;
        EXPECT_EQ(c.asBool, text->toBool()) << c.text;
        EXPECT_STREQ(c.text, text->c_str());
    }
}

TEST_F(BoxedValueTest, NumbersAndBoolsKeepTheirValue)
{
    EXPECT_EQ(-12, engine::Integer::create(-12)->value());
    EXPECT_FLOAT_EQ(0.25f, engine::Float::create(0.25f)->value());
    // Far beyond the range of a float, so storing it in single precision would show.
    EXPECT_DOUBLE_EQ(1e300, engine::Double::create(1e300)->value());
    EXPECT_TRUE(engine::Bool::create(true)->value());
    EXPECT_FALSE(engine::Bool::create(false)->value());
}

} // namespace
