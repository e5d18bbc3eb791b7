/*
 * Checks the text helpers in StringUtil: relative and chat times, countdowns, input checks and hex
 * conversion. The time tests fix the zone and set the harness clock, then pass a moment in
 * milliseconds and compare the text, whose day words come from the package's text table. That
 * table belongs to the shared data object, so two tests also watch whether a call leaves it
 * loaded. The remaining tests need neither clock nor engine and run through tables of input and
 * expected output.
 */
#include "AppShell/DataInfoFile.h"
#include "AppShell/StringUtil.h"
#include "Data/GameDataManager.h"
#include "engine/io/FileUtils.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Seconds since the epoch of a local date and time (the test's zone is fixed in SetUp).
std::int64_t local(int year, int month, int day, int hour, int minute, int second = 0)
{
    std::tm broken {};
    // std::tm counts years from 1900 and months from zero, so June 2026 is stored as 126 and 5.
    broken.tm_year = year - 1900;
    broken.tm_mon = month - 1;
    broken.tm_mday = day;
    broken.tm_hour = hour;
    broken.tm_min = minute;
    broken.tm_sec = second;
    // A negative value lets mktime work out daylight saving from the zone itself.
    broken.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&broken));
}

class TimeTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Eight hours east of UTC, with no daylight saving, for every case.
        setenv("TZ", "CST-8", 1);
        // A POSIX zone string gives what must be added to local time to reach UTC, hence the minus
        // sign for a zone east of it. tzset makes the C library take up the new value.
        tzset();
        engine::FileUtils::instance().setResourceRoot(PACKAGE_RES_DIR);
    }
    void setNow(std::int64_t seconds) { m_engine.clock().set(seconds, 0); }

    struct TimeCase {
        std::int64_t now;
        std::int64_t time;
        const char* text;
    };
    // Each case: the clock set to `now`, the text `format` gives for `time` (seconds).
    void expectTexts(bool (*format)(std::int64_t, std::string&), const std::vector<TimeCase>& cases)
    {
        for (const TimeCase& c : cases) {
            setNow(c.now);
            std::string out = "old";
            // The cases are in seconds and the formatters take milliseconds.
            EXPECT_TRUE(format(c.time * 1000, out));
            EXPECT_EQ(c.text, out) << "now " << c.now << " time " << c.time;
        }
    }

    testsupport::EngineHarness m_engine;
};

// Anything up to 300 seconds old, or in the future, counts as just now. At 301 seconds the clock
// time appears: 11:54:59 is cut to 11:54. Days go by the calendar, so 23:59 seen at 00:30 is
// yesterday after only 31 minutes. The year is added by distance, not at New Year: 18 December is
// 179 days before 15 June and goes without it, 17 December is 180 days back and gets it.
TEST_F(TimeTextTest, RelativeTimesCountLocalCalendarDays)
{
    const std::int64_t noon = local(2026, 6, 15, 12, 0);
    const std::int64_t newYear = local(2027, 1, 1, 0, 30);
    expectTexts(StringUtil::getTimeString, {
        {noon, noon - 299, "刚刚"},
        {noon, noon + 10, "刚刚"},
        {noon, noon - 300, "刚刚"},
        {noon, noon - 301, "11:54"},
        {noon, local(2026, 6, 15, 0, 0), "00:00"},
        {local(2026, 6, 16, 0, 30), local(2026, 6, 15, 23, 59), "昨天23:59"},
        {noon, local(2026, 6, 13, 8, 5), "前天08:05"},
        {noon, local(2026, 6, 12, 8, 5), "06.12 08:05"},
        {newYear, local(2026, 12, 31, 12, 0), "昨天12:00"},
        {newYear, local(2026, 12, 30, 23, 59), "前天23:59"},
        {newYear, local(2026, 12, 25, 9, 0), "12.25 09:00"},
        {newYear, local(2026, 1, 1, 0, 30), "26.01.01 00:30"},
        {noon, local(2025, 12, 18, 12, 0), "12.18 12:00"},
        {noon, local(2025, 12, 17, 12, 0), "25.12.17 12:00"},
        {noon, local(2026, 6, 17, 9, 0), "刚刚"},
    });
}

// The word depends on whole calendar days back: one and two have their own, 3 to 7 share the
// last-week text, 8 to 30 the last-month text, and from 31 the full date is shown. From 15 June,
// 16 May is 30 days back and 15 May is 31. Future times show the hour alone, even two days ahead.
TEST_F(TimeTextTest, ChatTimesNameTheDayFromTheTextTable)
{
    const std::int64_t noon = local(2026, 6, 15, 12, 0);
    const std::int64_t newYear = local(2027, 1, 1, 0, 30);
    expectTexts(StringUtil::getChatTimeString, {
        {noon, noon - 10, "(11:59)"},
        {noon, noon + 3600, "(13:00)"},
        {noon, local(2026, 6, 17, 9, 0), "(09:00)"},
        {noon, local(2026, 6, 14, 23, 59), "(昨天23:59)"},
        {noon, local(2026, 6, 13, 8, 5), "(前天08:05)"},
        {noon, local(2026, 6, 12, 8, 5), "(上周08:05)"},
        {noon, local(2026, 6, 8, 8, 5), "(上周08:05)"},
        {noon, local(2026, 6, 7, 8, 5), "(上月08:05)"},
        {noon, local(2026, 5, 16, 8, 5), "(上月08:05)"},
        {noon, local(2026, 5, 15, 8, 5), "(26/05/15 08:05)"},
        {newYear, local(2026, 12, 31, 23, 0), "(昨天23:00)"},
        {newYear, local(2026, 1, 1, 0, 30), "(26/01/01 00:30)"},
    });
    EXPECT_EQ(nullptr, GameDataManager::shareManager()->getDataInfo()->getChineseInfoDict())
        << "a table loaded only for the look-up is released again";
}

TEST_F(TimeTextTest, AScreenHoldingTheTextTableKeepsItAfterAChatTime)
{
    DataInfoFile* info = GameDataManager::shareManager()->getDataInfo();
    ASSERT_TRUE(info->loadChineseInfoData());
    const char* held = info->getChineseNameAtKey("String_LastMonth");
    setNow(local(2026, 6, 15, 12, 0));
    std::string out;
    StringUtil::getChatTimeString(local(2026, 6, 14, 8, 0) * 1000, out);
    EXPECT_EQ("(昨天08:00)", out);
    EXPECT_NE(nullptr, info->getChineseInfoDict());
    // The same pointer as before the call: the table was neither released nor loaded anew, so
    // texts a screen has already fetched stay usable.
    EXPECT_EQ(held, info->getChineseNameAtKey("String_LastMonth"));
}

// Milliseconds are cut, not rounded, so 59999 shows 59 seconds, and negative input counts as zero.
// 36610000 ms is 36610 s: 10 hours take 36000, and the remaining 610 are 10 minutes and 10
// seconds. The last case exceeds 32 bits.
TEST(CountdownTest, HoursAreNotWrappedAndEachPartHasTwoDigitsAtLeast)
{
    const struct {
        std::int64_t ms;
        const char* text;
    } cases[] = {
        {3600000, "01:00:00"},      {360000000, "100:00:00"}, {59999, "00:00:59"}, {0, "00:00:00"},
        {61000, "00:01:01"},        {36610000, "10:10:10"},   {35999999, "09:59:59"}, {999, "00:00:00"},
        {-5000, "00:00:00"},        {3600000LL * 1000000, "1000000:00:00"},
    };
    for (const auto& c : cases) {
        std::string out = "old";
        EXPECT_TRUE(StringUtil::getDownTimeString(c.ms, out));
        EXPECT_EQ(c.text, out) << c.ms;
    }
}

TEST(InputCheckTest, ValidCharactersArePlainLettersDigitsAndFourMarks)
{
    for (char c = 1; c < 127; ++c) {
        // isalnum is undefined for negative values, hence the cast.
        const bool expected = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '@' || c == '_';
        EXPECT_EQ(expected, StringUtil::isValidChar(c)) << int(c);
    }
    // A byte of a multi-byte UTF-8 character, negative where char is signed, must not pass as a
    // letter.
    EXPECT_FALSE(StringUtil::isValidChar(static_cast<char>(0xE5)));
    EXPECT_TRUE(StringUtil::isPasswordValid(""));
    EXPECT_TRUE(StringUtil::isPasswordValid("Ab9_-.@"));
    EXPECT_FALSE(StringUtil::isPasswordValid("ab c"));
    EXPECT_FALSE(StringUtil::isPasswordValid("密码123"));
}

// Most rows are near misses of a valid one. Three dots after the at sign pass and four fail; a dot
// touching the at sign fails on either side; a second at sign or a missing dot fails too.
TEST(InputCheckTest, EmailRule)
{
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"ab@c.de", true},       {"a.b@c.d.e.f", true}, {"a_b-c@x.cn", true},  {"a@b.c", true},
        {"a@b.", false},         {"ab@cd", false},      {"a@b@c.de", false},   {"a@b.c.d.e.f", false},
        {"@.abcd", false},       {".@abcd.e", false},   {"ab@.cd", false},     {"ab.@cd.e", false},
        {"a@bc", false},         {"ab c@d.e", false},   {"邮件@c.de", false},  {"", false},
        {"abcd", false},         {"abcde", false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.valid, StringUtil::isEmailValid(c.text)) << c.text;
}

TEST(HexTest, DigitValuesAndPairDecoding)
{
    const char digits[] = "0123456789ABCDEFabcdef";
    const int values[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 10, 11, 12, 13, 14, 15};
    for (int i = 0; i < 22; ++i) EXPECT_EQ(values[i], StringUtil::hex2int(digits[i])) << digits[i];
    // These include the neighbours of the digit ranges: '/' comes just before '0', and 'G' and 'g'
    // just after 'F' and 'f'.
    for (char other : {'g', 'G', ' ', 'x', '\0', '/'}) EXPECT_EQ(0, StringUtil::hex2int(other));

    const struct {
        const char* hex;
        std::string bytes;
    } cases[] = {{"414243", "ABC"}, {"41424", "AB"}, {"", ""}, {"00ff", std::string("\0\xff", 2)}, {"zz41", std::string("\0A", 2)}};
    for (const auto& c : cases) {
        // Decoded bytes are appended to what the string already holds. A last digit without a
        // partner is dropped, and a pair of non-digits still yields a zero byte, as "zz41" shows.
        std::string out = "kept:";
        StringUtil::hex2str(c.hex, out);
        EXPECT_EQ("kept:" + c.bytes, out) << c.hex;
    }
}

// Each byte takes five characters, the trailing space included. No bytes give an empty text, while
// a null input gives a null result.
TEST(HexTest, BytesListedAsUpperCaseHex)
{
    const unsigned char bytes[] = {0x00, 0xAB, 0xFF, 0x7F};
    const auto text = StringUtil::ascii2hex(bytes, 4);
    ASSERT_NE(nullptr, text);
    EXPECT_STREQ("0x00 0xAB 0xFF 0x7F ", text.get());
    EXPECT_STREQ("", StringUtil::ascii2hex(bytes, 0).get());
    EXPECT_EQ(nullptr, StringUtil::ascii2hex(nullptr, 3));
}

// A lone last digit is written as the high half of a byte but not counted: "ABC" fills AB and C0
// and reports 1. It does count towards the room needed, so with a capacity of 1 nothing is written
// and the length is 2, more than the capacity, which is how a caller learns that the buffer is too
// small.
TEST(HexTest, BinaryDecodingSkipsNonDigitsAndReportsOnlyThroughLength)
{
    const struct {
        const char* hex;
        std::size_t capacity;
        std::size_t length;
        std::vector<unsigned char> buffer;
    } cases[] = {
        {"0A1b", 4, 2, {0x0A, 0x1B, 0xEE, 0xEE}},
        {"0A 1b:ff", 4, 3, {0x0A, 0x1B, 0xFF, 0xEE}},
        {"ABC", 4, 1, {0xAB, 0xC0, 0xEE, 0xEE}},
        {"ABC", 1, 2, {0xEE, 0xEE, 0xEE, 0xEE}},
        {"", 4, 0, {0xEE, 0xEE, 0xEE, 0xEE}},
        {"xyz", 0, 0, {0xEE, 0xEE, 0xEE, 0xEE}},
    };
    for (const auto& c : cases) {
        // Four bytes exist whatever capacity is passed, so the 0xEE filler reveals any write past
        // the stated limit.
        std::vector<unsigned char> buffer(4, 0xEE);
        std::size_t length = 99;
        StringUtil::hex2bin(c.hex, buffer.data(), c.capacity, length);
        EXPECT_EQ(c.length, length) << c.hex;
        EXPECT_EQ(c.buffer, buffer) << c.hex;
    }
    std::size_t untouched = 99;
    StringUtil::hex2bin(nullptr, nullptr, 0, untouched);
    EXPECT_EQ(99u, untouched);
}

} // namespace
