#include "AppShell/ToolsUtil.h"
#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(SpriteFolderTest, TheIdRangeChoosesTheFolder)
{
    const struct {
        int id;
        const char* path;
    } cases[] = {
        {10001, "Texture/Org/a.png"},    {19999, "Texture/Org/a.png"},   {20000, "a.png"},
        {20001, "Texture/Equ/a.png"},    {22999, "Texture/Equ/a.png"},   {23000, "a.png"},
        {23001, "Texture/Item/a.png"},   {24999, "Texture/Item/a.png"},  {25000, "a.png"},
        {25001, "Texture/Drug/a.png"},   {25499, "Texture/Drug/a.png"},  {25500, "a.png"},
        {25501, "Texture/God/a.png"},    {25999, "Texture/God/a.png"},   {26000, "a.png"},
        {26001, "Texture/Head/a.png"},   {26999, "Texture/Head/a.png"},  {27000, "a.png"},
        {27001, "Texture/Common/a.png"}, {27999, "Texture/Common/a.png"}, {28000, "a.png"},
        {28001, "Texture/Scene/a.png"},  {28999, "Texture/Scene/a.png"}, {29000, "a.png"},
        {10000, "a.png"},                {-3, "a.png"},                  {0, "Texture/Common/HaLei.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.path, ToolsUtil::spriteIdToReadImageName(c.id, "a.png")) << c.id;
    EXPECT_EQ("Texture/Common/HaLei.png", ToolsUtil::spriteIdToReadImageName(10001, ""));
}

TEST(NumberTextTest, DigitsOnlyAndBounded)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"12a", -1},         {"0012", 12},        {"", 0},           {"-5", -1},        {" 5", -1},
        {"2147483647", 2147483647}, {"2147483648", -1}, {"99999999999999999999", -1}, {"000000000000000000007", 7},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value, ToolsUtil::checkStringToInt(c.text)) << c.text;
    EXPECT_EQ("-42", ToolsUtil::intToString(-42));
    EXPECT_EQ("0", ToolsUtil::intToString(0));
}

TEST(GuideTypeTest, TypesRoundTripThroughTheirText)
{
    EXPECT_EQ("7", ToolsUtil::pickGuideType({7, -1}));
    EXPECT_EQ("7!9", ToolsUtil::pickGuideType({7, 9}));
    EXPECT_EQ("-1", ToolsUtil::pickGuideType({-1, -1}));
    EXPECT_EQ("-1!4", ToolsUtil::pickGuideType({-1, 4}));

    const struct {
        const char* text;
        int first;
        int second;
    } cases[] = {{"7!9", 7, 9}, {"7!9!11", 7, 9}, {"12", 12, -1}, {"-1", -1, -1}, {"", -1, -1}, {"x!3", -1, 3}};
    for (const auto& c : cases) {
        int types[2] = {55, 55};
        ToolsUtil::splitGuideType(c.text, types);
        EXPECT_EQ(c.first, types[0]) << c.text;
        EXPECT_EQ(c.second, types[1]) << c.text;
    }
}

class SetClock : public engine::Clock {
public:
    engine::ClockTime now() const override { return {1798761600, 250000}; }
};

TEST(CurrentTimeTest, ReadsTheEngineClockInWholeSecondsAndLocalTime)
{
    setenv("TZ", "CST-8", 1);
    tzset();
    SetClock clock;
    engine::Clock* previous = engine::Clock::setCurrent(&clock);
    EXPECT_EQ(1798761600, ToolsUtil::getCurrentTime());
    const std::tm* local = ToolsUtil::getCurrentTimeInfo();
    ASSERT_NE(nullptr, local);
    EXPECT_EQ(2027 - 1900, local->tm_year);
    EXPECT_EQ(0, local->tm_mon);
    EXPECT_EQ(1, local->tm_mday);
    EXPECT_EQ(8, local->tm_hour);
    engine::Clock::setCurrent(previous);
}

} // namespace
