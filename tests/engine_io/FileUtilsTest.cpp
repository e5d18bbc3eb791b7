/*
 * Resolves and reads files through a FileUtils of its own, over temporary folders that stand for
 * the installed package and for downloaded packs. The fixture puts the same table in the package
 * and in one pack with different contents, so the resolved path shows which folder won. Log lines
 * are caught in a vector, because a failed read is judged by its priority as well as by its
 * result. The tests change search paths and folders freely, since the FileUtils is a member and
 * made anew for each of them.
 */
#include "support/TempDir.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
namespace fileutilstest {

using engine::FileUtils;

void writeFile(const std::string& path, const std::string& contents)
{
    // Names such as "Data/binary.bin" lie in subfolders, and opening a stream creates the file but
    // not the folders above it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

struct LogLine {
    engine::LogPriority priority;
    std::string line;
};

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink captures this fixture, so TearDown has to put the previous one back; otherwise
        // a later log line would write into a destroyed vector.
        m_previousSink = engine::setLogSink([this](engine::LogPriority priority, const std::string&, const std::string& line) {
            m_log.push_back({priority, line});
        });
        m_files.setResourceRoot(m_package.path());
        writeFile(m_package.file("Data/Chinese_Info.plist"), "package table");
        writeFile(m_package.file("channel.txt"), "channel=package");
        writeFile(m_pack.file("Data/Chinese_Info.plist"), "pack table");
    }
    void TearDown() override { engine::setLogSink(m_previousSink); }

    testsupport::TempDir m_package;
    testsupport::TempDir m_pack;
    testsupport::TempDir m_otherPack;
    FileUtils m_files;
    std::vector<LogLine> m_log;
    engine::LogSink m_previousSink;
};

TEST_F(FileUtilsTest, ADownloadedPackPutFirstWinsOverThePackage)
{
    EXPECT_EQ(m_package.file("Data/Chinese_Info.plist"), m_files.fullPathForFilename("Data/Chinese_Info.plist"));

    // Inserting at the front of the current list keeps the package as the fallback; setting the
    // pack alone would replace the list.
    std::vector<std::string> paths = m_files.getSearchPaths();
    paths.insert(paths.begin(), m_pack.path());
    m_files.setSearchPaths(paths);

    EXPECT_EQ(m_pack.file("Data/Chinese_Info.plist"), m_files.fullPathForFilename("Data/Chinese_Info.plist"));
    // What the pack lacks still comes from the package.
    EXPECT_EQ(m_package.file("channel.txt"), m_files.fullPathForFilename("channel.txt"));
}

TEST_F(FileUtilsTest, SearchPathsKeepOrderAndDuplicatesAndNeedNoTrailingSeparator)
{
    std::string withoutSeparator = m_otherPack.path();
    // TempDir paths end with a separator. Without it the folder and the file name would run
    // together unless the lookup puts one between them.
    withoutSeparator.pop_back();
    writeFile(m_otherPack.file("Data/Chinese_Info.plist"), "other table");
    m_files.setSearchPaths({m_pack.path()});
    std::vector<std::string> paths = m_files.getSearchPaths();
    paths.insert(paths.begin(), withoutSeparator);
    paths.insert(paths.begin(), withoutSeparator);
    m_files.setSearchPaths(paths);

    // The list comes back exactly as it was set: the repeated folder twice and without a separator
    // added, although the lookup below works with it.
    const std::vector<std::string> expected = {withoutSeparator, withoutSeparator, m_pack.path()};
    EXPECT_EQ(expected, m_files.getSearchPaths());
    EXPECT_EQ(m_otherPack.file("Data/Chinese_Info.plist"), m_files.fullPathForFilename("Data/Chinese_Info.plist"));
}

TEST_F(FileUtilsTest, ResolutionTakesAbsolutePathsAsGivenAndOnlyRegularFiles)
{
    const std::string absolute = m_pack.file("Data/Chinese_Info.plist");
    EXPECT_EQ(absolute, m_files.fullPathForFilename(absolute));
    EXPECT_TRUE(m_files.isFileExist(absolute));
    EXPECT_TRUE(m_files.isFileExist("channel.txt"));
    // Four ways to have no file: an empty name, a name that is a folder, a relative name found
    // nowhere and an absolute path to nothing. Each gives an empty path, not the name handed back.
    for (const std::string& missing : {std::string(), std::string("Data"), std::string("nothing.txt"),
                                       m_pack.file("nothing.txt")}) {
        SCOPED_TRACE(missing);
        EXPECT_FALSE(m_files.isFileExist(missing));
        EXPECT_EQ("", m_files.fullPathForFilename(missing));
    }
}

TEST_F(FileUtilsTest, WholeFileReadKeepsEveryByte)
{
    // The length of 5 is given because a plain literal would end at its first zero byte; the
    // string holds two of them, one at the very end.
    const std::string bytes("a\0b\xff\0", 5);
    writeFile(m_package.file("Data/binary.bin"), bytes);
    // Starts with a byte in it to show that a read replaces the contents; the empty file below
    // must clear it in the same way.
    std::vector<char> read{'x'};
    ASSERT_TRUE(m_files.getFileData("Data/binary.bin", read));
    EXPECT_EQ(bytes, std::string(read.begin(), read.end()));

    writeFile(m_package.file("empty.txt"), "");
    ASSERT_TRUE(m_files.getFileData("empty.txt", read));
    EXPECT_TRUE(read.empty());
}

TEST_F(FileUtilsTest, AMissingFileIsAnEmptyResultAndTheNoticeSwitchDecidesHowLoudly)
{
    std::vector<char> read{'x'};
    EXPECT_TRUE(m_files.isPopupNotify());
    EXPECT_FALSE(m_files.getFileData("Data/absent.plist", read));
    EXPECT_TRUE(read.empty());
    ASSERT_EQ(1u, m_log.size());
    EXPECT_EQ(engine::LogPriority::Error, m_log[0].priority);
    EXPECT_NE(std::string::npos, m_log[0].line.find("Data/absent.plist"));

    m_files.setPopupNotify(false);
    EXPECT_FALSE(m_files.getFileData("Data/absent.plist", read));
    // Switching the notice off does not silence the log: the second miss adds a line too, at Debug
    // priority instead of Error.
    ASSERT_EQ(2u, m_log.size());
    EXPECT_EQ(engine::LogPriority::Debug, m_log[1].priority);
    EXPECT_NE(std::string::npos, m_log[1].line.find("Data/absent.plist"));
}

TEST_F(FileUtilsTest, TheWritableDirectoryIsASettingThatEndsWithASeparator)
{
    EXPECT_EQ('/', m_files.getWritablePath().back());
    std::string folder = m_pack.path();
    folder.pop_back();
    m_files.setWritablePath(folder);
    EXPECT_EQ(m_pack.path(), m_files.getWritablePath());
    m_files.setWritablePath(m_otherPack.path());
    EXPECT_EQ(m_otherPack.path(), m_files.getWritablePath());

    m_files.setWritablePath("");
    // An empty folder is refused and the earlier one stays. The single log line belongs to this
    // refusal, which also shows that the valid settings above logged nothing.
    EXPECT_EQ(m_otherPack.path(), m_files.getWritablePath());
    EXPECT_EQ(1u, m_log.size());
}

} // namespace fileutilstest
} // namespace
