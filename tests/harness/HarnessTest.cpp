/*
 * Checks two helpers the other tests lean on: the temporary folder that cleans up after itself,
 * and the engine's log as seen through a replaceable sink. The log tests swap in a sink that joins
 * priority, tag and text into one line, write through different entry points, restore the former
 * sink and then compare the lines.
 */
#include "support/TempDir.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

TEST(TempDirTest, GivesAnEmptyWritableFolderAndRemovesItWithItsFiles)
{
    // Outlives the inner scope, whose end destroys the folder object, so the path can be checked
    // afterwards.
    std::string kept;
    {
        testsupport::TempDir dir;
        kept = dir.path();
        ASSERT_EQ('/', kept.back());
        EXPECT_TRUE(std::filesystem::is_empty(kept));
        std::filesystem::create_directories(dir.file("nested/deeper"));
        std::ofstream(dir.file("nested/deeper/file.txt")) << "contents";
        EXPECT_TRUE(std::filesystem::exists(dir.file("nested/deeper/file.txt")));
    }
    EXPECT_FALSE(std::filesystem::exists(kept));
}

TEST(TempDirTest, TwoDirectoriesNeverShareAPath)
{
    testsupport::TempDir first;
    testsupport::TempDir second;
    EXPECT_NE(first.path(), second.path());
}

TEST(LogTest, OutsideTextStaysAnArgumentAndReachesTheSink)
{
    std::vector<std::string> lines;
    engine::LogSink previous = engine::setLogSink(
        [&](engine::LogPriority priority, const std::string& tag, const std::string& line) {
            lines.push_back(std::to_string(static_cast<int>(priority)) + "|" + tag + "|" + line);
        });
    const char* serverText = "100%s %n";
    // The text holds format directives. Passed as an argument it is copied as it stands; used as
    // the format, %s and %n would read arguments that are not there.
    engine::logTagged(engine::LogPriority::Warn, engine::kGameLogTag, "reply: %s", serverText);
    engine::log("[HttpConnector] %d", 7);
    // The sink refers to the local vector, so it is replaced before the assertions, which may
    // return early.
    engine::setLogSink(previous);

    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("5|Talrik|reply: 100%s %n", lines[0]);
    EXPECT_EQ("3|engine|[HttpConnector] 7", lines[1]);
}

TEST(LogTest, PlainTextAndSoftAssertionsAreWrittenAsTheyStand)
{
    std::vector<std::string> lines;
    engine::LogSink previous = engine::setLogSink(
        [&](engine::LogPriority priority, const std::string& tag, const std::string& line) {
            lines.push_back(std::to_string(static_cast<int>(priority)) + "|" + tag + "|" + line);
        });
    engine::logText("server says 100%s %n");
    const int holds = 1;
    ENGINE_SOFT_ASSERT(holds == 1, "never written");
    // Takes the number of the line that follows, so the failing assertion must stay directly
    // below.
    const int assertLine = __LINE__ + 1;
    ENGINE_SOFT_ASSERT(holds == 2, "m_Title is not a label");
    engine::setLogSink(previous);

    // The assertion that held wrote nothing, and the failed one let the test run on: two lines in
    // all.
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("3|engine|server says 100%s %n", lines[0]);
    EXPECT_EQ("6|assert|Assertion failed: m_Title is not a label (tests/harness/HarnessTest.cpp:" +
                  std::to_string(assertLine) + ")",
              lines[1]);
}

} // namespace
