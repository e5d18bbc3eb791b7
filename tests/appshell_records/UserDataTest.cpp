/*
 * Drives the static UserData calls against a real SQLite file in a temporary folder, then looks at
 * that file, its key file and the folder directly. The fixture points the writable path at the
 * folder and collects log lines, so a test can compare what a load returns, what the disk holds
 * and what was reported. The first tests cover schemas, sealed secrets, defaults and one-row
 * tables; the later ones damage, replace or write-protect the files and check what is kept, moved
 * aside or made anew. The installed key store and the shared player's userId outlive a test, so a
 * test that depends on either sets it itself or puts it back.
 */
#include "AppShell/FileKeyStore.h"
#include "AppShell/UserData.h"
#include "engine/io/FileUtils.h"
#include "Data/GameDataManager.h"
#include "engine/base/Log.h"
#include "support/FakeClock.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;

// Reads the database file directly, as another program would.
class Database {
public:
    // The create flag lets a test build a table in a file that does not exist yet, as
    // writeEarlierClientRow does.
    explicit Database(const std::string& path) { sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr); }
    ~Database() { sqlite3_close(m_db); }

    // A query that cannot be prepared gives the same empty result as one without rows, so a
    // missing table and an empty one look alike here; schema() tells them apart. Values come back
    // as SQLite's text form, which is why a volume of 1 in a double column reads "1.0" while a
    // version reads "5".
    std::vector<Row> rows(const std::string& query) const
    {
        std::vector<Row> result;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, query.c_str(), -1, &statement, nullptr) != SQLITE_OK) return result;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            Row row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const unsigned char* text = sqlite3_column_text(statement, i);
                // SQLite gives a null pointer for NULL; the marker keeps it distinct from an empty
                // string, which is what a dropped secret must be.
                row.push_back(text ? reinterpret_cast<const char*>(text) : "<null>");
            }
            result.push_back(row);
        }
        // sqlite3_close refuses to close a connection that still has an open statement, so each
        // query ends its own.
        sqlite3_finalize(statement);
        return result;
    }
    void exec(const std::string& sql) const { sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr); }
    // SQLite keeps the text of the create statement, spacing included, with the leading keywords
    // in capitals. A table made with "create table Login( ID" therefore reads back as "CREATE
    // TABLE Login( ID", and a comparison with this result is exact to the space. A table that does
    // not exist gives an empty string.
    std::string schema(const std::string& table) const
    {
        const std::vector<Row> found = rows("select sql from sqlite_master where type='table' and name='" + table + "'");
        return found.empty() ? std::string() : found[0][0];
    }

private:
    sqlite3* m_db = nullptr;
};

class UserDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::instance().setWritablePath(m_dir.path());
        // The sink captures the fixture and writes to its m_log, so TearDown must put the former
        // sink back before the fixture is destroyed.
        m_previousSink = engine::setLogSink([this](engine::LogPriority, const std::string&, const std::string& line) {
            m_log.push_back(line);
        });
    }
    void TearDown() override { engine::setLogSink(m_previousSink); }

    std::string databasePath() const { return m_dir.file(UserData::kDatabaseName); }
    // The object is built directly in the caller, without a copy, so a single destructor closes
    // the handle. Used as a temporary, the connection is closed at the end of the statement.
    Database database() const { return Database(databasePath()); }
    // The Login row as the earlier client wrote it, secrets in the clear.
    void writeEarlierClientRow() const
    {
        // The columns must be those UserData expects: a Login table of another shape would be
        // moved aside instead of read. ID is left out of the insert, so the row gets 1.
        const Database db = database();
        db.exec("create table Login( ID integer primary key autoincrement, Account text , Token text , Uin text, Oid text, Sid text)");
        db.exec("insert into Login(Account, Token, Uin, Oid, Sid) values('acc', 'tok', 'uin', 'oid', 'sid')");
    }
    // What loadAccountData gives: account, token, uin, oid, sid.
    static Row loadAccount()
    {
        // The strings start empty, so a load that finds no account and leaves its outputs alone
        // gives five empty strings. The tests that have the database made anew expect exactly that
        // row.
        std::string account, token, uin, oid, sid;
        UserData::loadAccountData(account, token, uin, oid, sid);
        return {account, token, uin, oid, sid};
    }

    testsupport::TempDir m_dir;
    engine::LogSink m_previousSink;
    std::vector<std::string> m_log;
};

TEST_F(UserDataTest, TheTablesHaveExactlyTheirKnownSchemas)
{
    double sound = 0, music = 0;
    int version = 0, types[2] = {1, 2}, step = 0;
    // One call per table is enough to create it. Login needs a save, since loading an account
    // creates nothing; the other three tables appear on their first load.
    UserData::saveAccountData("a", "t", "u", "o", "s");
    UserData::loadSettingState(sound, music);
    UserData::loadVersionData(version);
    UserData::loadGuideData(types, step);
    const Database db = database();
    EXPECT_EQ("CREATE TABLE Login( ID integer primary key autoincrement, Account text , Token text , Uin text, Oid text, Sid text)",
              db.schema("Login"));
    EXPECT_EQ("CREATE TABLE Setting( SID integer primary key autoincrement, sound double , music double )",
              db.schema("Setting"));
    EXPECT_EQ("CREATE TABLE Version ( SID integer primary key autoincrement, version integer)", db.schema("Version"));
    EXPECT_EQ("CREATE TABLE Guide( ID integer primary key autoincrement,userId text, GuideType text , GuideStep integer)",
              db.schema("Guide"));
}

TEST_F(UserDataTest, TheAccountRecordIsOneRowAndItsSecretsAreSealed)
{
    // Quotes of both kinds and a piece of SQL show that values reach the table as data: spliced
    // into a statement unescaped, they would end the string early or run as a command.
    const std::string account = "li'si \"x\"", token = "tok'en; drop table Login; --", uin = "10086'",
                      oid = "open-'id'", sid = "sess\"ion";
    // The first save gives the second one a row to replace; the row count of one and the unchanged
    // ID of 1 below show that it was rewritten.
    UserData::saveAccountData("first", "first-token", "1", "first-oid", "first-sid");
    UserData::saveAccountData(account, token, uin, oid, sid);

    const std::vector<Row> rows = database().rows("select * from Login");
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ("1", rows[0][0]);
    EXPECT_EQ(account, rows[0][1]);
    EXPECT_EQ(uin, rows[0][3]);
    // Columns 2, 4 and 5 are Token, Oid and Sid. Account and Uin, in columns 1 and 3, are stored
    // as given. A result of 0 from rfind with start 0 means that the text begins with the prefix.
    for (int column : {2, 4, 5}) {
        EXPECT_EQ(0u, rows[0][column].rfind("zs1:", 0)) << column;
        for (const std::string& secret : {token, oid, sid}) EXPECT_EQ(std::string::npos, rows[0][column].find(secret));
    }

    std::string outAccount, outToken, outUin, outOid, outSid;
    UserData::loadAccountData(outAccount, outToken, outUin, outOid, outSid);
    EXPECT_EQ(account, outAccount);
    EXPECT_EQ(token, outToken);
    EXPECT_EQ(uin, outUin);
    EXPECT_EQ(oid, outOid);
    EXPECT_EQ(sid, outSid);
    // The log may hold none of the five values, not even the two that the table stores in plain
    // text.
    for (const std::string& line : m_log) {
        for (const std::string& secret : {token, oid, sid, account, uin}) EXPECT_EQ(std::string::npos, line.find(secret));
    }
}

TEST_F(UserDataTest, AFreshDatabaseLeavesTheAccountOutputsAndCreatesNoTable)
{
    // Each output starts with its own letter, so a load that cleared or swapped any of them would
    // show.
    std::string account = "a", token = "t", uin = "u", oid = "o", sid = "s";
    UserData::loadAccountData(account, token, uin, oid, sid);
    EXPECT_EQ("a", account);
    EXPECT_EQ("t", token);
    EXPECT_EQ("u", uin);
    EXPECT_EQ("o", oid);
    EXPECT_EQ("s", sid);
    EXPECT_EQ("", database().schema("Login"));
}

TEST_F(UserDataTest, TheKeyLivesInAUserOnlyFileAnExposedOneIsRefusedAndAnotherKeyOpensNothing)
{
    // Created for the user alone, however open the process's file-creation mask.
    const mode_t previousMask = umask(0);
    // With a mask of 0 the mode asked for at creation is the mode the file gets, so the 0600 below
    // cannot come from the mask.
    UserData::saveAccountData("acc", "secret-token", "7", "oid", "sid");
    umask(previousMask);
    struct stat info {};
    ASSERT_EQ(0, stat(m_dir.file(FileKeyStore::kFileName).c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777);

    std::string account, token, uin, oid, sid;
    UserData::loadAccountData(account, token, uin, oid, sid);
    EXPECT_EQ("secret-token", token);

    // A key that others could read may be known to them: it is refused and a fresh one, again
    // the user's alone, takes its place, so what it sealed is no longer opened.
    for (const mode_t widened : {0644, 0640, 0602}) {
        SCOPED_TRACE(widened);
        // Seals with the key that is about to be exposed. The modes cover reading by everyone
        // (0644), reading by the group alone (0640) and writing without reading by others (0602).
        UserData::saveAccountData("acc", "secret-token", "7", "oid", "sid");
        chmod(m_dir.file(FileKeyStore::kFileName).c_str(), widened);
        // The old text must be replaced by an empty one; an output merely left alone would still
        // read "stale".
        token = "stale";
        UserData::loadAccountData(account, token, uin, oid, sid);
        EXPECT_EQ("", token);
        ASSERT_EQ(0, stat(m_dir.file(FileKeyStore::kFileName).c_str(), &info));
        EXPECT_EQ(0600u, info.st_mode & 0777);
    }

    // Another device's key reads as empty.
    std::filesystem::remove(m_dir.file(FileKeyStore::kFileName));
    // With the key file gone, the sealed values in the table no longer match any key. Account and
    // Uin were never sealed, so they still read back while the three secrets come out empty.
    token = oid = sid = "stale";
    UserData::loadAccountData(account, token, uin, oid, sid);
    EXPECT_EQ("acc", account);
    EXPECT_EQ("7", uin);
    EXPECT_EQ("", token);
    EXPECT_EQ("", oid);
    EXPECT_EQ("", sid);
}

TEST_F(UserDataTest, PlainSecretsOfTheEarlierClientReadAsTheyStandAndAreSealedAtOnce)
{
    writeEarlierClientRow();
    // The load returns the plain values and also rewrites the row, so the direct read that follows
    // already finds sealed text without a save in between.
    EXPECT_EQ((Row{"acc", "tok", "uin", "oid", "sid"}), loadAccount());

    const std::vector<Row> rows = database().rows("select * from Login");
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ("acc", rows[0][1]);
    EXPECT_EQ("uin", rows[0][3]);
    for (int column : {2, 4, 5}) EXPECT_EQ(0u, rows[0][column].rfind("zs1:", 0)) << column;

    // The sealed row reads back the same; one plain value beside sealed ones is judged on its own.
    database().exec("update Login set Sid='plain-sid'");
    EXPECT_EQ((Row{"acc", "tok", "uin", "oid", "plain-sid"}), loadAccount());
    // The mixed row was put right by the load too: the one plain value is now sealed.
    EXPECT_EQ(0u, database().rows("select Sid from Login")[0][0].rfind("zs1:", 0));
}

// A host-held store, as the platform layer installs it.
class FixedKeyStore : public KeyStore {
public:
    explicit FixedKeyStore(unsigned char fill, bool available = true) : m_available(available) { m_key.fill(fill); }
    bool loadKey(Key& key) override
    {
        // The key is filled in even when the store reports that it has none. A caller that ignored
        // the result would then seal with it, and the tests that expect empty secrets would fail.
        key = m_key;
        return m_available;
    }

private:
    Key m_key;
    bool m_available;
};

TEST_F(UserDataTest, AnInstalledKeyStoreIsUsedAndWithoutAKeySecretsAreDropped)
{
    UserData::setKeyStore(std::make_unique<FixedKeyStore>(7));
    UserData::saveAccountData("acc", "token", "1", "oid", "sid");
    // With a store installed no key file may appear, which shows that the key came from the store.
    EXPECT_FALSE(std::filesystem::exists(m_dir.file(FileKeyStore::kFileName)));
    std::string account, token, uin, oid, sid;
    UserData::loadAccountData(account, token, uin, oid, sid);
    EXPECT_EQ("token", token);

    // The new secrets cannot be sealed, so the row must hold empty ones: neither the plain text
    // nor the sealed values of the save before. Account and Uin are still saved.
    UserData::setKeyStore(std::make_unique<FixedKeyStore>(7, false));
    UserData::saveAccountData("acc", "token2", "1", "oid2", "sid2");
    EXPECT_EQ((Row{"acc", "", "1", "", ""}), database().rows("select Account, Token, Uin, Oid, Sid from Login")[0]);
    // The installed store outlives this test, and other tests expect the key file to be in use
    // again.
    UserData::setKeyStore(nullptr);
}

TEST_F(UserDataTest, PlainSecretsWithoutAKeyAreReadOnceAndNotLeftOnDisk)
{
    // The store must be replaced before the first load, since that load is the one that returns
    // the plain secrets and clears them from the row.
    UserData::setKeyStore(std::make_unique<FixedKeyStore>(7, false));
    writeEarlierClientRow();
    EXPECT_EQ((Row{"acc", "tok", "uin", "oid", "sid"}), loadAccount());
    EXPECT_EQ((Row{"acc", "", "uin", "", ""}), database().rows("select Account, Token, Uin, Oid, Sid from Login")[0]);
    UserData::setKeyStore(nullptr);
}

TEST_F(UserDataTest, FirstStartStoresAndReturnsFullVolumesAndSavingKeepsOneRow)
{
    // Starting at 0.5 shows that the 1.0 results are written by the load and are not left over
    // from the caller.
    double sound = 0.5, music = 0.5;
    UserData::loadSettingState(sound, music);
    EXPECT_DOUBLE_EQ(1.0, sound);
    EXPECT_DOUBLE_EQ(1.0, music);
    // The defaults are stored by the load as well, under ID 1, and the two saves below rewrite
    // that same row.
    EXPECT_EQ((std::vector<Row>{{"1", "1.0", "1.0"}}), database().rows("select * from Setting"));

    UserData::saveSettingState(0.25, 0.0075);
    // Zero is a real volume, so it must be stored and read back as 0.0 and not be taken for a
    // missing value that falls back to full.
    UserData::saveSettingState(0.3, 0.0);
    EXPECT_EQ((std::vector<Row>{{"1", "0.3", "0.0"}}), database().rows("select * from Setting"));
    UserData::loadSettingState(sound, music);
    EXPECT_DOUBLE_EQ(0.3, sound);
    EXPECT_DOUBLE_EQ(0.0, music);
}

TEST_F(UserDataTest, SavingVolumesFirstInsertsTheirRow)
{
    // No load has created the table or its row here, so the save must do both.
    UserData::saveSettingState(0.5, 0.75);
    EXPECT_EQ((std::vector<Row>{{"1", "0.5", "0.75"}}), database().rows("select * from Setting"));
}

TEST_F(UserDataTest, TheStoredVersionIsRaisedToTheBuiltInOne)
{
    // The result is the larger of the stored version and the built-in 5, and the row is brought up
    // to it: a stored 3 gives 5 and becomes 5, while a stored 7 gives 7 and stays. A null entry
    // stands for a database without the table, where the row is inserted.
    const struct {
        const char* stored;
        int returned;
        const char* after;
    } cases[] = {{nullptr, 5, "5"}, {"3", 5, "5"}, {"7", 7, "7"}, {"5", 5, "5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "fresh");
        // Each round needs its own file; the row of the round before would otherwise still be
        // there.
        std::filesystem::remove(databasePath());
        if (c.stored) {
            database().exec("create table Version ( SID integer primary key autoincrement, version integer)");
            database().exec(std::string("insert into Version(version) values(") + c.stored + ")");
        }
        int version = 0;
        UserData::loadVersionData(version);
        EXPECT_EQ(c.returned, version);
        EXPECT_EQ((std::vector<Row>{{"1", c.after}}), database().rows("select * from Version"));
    }
}

TEST_F(UserDataTest, AVersionTableWithoutRowsLeavesTheOutput)
{
    // The table exists but is empty, unlike the fresh database above: here the load neither
    // inserts a row nor changes the output.
    Database(databasePath()).exec("create table Version ( SID integer primary key autoincrement, version integer)");
    int version = 42;
    UserData::loadVersionData(version);
    EXPECT_EQ(42, version);
    EXPECT_TRUE(database().rows("select * from Version").empty());
}

TEST_F(UserDataTest, GuideProgressIsOneRowPerUser)
{
    // The guide calls take no user; they go by the userId of this shared player object. Changing
    // the field is how the test switches between rows.
    UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    player->userId = "user'1";
    // A second type of -1 means that there is none: {12, -1} is stored as "12" and {12, 15} as
    // "12!15", joined by an exclamation mark. Loading "20" turns the absent part back into -1.
    UserData::saveGuideData({12, -1}, 3);
    EXPECT_EQ((std::vector<Row>{{"1", "user'1", "12", "3"}}), database().rows("select * from Guide"));
    UserData::saveGuideData({12, 15}, 4);
    EXPECT_EQ((std::vector<Row>{{"1", "user'1", "12!15", "4"}}), database().rows("select * from Guide"));

    // The second user must get a row of its own and leave the first one's as it was.
    player->userId = "user2";
    UserData::saveGuideData({20, -1}, 1);
    EXPECT_EQ((std::vector<Row>{{"1", "user'1", "12!15", "4"}, {"2", "user2", "20", "1"}}),
              database().rows("select * from Guide order by ID"));

    int types[2] = {0, 0}, step = 0;
    UserData::loadGuideData(types, step);
    EXPECT_EQ(20, types[0]);
    EXPECT_EQ(-1, types[1]);
    EXPECT_EQ(1, step);
    player->userId = "user'1";
    UserData::loadGuideData(types, step);
    EXPECT_EQ(12, types[0]);
    EXPECT_EQ(15, types[1]);
    EXPECT_EQ(4, step);

    player->userId = "nobody";
    // A user without a row in an existing table leaves all three outputs at 9, and the count of
    // two shows that the load adds no row either.
    types[0] = types[1] = step = 9;
    UserData::loadGuideData(types, step);
    EXPECT_EQ(9, types[0]);
    EXPECT_EQ(9, types[1]);
    EXPECT_EQ(9, step);
    EXPECT_EQ(2u, database().rows("select * from Guide").size());
}

TEST_F(UserDataTest, AFreshGuideTableStartsWithAnEmptyRowForTheUser)
{
    // Here the table itself is missing, so the load creates it with a row of -1 and 0 for this
    // user and returns those values, in contrast to an unknown user in a table that exists.
    GameDataManager::shareManager()->getPlayerInfo()->userId = "fresh";
    int types[2] = {5, 5}, step = 5;
    UserData::loadGuideData(types, step);
    EXPECT_EQ((std::vector<Row>{{"1", "fresh", "-1", "0"}}), database().rows("select * from Guide"));
    EXPECT_EQ(-1, types[0]);
    EXPECT_EQ(-1, types[1]);
    EXPECT_EQ(0, step);
}

TEST_F(UserDataTest, SavesRewriteTheOneRowWhateverItsId)
{
    UserData::saveAccountData("old", "old-token", "1", "o", "s");
    UserData::saveSettingState(0.5, 0.5);
    int version = 0;
    UserData::loadVersionData(version);
    // Rows moved to other IDs must still be found. A save that looked for ID 1 would miss them and
    // either change nothing or add a second row.
    database().exec("update Login set ID=7");
    database().exec("update Setting set SID=4");
    // The stored version is set below the built-in 5 so that the next load has to write: the row
    // becomes 5 and must keep its SID of 3.
    database().exec("update Version set SID=3, version=2");

    UserData::saveAccountData("new", "new-token", "2", "o2", "s2");
    UserData::saveSettingState(0.25, 0.75);
    UserData::loadVersionData(version);
    EXPECT_EQ((Row{"new", "new-token", "2", "o2", "s2"}), loadAccount());
    EXPECT_EQ((std::vector<Row>{{"4", "0.25", "0.75"}}), database().rows("select * from Setting"));
    EXPECT_EQ((std::vector<Row>{{"3", "5"}}), database().rows("select * from Version"));
    EXPECT_EQ(1u, database().rows("select * from Login").size());
}

TEST_F(UserDataTest, StoredVolumesOutsideZeroToOneReadAsFull)
{
    // Both ends of the range count as inside, so a stored 0 stays silent and does not become full.
    // Each volume is judged by itself: music keeps its 0.5 even beside a sound of 1e300.
    const struct {
        const char* stored;
        double read;
    } cases[] = {{"0", 0.0}, {"1", 1.0}, {"0.4", 0.4}, {"-0.5", 1.0}, {"1.5", 1.0}, {"1e300", 1.0}, {"-1e300", 1.0}};
    for (const auto& c : cases) {
        database().exec(std::string("drop table if exists Setting"));
        database().exec("create table Setting( SID integer primary key autoincrement, sound double , music double )");
        database().exec(std::string("insert into Setting(sound, music) values(") + c.stored + ", 0.5)");
        // The start value lies outside the range, so a load that left the outputs alone would not
        // pass for a correct one.
        double sound = -1, music = -1;
        UserData::loadSettingState(sound, music);
        EXPECT_DOUBLE_EQ(c.read, sound) << c.stored;
        EXPECT_DOUBLE_EQ(0.5, music) << c.stored;
    }
}

// A database file from a session with an account and volumes saved, as bytes.
std::string savedDatabaseBytes(const std::string& path)
{
    // These calls touch all four tables, so the file has content for each of them. Callers rely on
    // the exact values: volumes 0.5 and 0.25, guide type 1 and step 0. The path must be the
    // database that UserData is using, since the bytes are read from there.
    UserData::saveAccountData("acc", "token", "1", "oid", "sid");
    UserData::saveSettingState(0.5, 0.25);
    int version = 0, types[2] = {1, -1}, step = 0;
    UserData::loadVersionData(version);
    UserData::saveGuideData(types, step);
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before the next call. An existing file is cut and refilled in place and keeps its mode.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(UserDataTest, ADamagedDatabaseIsMovedAsideAndMadeAnewWithItsTables)
{
    // The fixed time makes the name of the kept copy predictable: its stamp is always
    // 20260101-000000.
    testsupport::FakeClock clock;
    const std::string good = savedDatabaseBytes(databasePath());
    // The damage below needs pages after the first one. Half the size plus 100 also ends within a
    // page: for six pages of 4096 bytes the cut falls at 12388, which is 100 bytes into the
    // fourth.
    ASSERT_GT(good.size(), 4u * 4096u);
    // The header's format versions: a file to be read (offset 19) or written (18) only by a later SQLite.
    std::string unreadable = good;
    unreadable[19] = 3;
    std::string unwritable = good;
    unwritable[18] = 3;
    std::string randomPages = good;
    std::mt19937 random(20);
    // The first page stays whole, so the file still opens as a SQLite database and the damage
    // shows only in the pages behind it. The fixed seed gives the same bytes on every run.
    for (std::size_t at = 4096; at < randomPages.size(); ++at) randomPages[at] = char(random());
    // The cases range from a sound header with bad content to no header at all: 50 bytes end
    // within SQLite's 100-byte header, and the run of x is not a database in any part.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"truncated", good.substr(0, good.size() / 2 + 100)},
                 {"random pages", randomPages},
                 {"no database", std::string(3000, 'x')},
                 {"cut header", good.substr(0, 50)},
                 {"unreadable format", unreadable},
                 {"unwritable format", unwritable}};
    const std::string kept = databasePath() + ".damaged-20260101-000000";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name is the same in each round, so the copy of the round before must go; the copy
        // found afterwards is then this round's.
        std::filesystem::remove(kept);
        writeBytes(databasePath(), c.bytes);
        m_log.clear();

        // Loading the account is enough to find the damage, move the file aside and make a new
        // one, whichever table was hit.
        EXPECT_EQ((Row{"", "", "", "", ""}), loadAccount());
        ASSERT_TRUE(std::filesystem::exists(kept));
        std::ifstream file(kept, std::ios::binary);
        // Equal bytes show that the damaged file was moved as found, with no attempt to repair or
        // write it first.
        EXPECT_EQ(c.bytes, std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
        ASSERT_EQ(1u, m_log.size()) << m_log.back();
        EXPECT_NE(std::string::npos, m_log[0].find("zriq.db fails its integrity check; kept as zriq.db.damaged-20260101-000000"))
            << m_log[0];

        // The new file has the exact tables, and the next saves are kept.
        const Database db = database();
        // All four tables are there although just an account was loaded. SQLite itself adds
        // sqlite_sequence for the autoincrement columns.
        EXPECT_EQ((std::vector<Row>{{"Guide"}, {"Login"}, {"Setting"}, {"Version"}, {"sqlite_sequence"}}),
                  db.rows("select name from sqlite_master where type='table' order by name"));
        EXPECT_EQ("CREATE TABLE Setting( SID integer primary key autoincrement, sound double , music double )",
                  db.schema("Setting"));
        UserData::saveAccountData("again", "t2", "2", "o2", "s2");
        UserData::saveSettingState(0.75, 0.5);
        double sound = 0, music = 0;
        UserData::loadSettingState(sound, music);
        EXPECT_EQ((Row{"again", "t2", "2", "o2", "s2"}), loadAccount());
        EXPECT_DOUBLE_EQ(0.75, sound);
        EXPECT_DOUBLE_EQ(0.5, music);
        int version = 0;
        UserData::loadVersionData(version);
        EXPECT_EQ(UserData::kClientVersion, version);
        // Still one line: the new file passes the checks made by the saves and loads since.
        EXPECT_EQ(1u, m_log.size());
    }
}

TEST_F(UserDataTest, ADatabaseWithTablesOfAnotherShapeIsMovedAsideAndMadeAnew)
{
    testsupport::FakeClock clock;
    // Each passes the integrity check, yet the game could neither read its rows by position nor save them.
    const struct {
        const char* name;
        const char* sql;
    } cases[] = {
        {"garbled column name",
         "create table Login( ID integer primary key autoincrement, Account text , Token text , Uin text, Oi\xff\xfe text, Sid text);"
         "insert into Login values(1, 'old', 't', '1', 'o', 's')"},
        {"a missing column", "create table Login( ID integer primary key autoincrement, Account text , Token text , Uin text, Sid text)"},
        {"a view in a table's place", "create view Login as select 1 as ID"},
        {"the name in another case", "create table login(x)"},
        {"a trigger", "create table Login( ID integer primary key autoincrement, Account text , Token text , Uin text, Oid text, Sid text);"
                      "create trigger refuse before insert on Login begin select raise(abort, 'no'); end"},
        {"the type stored as bytes", "create table Login( ID integer primary key autoincrement, Account text , Token text , Uin text, Oid text, Sid text);"
                                     "pragma writable_schema=on; update sqlite_master set type=cast(type as blob) where name='Login'"},
        {"the name stored as bytes", "create table Login( ID integer primary key autoincrement, Account text , Token text , Uin text, Oid text, Sid text);"
                                     "pragma writable_schema=on; update sqlite_master set name=cast(name as blob) where name='Login'"},
    };
    const std::string kept = databasePath() + ".damaged-20260101-000000";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(kept);
        std::filesystem::remove(databasePath());
        // One exec call runs the whole list of statements, and its temporary connection is closed
        // before UserData opens the file.
        database().exec(c.sql);
        m_log.clear();

        EXPECT_EQ((Row{"", "", "", "", ""}), loadAccount());
        EXPECT_TRUE(std::filesystem::exists(kept));
        ASSERT_EQ(1u, m_log.size());
        // The reason in the line differs from that of a failed integrity check, so the log tells
        // the two kinds of trouble apart.
        EXPECT_NE(std::string::npos, m_log[0].find("zriq.db holds tables of another shape; kept as zriq.db.damaged-20260101-000000"))
            << m_log[0];
        UserData::saveAccountData("again", "t2", "2", "o2", "s2");
        EXPECT_EQ((Row{"again", "t2", "2", "o2", "s2"}), loadAccount());
        EXPECT_EQ(1u, m_log.size());
    }
}

// The names in the writable folder that start as the database's.
std::vector<std::string> databaseFiles(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // A prefix match also takes in kept copies and SQLite's journal files, so comparing the
        // whole list shows that nothing was left beside the database.
        if (name.rfind(UserData::kDatabaseName, 0) == 0) names.push_back(name);
    }
    // A directory is listed in no particular order; sorting makes the comparisons stable and puts
    // stamped names in order of time.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(UserDataTest, AnUnusableKeyFileIsNamedForWhatWasFoundOnce)
{
    const std::string key = m_dir.file(FileKeyStore::kFileName);
    // Each case damages a key that was just in use and lists the lines expected about it. The
    // replaced key gives one line; the folder gives three, as the new key cannot be written and
    // the secrets are then dropped.
    const struct {
        const char* name;
        std::function<void()> damage;
        std::vector<std::string> expected;
    } cases[] = {
        {"open to others", [&key] { chmod(key.c_str(), 0644); },
         {"local key file can be read or written by other users, making a new key"}},
        {"another user's", [&key] { EXPECT_EQ(0, chown(key.c_str(), 65534, 65534)); },
         {"local key file belongs to another user, making a new key"}},
        {"a symbolic link", [this, &key] {
             // The link leads to the unchanged, valid key, so it is refused for being a link and
             // not for what it holds.
             std::filesystem::rename(key, m_dir.file("elsewhere"));
             std::filesystem::create_symlink(m_dir.file("elsewhere"), key);
         },
         {"local key file is a symbolic link, making a new key in its place"}},
        {"of another size", [&key] { writeBytes(key, "short"); },
         {"local key file holds 5 bytes, not 32, making a new key"}},
        {"a folder, so no key at all", [&key] {
             // The inner folder keeps the outer one from being removed by a plain unlink or rmdir,
             // so no new key can take its place.
             std::filesystem::remove(key);
             std::filesystem::create_directories(key + "/inner");
         },
         {"local key file is not a file, making a new key", "local key file cannot be written",
          "UserData: no device key, login secrets are not kept"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only root can give a file away.
        if (std::string(c.name) == "another user's" && geteuid() != 0) continue;
        // The key may be a folder or a link by now, and the save that follows must start by making
        // a proper key.
        std::filesystem::remove_all(key);
        UserData::saveAccountData("acc", "token", "1", "oid", "sid");
        c.damage();
        m_log.clear();
        // Three calls in a row meet the key after the damage, yet each expected line may appear
        // once.
        loadAccount();
        UserData::saveAccountData("acc", "token", "1", "oid", "sid");
        loadAccount();
        // What the old key sealed no longer opens, which the secrets say for themselves.
        std::vector<std::string> aboutTheKey;
        // The log also holds lines about secrets that did not open; this keeps those that speak of
        // the key.
        for (const std::string& line : m_log)
            if (line.find("key") != std::string::npos) aboutTheKey.push_back(line);
        EXPECT_EQ(c.expected, aboutTheKey);
    }
}

TEST_F(UserDataTest, AReadOnlyDatabaseIsReadAndKeptAndSaysOnceThatSavesAreNotKept)
{
    // The bytes serve twice: the calls made to get them fill the tables, and the copy proves later
    // that the file was not touched.
    const std::string saved = savedDatabaseBytes(databasePath());
    // Without a write bit the file is opened for reading, even by a process that could write it.
    ASSERT_EQ(0, chmod(databasePath().c_str(), 0444));
    m_log.clear();

    EXPECT_EQ((Row{"acc", "token", "1", "oid", "sid"}), loadAccount());
    // These saves fail without an error to the caller. The loads after them must still give what
    // was stored before: sound 0.5 and not 0.75.
    UserData::saveAccountData("other", "t2", "2", "o2", "s2");
    UserData::saveSettingState(0.75, 0.75);
    double sound = 0, music = 0;
    UserData::loadSettingState(sound, music);
    EXPECT_DOUBLE_EQ(0.5, sound);
    EXPECT_DOUBLE_EQ(0.25, music);
    // The outputs start away from the stored guide type 1 and step 0, so the checks show that they
    // were read from the file and that the save of {7, -1} had no effect.
    int version = 0, types[2] = {0, 0}, step = 5;
    UserData::loadVersionData(version);
    EXPECT_EQ(UserData::kClientVersion, version);
    UserData::saveGuideData({7, -1}, 2);
    UserData::loadGuideData(types, step);
    EXPECT_EQ(1, types[0]);
    EXPECT_EQ(0, step);
    EXPECT_EQ((Row{"acc", "token", "1", "oid", "sid"}), loadAccount());

    std::ifstream file(databasePath(), std::ios::binary);
    EXPECT_EQ(saved, std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    // Neither a kept copy nor a journal may appear: a file that cannot be written is not a damaged
    // one.
    EXPECT_EQ(std::vector<std::string>{UserData::kDatabaseName}, databaseFiles(m_dir.path()));
    ASSERT_EQ(1u, m_log.size());
    EXPECT_EQ("UserData: zriq.db cannot be written; it is kept as it is and read, and saves are not kept", m_log[0]);

    // The next start that can write uses the same file again.
    ASSERT_EQ(0, chmod(databasePath().c_str(), 0644));
    UserData::saveAccountData("later", "t3", "3", "o3", "s3");
    EXPECT_EQ((Row{"later", "t3", "3", "o3", "s3"}), loadAccount());
    UserData::loadSettingState(sound, music);
    // The volumes refused earlier must not turn up now that writing works, so the stored 0.5 is
    // still there.
    EXPECT_DOUBLE_EQ(0.5, sound);
    EXPECT_EQ(1u, m_log.size());
}

// Runs `play` in a child process whose writable folder refuses its writes, and gives back its log
// lines. Root writes through any mode, so a root test runs the child as the unprivileged user.
std::vector<std::string> logOfAChildInAReadOnlyFolder(const std::string& folder, std::vector<std::string>& log,
                                                      const std::function<void()>& play)
{
    constexpr uid_t kNobody = 65534;
    int channel[2] = {-1, -1};
    if (pipe(channel) != 0) return {"no pipe"};
    const pid_t child = fork();
    if (child == 0) {
        // Each side closes the end it does not use. The parent's read meets the end of the data
        // only once every write end is closed, its own included.
        close(channel[0]);
        if (geteuid() == 0) {
            // Ownership must change while the process is still root. For the same reason setgid
            // comes before setuid: after setuid the child could no longer change its group. Owning
            // the folder is what lets it call chmod on it below.
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (chown(entry.path().c_str(), kNobody, kNobody) != 0) _exit(2);
            if (chown(folder.c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(3);
        }
        // The database file itself stays writable, but nothing can be created, renamed or removed
        // in the folder, so SQLite cannot make its journal.
        if (chmod(folder.c_str(), 0555) != 0) _exit(4);
        // The fork copied the parent's log; clearing it leaves the child's own lines to send back.
        // The callback must report through this log too, as a test assertion that failed in the
        // child would not reach the parent.
        log.clear();
        play();
        std::string lines;
        for (const std::string& line : log) lines += line + "\n";
        const bool written = write(channel[1], lines.data(), lines.size()) == static_cast<ssize_t>(lines.size());
        // _exit leaves without running destructors or exit handlers, so the child does not clean
        // up things that the parent still uses. The distinct codes tell which step failed.
        _exit(written ? 0 : 5);
    }
    close(channel[1]);
    std::string text;
    char chunk[4096];
    // The pipe is drained before waitpid: a child whose output filled the pipe would block in
    // write while the parent waited for it to end.
    for (ssize_t count = 0; (count = read(channel[0], chunk, sizeof chunk)) > 0;) text.append(chunk, count);
    close(channel[0]);
    int status = -1;
    waitpid(child, &status, 0);
    // Gives the folder its write bit back so that the parent can go on using it and clear it away.
    chmod(folder.c_str(), 0755);
    // The failure comes back as a log line, so the caller's comparison fails and prints the
    // status.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {"the child failed: " + std::to_string(status)};
    std::vector<std::string> lines;
    // Every line was sent with its newline, so "a\nb\n" gives two entries and an empty text gives
    // none.
    for (std::size_t start = 0, end = 0; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST_F(UserDataTest, AFolderThatRefusesWritesIsReadOnlyNotDamageAndSaysOnceThatSavesAreNotKept)
{
    testsupport::FakeClock clock;
    const std::string saved = savedDatabaseBytes(databasePath());
    // The same bytes in a file this process never checked, as the next start finds them.
    writeBytes(databasePath() + ".copy", saved);
    // The rename puts another file under the same name, so nothing remembered about the old one
    // applies in the forked child.
    std::filesystem::rename(databasePath() + ".copy", databasePath());
    const std::vector<std::string> log = logOfAChildInAReadOnlyFolder(m_dir.path(), m_log, [] {
        bool same = loadAccount() == Row{"acc", "token", "1", "oid", "sid"};
        UserData::saveAccountData("other", "t2", "2", "o2", "s2");
        UserData::saveSettingState(0.75, 0.75);
        same = same && loadAccount() == Row{"acc", "token", "1", "oid", "sid"};
        // This extra line is how a wrong result reaches the parent: the log would no longer match
        // the single line expected below.
        if (!same) engine::log("the child read another account");
    });
    EXPECT_EQ(std::vector<std::string>{"UserData: zriq.db cannot be written; it is kept as it is and read, and saves are not kept"},
              log);
    std::ifstream file(databasePath(), std::ios::binary);
    EXPECT_EQ(saved, std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    EXPECT_EQ(std::vector<std::string>{UserData::kDatabaseName}, databaseFiles(m_dir.path()));
}

TEST_F(UserDataTest, OnlyTheNewestCopiesOfDamagedDatabasesAreKept)
{
    testsupport::FakeClock clock;
    const std::string older = std::string(UserData::kDatabaseName) + ".damaged-";
    // With the copy made by this test there are five stamps, of which the newest three stay:
    // 20251230, 20251231 and 20260101. The 20251228 copy must take its journal with it, and the
    // 20251229 folder must go although it is not empty.
    for (const char* stamp : {"20251228-000000", "20251230-000000", "20251231-000000"})
        writeBytes(m_dir.file(older + stamp), "damaged");
    writeBytes(m_dir.file(older + "20251228-000000-journal"), "journal");
    // What stood in place of the file once: a folder.
    std::filesystem::create_directories(m_dir.file(older + "20251229-000000/inner"));
    // The bad database sets off the move aside, and with it the removal of older copies.
    writeBytes(databasePath(), std::string(3000, 'x'));

    EXPECT_EQ((Row{"", "", "", "", ""}), loadAccount());
    EXPECT_EQ((std::vector<std::string>{UserData::kDatabaseName, older + "20251230-000000", older + "20251231-000000",
                                        older + "20260101-000000"}),
              databaseFiles(m_dir.path()));
}

TEST_F(UserDataTest, AnythingButAFileWhereTheDatabaseShouldBeIsMovedAsideAndTheDatabaseMadeAnew)
{
    testsupport::FakeClock clock;
    const std::string kept = std::string(UserData::kDatabaseName) + ".damaged-20260101-000000";
    // Opening a pipe for reading normally waits for a writer, so a check that opened the path
    // before looking at its type could hang in the second case. The folder has content, so it
    // cannot be removed as an empty one could.
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"a folder", [](const std::string& path) { std::filesystem::create_directories(path + "/inner"); }},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(0, mkfifo(path.c_str(), 0600)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The kept item can be a folder with content from the round before, which plain remove
        // would refuse. The database is a regular file again by then, so remove is enough for it.
        std::filesystem::remove_all(m_dir.file(kept));
        std::filesystem::remove(databasePath());
        c.make(databasePath());
        m_log.clear();

        EXPECT_EQ((Row{"", "", "", "", ""}), loadAccount());
        UserData::saveAccountData("again", "t2", "2", "o2", "s2");
        double sound = 0, music = 0;
        UserData::saveSettingState(0.75, 0.5);
        UserData::loadSettingState(sound, music);
        EXPECT_EQ((Row{"again", "t2", "2", "o2", "s2"}), loadAccount());
        EXPECT_DOUBLE_EQ(0.75, sound);

        EXPECT_TRUE(std::filesystem::is_regular_file(databasePath()));
        EXPECT_EQ((std::vector<std::string>{UserData::kDatabaseName, kept}), databaseFiles(m_dir.path()));
        // What was found has been moved as it was, still a folder or a pipe, and not copied into a
        // file.
        EXPECT_FALSE(std::filesystem::is_regular_file(m_dir.file(kept)));
        ASSERT_EQ(1u, m_log.size());
        EXPECT_EQ("UserData: zriq.db is not a file; kept as " + kept + " and made anew", m_log[0]);
    }
}

TEST_F(UserDataTest, AFileChangedSinceItWasLastCheckedIsCheckedAgain)
{
    testsupport::FakeClock clock;
    const std::string path = databasePath();
    // Each change leaves what a quick look at the file shows as it was after the last save.
    const struct {
        const char* name;
        std::function<std::string(const std::string&)> change;
    } cases[] = {
        {"rewritten in place with its size and times kept",
         [&path](const std::string& good) {
             struct stat before {};
             EXPECT_EQ(0, ::stat(path.c_str(), &before));
             std::string bytes = good;
             // Every byte after the first page is inverted, so the content is surely damaged while
             // the size and the header page stay the same.
             for (std::size_t at = 4096; at < bytes.size(); ++at) bytes[at] = char(~bytes[at]);
             writeBytes(path, bytes);
             // Writing moved the modification time, so both times are put back. utimensat cannot
             // set the change time, which still moves on.
             const struct timespec times[2] = {before.st_atim, before.st_mtim};
             EXPECT_EQ(0, utimensat(AT_FDCWD, path.c_str(), times, 0));
             return bytes;
         }},
        {"of a later write format, read while it could not be written, then writable",
         [&path](const std::string& good) {
             std::string bytes = good;
             // Offset 18 holds the write version: a 3 there lets SQLite read the file but not
             // write it. The load under mode 0444 therefore succeeds, and the same bytes must be
             // judged again once the mode allows writing.
             bytes[18] = 3;
             writeBytes(path, bytes);
             EXPECT_EQ(0, chmod(path.c_str(), 0444));
             EXPECT_EQ((Row{"acc", "token", "1", "oid", "sid"}), loadAccount());
             EXPECT_EQ(0, chmod(path.c_str(), 0644));
             return bytes;
         }},
    };
    const std::string kept = path + ".damaged-20260101-000000";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(kept);
        std::filesystem::remove(path);
        const std::string good = savedDatabaseBytes(path);
        // This load leaves the good file as the last one checked, so the change that follows is
        // made behind the back of that check.
        EXPECT_EQ((Row{"acc", "token", "1", "oid", "sid"}), loadAccount());
        const std::string changed = c.change(good);
        // The second change logs that the file cannot be written; that line is dropped here so
        // that the count below covers the later load alone.
        m_log.clear();

        EXPECT_EQ((Row{"", "", "", "", ""}), loadAccount());
        std::ifstream file(kept, std::ios::binary);
        EXPECT_EQ(changed, std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
        ASSERT_EQ(1u, m_log.size());
        EXPECT_NE(std::string::npos, m_log[0].find("zriq.db fails its integrity check; kept as")) << m_log[0];
        UserData::saveAccountData("again", "t2", "2", "o2", "s2");
        EXPECT_EQ((Row{"again", "t2", "2", "o2", "s2"}), loadAccount());
    }
}

TEST_F(UserDataTest, AfterAnyByteFlipOfTheFileTheNextSavesAreKept)
{
    const std::string good = savedDatabaseBytes(databasePath());
    // A fixed seed repeats the same 300 flips on each run, so a failing round number can be
    // reproduced.
    std::mt19937 random(37);
    int movedAside = 0;
    for (int round = 0; round < 300; ++round) {
        std::string flipped = good;
        // The value combined by xor lies between 1 and 255, never 0, so every round really changes
        // a byte.
        flipped[random() % flipped.size()] ^= char(1 + random() % 255);
        // Counts and removes the copy that the round before may have left. No fake clock is used
        // here, so copies are recognised by the start of their name.
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.path())) {
            if (entry.path().filename().string().rfind("zriq.db.damaged", 0) == 0) {
                std::filesystem::remove(entry.path());
                ++movedAside;
            }
        }
        writeBytes(databasePath(), flipped);
        // The result is not checked: the flip may have hit the account text, the schema or a byte
        // that does not matter. What counts is that the saves after it read back.
        loadAccount();
        UserData::saveAccountData("after", "token", "9", "oid", "sid");
        UserData::saveSettingState(0.5, 0.75);
        double sound = 0, music = 0;
        UserData::loadSettingState(sound, music);
        ASSERT_EQ((Row{"after", "token", "9", "oid", "sid"}), loadAccount()) << "round " << round;
        ASSERT_DOUBLE_EQ(0.5, sound) << "round " << round;
        ASSERT_DOUBLE_EQ(0.75, music) << "round " << round;
    }
    // Guards the test itself: if no flip had ever led to a move, the rounds would say nothing
    // about recovery.
    EXPECT_GT(movedAside, 0);
}

} // namespace
