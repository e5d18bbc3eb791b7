/*
 * Stores values of each type in an XML file, opens the file again with a fresh storage object and
 * expects the same values back. The second object matters, as the first could answer from memory
 * without the file being right. Other tests damage the file, block the temporary file or take the
 * folder away, and check both the old contents and the log lines. All of it happens in one
 * temporary folder per test, with the log sink put back at the end.
 */
#include "support/TempDir.h"

#include "engine/base/Log.h"
#include "engine/io/KeyValueStorage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::KeyValueStorage;

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class KeyValueStorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousSink = engine::setLogSink(
            [this](engine::LogPriority, const std::string&, const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override { engine::setLogSink(m_previousSink); }

    std::string path() const { return m_dir.file("storage.xml"); }

    testsupport::TempDir m_dir;
    std::vector<std::string> m_log;
    engine::LogSink m_previousSink;
};

TEST_F(KeyValueStorageTest, AbsentKeysReadFalseZeroAndEmpty)
{
    KeyValueStorage storage(path());
    EXPECT_FALSE(storage.getBoolForKey("res_sound"));
    EXPECT_EQ(0, storage.getIntegerForKey("count"));
    EXPECT_EQ(0.0f, storage.getFloatForKey("volume"));
    EXPECT_EQ(0.0, storage.getDoubleForKey("ratio"));
    EXPECT_EQ("", storage.getStringForKey("level_res_download_url"));
    // Neither the absent keys nor the storage file that does not exist yet is worth a log line; a
    // first start looks just like this.
    EXPECT_TRUE(m_log.empty());
}

TEST_F(KeyValueStorageTest, EveryTypeSurvivesAFlushAndARestart)
{
    // Holds a space and the characters &, < and >, which have a meaning in XML and come back only
    // if they are escaped on writing.
    const std::string url = "http://packs.example/level 30.zip?a=1&b=<2>";
    {
        KeyValueStorage storage(path());
        storage.setBoolForKey("res_sound", true);
        storage.setBoolForKey("res_30_level", false);
        // Written as a subtraction because 2147483648 does not fit an int, so the lowest value
        // cannot be spelled as one negated literal.
        storage.setIntegerForKey("count", -2147483647 - 1);
        storage.setFloatForKey("volume", 0.35f);
        // The sum is not exactly 0.3 as a double. It needs 17 significant digits to be read back
        // as the same number, so a shorter text form would fail the exact comparison below.
        storage.setDoubleForKey("ratio", 0.1 + 0.2);
        storage.setStringForKey("level_res_download_url", url);
        storage.setStringForKey("spaces", "  ");
        storage.setStringForKey("中文", "文本");
        ASSERT_TRUE(storage.flush());
    }
    KeyValueStorage reread(path());
    EXPECT_TRUE(reread.getBoolForKey("res_sound"));
    EXPECT_FALSE(reread.getBoolForKey("res_30_level"));
    EXPECT_EQ(std::numeric_limits<int>::min(), reread.getIntegerForKey("count"));
    EXPECT_EQ(0.35f, reread.getFloatForKey("volume"));
    EXPECT_EQ(0.1 + 0.2, reread.getDoubleForKey("ratio"));
    EXPECT_EQ(url, reread.getStringForKey("level_res_download_url"));
    EXPECT_EQ("  ", reread.getStringForKey("spaces"));
    EXPECT_EQ("文本", reread.getStringForKey("中文"));
    // A flush goes through this temporary file, and none may be left behind once it has succeeded.
    EXPECT_FALSE(std::filesystem::exists(path() + ".tmp"));
}

TEST_F(KeyValueStorageTest, FlushWritesAlsoWhenNothingChanged)
{
    KeyValueStorage storage(path());
    // Nothing was set, yet the file must appear, and appear again after it is removed: a flush may
    // not be skipped because the values are unchanged.
    ASSERT_TRUE(storage.flush());
    EXPECT_TRUE(std::filesystem::exists(path()));
    std::filesystem::remove(path());
    ASSERT_TRUE(storage.flush());
    EXPECT_TRUE(std::filesystem::exists(path()));
}

TEST_F(KeyValueStorageTest, AFailedFlushKeepsTheOldContents)
{
    {
        KeyValueStorage storage(path());
        storage.setStringForKey("sound_donwload_url", "http://old");
        ASSERT_TRUE(storage.flush());
    }
    const std::string before = readAll(path());
    // A folder where the temporary file would go makes the write fail half-way through the flush.
    std::filesystem::create_directory(path() + ".tmp");
    KeyValueStorage storage(path());
    storage.setStringForKey("sound_donwload_url", "http://new");
    EXPECT_FALSE(storage.flush());
    EXPECT_EQ(before, readAll(path()));
    EXPECT_FALSE(m_log.empty());
    // A new storage on the same path sees the old value, so the failed flush left a file that is
    // whole and readable and not merely one of the same length.
    EXPECT_EQ("http://old", KeyValueStorage(path()).getStringForKey("sound_donwload_url"));
}

TEST_F(KeyValueStorageTest, ADamagedFileIsLoggedAndReadAsEmpty)
{
    // An unclosed root, bytes that are no XML, a root element of another name, and a zero byte
    // inside the text. The last needs its length given: 9 characters, the zero and 10 more make
    // 20.
    const std::vector<std::string> damaged = {
        "<storage><value key=\"a\">1</value>",
        "\x01\x02 not xml",
        "<other><value key=\"a\">1</value></other>",
        std::string("<storage>\0</storage>", 20),
    };
    for (const std::string& contents : damaged) {
        SCOPED_TRACE(contents);
        m_log.clear();
        // The temporary stream closes at the end of this statement, so the contents are on disk
        // before the storage opens the file. It also replaces what the previous round flushed.
        std::ofstream(path(), std::ios::binary) << contents;
        KeyValueStorage storage(path());
        EXPECT_EQ(0, storage.getIntegerForKey("a"));
        EXPECT_EQ(1u, m_log.size());
        storage.setIntegerForKey("a", 7);
        ASSERT_TRUE(storage.flush());
        // Damage is not permanent: the next flush replaces the bad file with one that a new
        // storage can read.
        EXPECT_EQ(7, KeyValueStorage(path()).getIntegerForKey("a"));
    }
}

TEST_F(KeyValueStorageTest, AFolderThatDoesNotExistFailsTheFlushWithALogLine)
{
    KeyValueStorage storage(m_dir.file("missing/storage.xml"));
    storage.setBoolForKey("init_res", true);
    EXPECT_FALSE(storage.flush());
    EXPECT_EQ(1u, m_log.size());
    // The failed flush loses nothing in memory, so the value can still be read and a later flush
    // could write it.
    EXPECT_TRUE(storage.getBoolForKey("init_res"));
}

TEST_F(KeyValueStorageTest, StringsComeBackByteForByte)
{
    // Chosen against XML's own rules: a parser turns a raw \r\n or \r into \n, XML 1.0 does not
    // allow \x01 at all, and "]]>" may not stand in plain text. Leading, trailing and lone blanks
    // would be lost to trimming.
    const std::vector<std::string> values = {"a\r\nb", "\r", "\n", " lead", "trail ", "\t", "  ", "x\x01y",
                                             "]]>&<>\"'", "暴击"};
    {
        KeyValueStorage storage(path());
        for (std::size_t i = 0; i < values.size(); ++i) storage.setStringForKey("key " + std::to_string(i), values[i]);
        ASSERT_TRUE(storage.flush());
    }
    KeyValueStorage storage(path());
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(values[i], storage.getStringForKey("key " + std::to_string(i))) << i;
    }
    EXPECT_TRUE(m_log.empty());
}

} // namespace
