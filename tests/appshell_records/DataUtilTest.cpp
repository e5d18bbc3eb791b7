/*
 * Exercises the local records in two parts: an SQLite database and small files in the writable
 * directory. The database calls are static and share one open connection and one current query, so
 * opening comes first, a query is read column by column while its row is current, and it is closed
 * before the next. Values travel as bound parameters, apart from the statement text. File names
 * are checked before reading or writing, and the last test covers taking a file name out of a URL.
 */
#include "AppShell/DataUtil.h"
#include "engine/io/FileUtils.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

class DataUtilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::instance().setWritablePath(m_dir.path());
        DataUtil::initDB(m_dir.file("test.db"));
    }
    // Runs before the directory member is destroyed, so the database is closed while its file
    // still exists.
    void TearDown() override { DataUtil::closeDB(); }

    testsupport::TempDir m_dir;
};

TEST_F(DataUtilTest, TableNamesAreBoundSoAQuoteIsLookedUpAsIs)
{
    // The definition has to quote the name itself, while the look-up takes the bare name. Pasted
    // into a statement, the third name below would turn the condition into one that is true for
    // every row; bound, it is just a name no table has.
    DataUtil::createTable("it's", "\"it's\" ( ID integer primary key autoincrement, name text)");
    EXPECT_TRUE(DataUtil::tableIsExist("it's"));
    EXPECT_FALSE(DataUtil::tableIsExist("it"));
    EXPECT_FALSE(DataUtil::tableIsExist("it's' or '1'='1"));
}

TEST_F(DataUtilTest, StatementsRunWithBoundValuesOnlyWhenTheirTableExists)
{
    // The table does not exist yet, so the insert is not run, and the later count of 2 shows it
    // was not kept for afterwards.
    DataUtil::execTableCommand("insert into T(name) values(?)", "T", {"never"});
    EXPECT_EQ(0, DataUtil::getDataCount("select * from T"));

    DataUtil::createTable("T", "T( ID integer primary key autoincrement, name text, n integer, r double)");
    // Quotes and a whole drop statement inside a value. The count of 2 and the text read back show
    // it was stored as data and never run.
    const std::string quoted = "O'Brien \"x\"; drop table T; --";
    DataUtil::execTableCommand("insert into T(name, n, r) values(?, ?, ?)", "T", {quoted, 7, 0.25});
    // 1 << 40 does not fit in 32 bits, so the list of values has to take 64-bit integers as well.
    DataUtil::execTableCommand("insert into T(name, n, r) values(?, ?, ?)", "T", {"second", std::int64_t{1} << 40, 2.5});
    EXPECT_EQ(2, DataUtil::getDataCount("select * from T"));
    EXPECT_EQ(1, DataUtil::getDataCount("select * from T where name=?", {quoted}));

    // The first row inserted gets ID 1. The row must stay current until the columns are read, so
    // closing comes last.
    ASSERT_EQ(SQLITE_ROW, DataUtil::openTable("select name, n, r from T where ID=?", {1}));
    EXPECT_STREQ(quoted.c_str(), DataUtil::getCurrentTableColumnText(0));
    EXPECT_EQ(7, DataUtil::getCurrentTableColumnInt(1));
    EXPECT_DOUBLE_EQ(0.25, DataUtil::getCurrentTableColumnDouble(2));
    // Three columns were selected, 0 to 2; asking for one past the end gives null.
    EXPECT_EQ(nullptr, DataUtil::getCurrentTableColumnText(3));
    DataUtil::closeTable();
}

TEST_F(DataUtilTest, AQueryWithoutRowsIsDoneAndLeavesNoRowCurrent)
{
    DataUtil::createTable("T", "T( ID integer primary key autoincrement, name text)");
    EXPECT_EQ(SQLITE_DONE, DataUtil::openTable("select * from T"));
    EXPECT_EQ(nullptr, DataUtil::getCurrentTableColumnText(1));
    EXPECT_EQ(0, DataUtil::getCurrentTableColumnInt(0));
    DataUtil::closeTable();
    // The statement cannot be prepared without its table, and the reads still answer null instead
    // of failing. Closing is called here too.
    EXPECT_NE(SQLITE_ROW, DataUtil::openTable("select * from Missing"));
    EXPECT_EQ(nullptr, DataUtil::getCurrentTableColumnText(0));
    DataUtil::closeTable();
}

TEST_F(DataUtilTest, CountingAMissingTableGivesZero)
{
    // The same answer as for an empty table, so a caller cannot tell the two apart by the count.
    EXPECT_EQ(0, DataUtil::getDataCount("select * from Missing"));
}

TEST_F(DataUtilTest, WithoutADatabaseNoTableExists)
{
    // The fixture closes once more afterwards, so closing has to accept a database that is already
    // closed.
    DataUtil::closeDB();
    EXPECT_FALSE(DataUtil::tableIsExist("sqlite_master"));
    DataUtil::createTable("T", "T( ID integer)");
    EXPECT_EQ(0, DataUtil::getDataCount("select * from T"));
}

TEST_F(DataUtilTest, ABlobKeepsItsZeroBytes)
{
    DataUtil::createTable("B", "B( data blob)");
    // Zeros lie in the middle, so treating the data as text would end it after the first byte.
    const unsigned char bytes[] = {1, 0, 2, 0, 3};
    DataUtil::insertDataBlob("insert into B(data) values(?)", bytes, sizeof bytes);
    // The stored bytes are then read through SQLite itself, independent of the code that wrote
    // them.
    DataUtil::closeDB();

    sqlite3* db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(m_dir.file("test.db").c_str(), &db));
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, "select data from B", -1, &statement, nullptr));
    ASSERT_EQ(SQLITE_ROW, sqlite3_step(statement));
    // Stops the test on a wrong size, so the comparison below never reads past a shorter blob.
    ASSERT_EQ(5, sqlite3_column_bytes(statement, 0));
    EXPECT_EQ(0, std::memcmp(bytes, sqlite3_column_blob(statement, 0), sizeof bytes));
    // The statement goes before the connection, because SQLite refuses to close one that still has
    // open statements.
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST_F(DataUtilTest, FilesOfTheWritableDirectoryRoundTripUpToTheFirstZeroByte)
{
    EXPECT_TRUE(DataUtil::saveFile("notes.txt", "first"));
    // The length is given because a plain literal would end at the zero: 6 + 1 + 6 = 13. Loading
    // gives back the first 6 characters, and the earlier content is gone.
    EXPECT_TRUE(DataUtil::saveFile("notes.txt", std::string("second\0hidden", 13)));
    EXPECT_EQ("second", DataUtil::loadFile("notes.txt"));
    std::filesystem::create_directory(m_dir.file("announce"));
    EXPECT_TRUE(DataUtil::saveFile("announce/a.png", "image"));
    EXPECT_EQ("image", DataUtil::loadFile("announce/a.png"));
    EXPECT_EQ("", DataUtil::loadFile("missing.txt"));
}

TEST_F(DataUtilTest, NamesThatLeaveTheWritableDirectoryAreRefused)
{
    // The directories really exist, so a refusal below comes from the name and not from a missing
    // folder.
    std::filesystem::create_directories(m_dir.file("announce/inner"));
    std::filesystem::create_directories(m_dir.file("other"));
    std::ofstream(m_dir.file("other/kept.txt")) << "kept";
    // Plain names pass, and so does one plain name under announce/. Refused here are empty and dot
    // names, absolute paths, other folders, a second level, a missing last part and backslashes.
    const char* refused[] = {"",         ".",          "..",        "../escape.txt", "/tmp/escape.txt",
                             "other/kept.txt", "announce/", "announce/..", "announce/../x", "announce/inner/x",
                             "a\\b",     "./x"};
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(DataUtil::isWritableFileName(name));
        EXPECT_FALSE(DataUtil::saveFile(name, "content"));
        EXPECT_EQ("", DataUtil::loadFile(name));
    }
    // Built with its length, as a plain literal would be cut to "a", which is an acceptable name.
    EXPECT_FALSE(DataUtil::isWritableFileName(std::string("a\0b", 3)));
    std::ifstream kept(m_dir.file("other/kept.txt"));
    EXPECT_EQ("kept", std::string(std::istreambuf_iterator<char>(kept), {}));
    EXPECT_FALSE(std::filesystem::exists(m_dir.path() + "../escape.txt"));
}

TEST(DataUtilUrlTest, TheFileNameIsTheLastSegmentWithoutQuery)
{
    // Query and fragment are cut before the last slash is sought: otherwise "2.png?v=3/4" would
    // give "4". An address ending in a slash has no file name and gives an empty one.
    const struct {
        const char* url;
        const char* name;
    } cases[] = {
        {"http://host/ZirqApp/img/1.jpg", "1.jpg"},
        {"a/b/c/d.png", "d.png"},
        {"plain.png", "plain.png"},
        {"http://host/dir/", ""},
        {"http://host/img/2.png?v=3/4", "2.png"},
        {"http://host/img/3.png#top", "3.png"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.name, DataUtil::getFileNameFromURL(c.url)) << c.url;
}

} // namespace
