#include "AppShell/UserData.h"

#include "AppShell/DataUtil.h"
#include "AppShell/FileKeyStore.h"
#include "AppShell/LocalSecret.h"
#include "AppShell/ToolsUtil.h"
#include "engine/io/FileUtils.h"
#include "Data/GameDataManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <sodium.h>

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

constexpr const char* kLoginTable = "Login";
constexpr const char* kLoginDefinition =
    "Login( ID integer primary key autoincrement, Account text , Token text , Uin text, Oid text, Sid text)";
constexpr const char* kSettingTable = "Setting";
constexpr const char* kSettingDefinition = "Setting( SID integer primary key autoincrement, sound double , music double )";
constexpr const char* kVersionTable = "Version";
constexpr const char* kVersionDefinition = "Version ( SID integer primary key autoincrement, version integer)";
constexpr double kFullVolume = 1.0;
constexpr const char* kGuideTable = "Guide";
constexpr const char* kGuideDefinition =
    "Guide( ID integer primary key autoincrement,userId text, GuideType text , GuideStep integer)";

std::unique_ptr<KeyStore>& keyStoreSlot()
{
    static std::unique_ptr<KeyStore> store;
    return store;
}

// Fetches the device key; the caller wipes it after use.
bool loadKey(KeyStore::Key& key)
{
    FileKeyStore beside(engine::FileUtils::instance().getWritablePath());
    KeyStore& store = keyStoreSlot() ? *keyStoreSlot() : beside;
    // Said once for as long as no key loads: every load and save asks again.
    static bool saidNoKey = false;
    if (store.loadKey(key)) {
        saidNoKey = false;
        return true;
    }
    if (!saidNoKey) engine::log("UserData: no device key, login secrets are not kept");
    saidNoKey = true;
    return false;
}

// The Version table as a first start leaves it: with the built-in version.
void createVersionTable()
{
    DataUtil::createTable(kVersionTable, kVersionDefinition);
    DataUtil::execTableCommand("insert into Version(version) values(?)", kVersionTable, {UserData::kClientVersion});
}

// UTC, as "20260101-000000", from the engine's clock.
std::string timeStamp()
{
    const std::time_t now = static_cast<std::time_t>(engine::Clock::current().secondsSinceEpoch());
    std::tm parts{};
    char text[32] = "";
    if (gmtime_r(&now, &parts)) std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &parts);
    return text;
}

// Our four tables as every client made them.
const std::vector<DataUtil::TableShape>& tableShapes()
{
    static const std::vector<DataUtil::TableShape> shapes = {{kLoginTable, kLoginDefinition},
                                                             {kSettingTable, kSettingDefinition},
                                                             {kVersionTable, kVersionDefinition},
                                                             {kGuideTable, kGuideDefinition}};
    return shapes;
}

// How many copies of damaged databases stay for a look; older ones only fill the device.
constexpr std::size_t kKeptDamagedCopies = 3;

// Removes all but the newest kKeptDamagedCopies copies beside `path` (and their journals); the
// time in their names sorts as they were made.
void pruneDamagedCopies(const std::string& path)
{
    const std::filesystem::path database(path);
    const std::string prefix = database.filename().string() + ".damaged-";
    const std::string journal = "-journal";
    std::vector<std::string> copies;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(database.parent_path(), unreadable)) {
        const std::string name = entry.path().filename().string();
        const bool isJournal = name.size() >= journal.size() && name.compare(name.size() - journal.size(), journal.size(), journal) == 0;
        if (name.rfind(prefix, 0) == 0 && !isJournal) copies.push_back(name);
    }
    if (copies.size() <= kKeptDamagedCopies) return;
    std::sort(copies.begin(), copies.end());
    copies.resize(copies.size() - kKeptDamagedCopies);
    for (const std::string& name : copies) {
        std::error_code ignored;
        std::filesystem::remove_all(database.parent_path() / name, ignored);
        std::filesystem::remove(database.parent_path() / (name + journal), ignored);
    }
}

// Moves a damaged database (and its journal) aside, kept for a look, and makes the tables anew,
// so one bad file does not make every later read and write fail. False when it stays in place.
bool replaceDamaged(const std::string& path, const char* fault)
{
    DataUtil::closeDB();
    const std::string kept = path + ".damaged-" + timeStamp();
    std::error_code failure;
    std::filesystem::rename(path, kept, failure);
    if (failure) {
        engine::log("UserData: %s %s and cannot be moved aside (%s)", UserData::kDatabaseName, fault,
                    failure.message().c_str());
        DataUtil::initDB(path);
        return false;
    }
    std::error_code noJournal;
    std::filesystem::rename(path + "-journal", kept + "-journal", noJournal);
    pruneDamagedCopies(path);
    engine::log("UserData: %s %s; kept as %s and made anew", UserData::kDatabaseName, fault,
                std::filesystem::path(kept).filename().c_str());
    DataUtil::initDB(path);
    DataUtil::createTable(kLoginTable, kLoginDefinition);
    DataUtil::createTable(kSettingTable, kSettingDefinition);
    createVersionTable();
    DataUtil::createTable(kGuideTable, kGuideDefinition);
    return true;
}

// Whether something other than a file (a folder, a device) stands where the database should be:
// it holds no records of ours, and nothing could be opened there.
bool isOccupiedByOther(const std::string& path)
{
    std::error_code unknown;
    const std::filesystem::file_status status = std::filesystem::status(path, unknown);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

// Tells once, until the file can be written again, that it is kept as it is and saves are lost.
void reportWhetherReadOnly()
{
    static bool reported = false;
    if (DataUtil::isReadOnly() && !reported) {
        engine::log("UserData: %s cannot be written; it is kept as it is and read, and saves are not kept",
                    UserData::kDatabaseName);
    }
    reported = DataUtil::isReadOnly();
}

// The database file as this process last checked or wrote it. A file of the same identity and the
// same bytes needs no second integrity check; the bytes are compared too because file times are
// coarse, so a rewrite within one tick of ours keeps its time and size.
struct VerifiedFile {
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    struct timespec modified {};
    std::string bytes;
    // Checked while open for writing, so with the write trial.
    bool writeTried = false;
    // The write trial found the folder or the file read-only: saves are not kept.
    bool writesRefused = false;
};

// Only a small file is kept to compare; ours holds four short tables.
constexpr off_t kLargestRemembered = 1 << 20;

VerifiedFile& lastVerified()
{
    static VerifiedFile file;
    return file;
}

// Reads the regular file at `path` into `file`; false when there is none or it is too large.
bool readVerifiedFile(const std::string& path, VerifiedFile& file)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kLargestRemembered) return false;
    file.path = path;
    file.device = info.st_dev;
    file.inode = info.st_ino;
    file.size = info.st_size;
    file.modified = info.st_mtim;
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    if (!stream) return false;
    file.bytes.resize(static_cast<std::size_t>(info.st_size));
    const bool read = std::fread(file.bytes.data(), 1, file.bytes.size(), stream) == file.bytes.size();
    std::fclose(stream);
    return read;
}

// Whether the file at `path` is the one last verified, with no journal beside it that the next
// open would roll back into it.
bool isLastVerified(const std::string& path)
{
    const VerifiedFile& known = lastVerified();
    struct stat info {};
    if (known.path != path || ::stat(path.c_str(), &info) != 0 || info.st_dev != known.device ||
        info.st_ino != known.inode || info.st_size != known.size || info.st_mtim.tv_sec != known.modified.tv_sec ||
        info.st_mtim.tv_nsec != known.modified.tv_nsec) {
        return false;
    }
    std::error_code unknown;
    if (std::filesystem::exists(path + "-journal", unknown) || std::filesystem::exists(path + "-wal", unknown)) return false;
    VerifiedFile now;
    return readVerifiedFile(path, now) && now.bytes == known.bytes;
}

// Remembers the file as verified, or forgets what was remembered.
void rememberVerified(const std::string& path, bool verified, bool writeTried, bool writesRefused)
{
    VerifiedFile file;
    if (verified && readVerifiedFile(path, file)) {
        file.writeTried = writeTried;
        file.writesRefused = writesRefused;
        lastVerified() = std::move(file);
    } else {
        lastVerified() = VerifiedFile();
    }
}

// Opens the database for one operation (replacing it first when it is damaged or not a file) and
// closes it on every path out. A file unchanged since this process last checked or wrote it is
// not checked again.
class DatabaseSession {
public:
    DatabaseSession() : m_path(engine::FileUtils::instance().getWritablePath() + UserData::kDatabaseName)
    {
        if (isOccupiedByOther(m_path)) {
            m_verified = replaceDamaged(m_path, "is not a file");
        } else {
            const bool known = isLastVerified(m_path);
            DataUtil::initDB(m_path);
            m_openedReadOnly = DataUtil::isReadOnly();
            // A file checked for reading alone has not had its write trial yet.
            if (known && (m_openedReadOnly || lastVerified().writeTried)) {
                m_verified = true;
                if (lastVerified().writesRefused) DataUtil::markReadOnly();
            } else if (DataUtil::isDamaged()) m_verified = replaceDamaged(m_path, "fails its integrity check");
            else if (DataUtil::hasForeignShape(tableShapes())) m_verified = replaceDamaged(m_path, "holds tables of another shape");
            else m_verified = true;
        }
        reportWhetherReadOnly();
    }
    ~DatabaseSession()
    {
        const bool writesRefused = DataUtil::isReadOnly();
        DataUtil::closeDB();
        rememberVerified(m_path, m_verified, !m_openedReadOnly, writesRefused);
    }
    DatabaseSession(const DatabaseSession&) = delete;
    DatabaseSession& operator=(const DatabaseSession&) = delete;

private:
    const std::string m_path;
    bool m_verified = false;
    bool m_openedReadOnly = false;
};

std::string columnText(int index)
{
    const char* text = DataUtil::getCurrentTableColumnText(index);
    return text ? text : std::string();
}

// Rewrites the one row of a single-row table, whatever its id, or adds it while the table has none.
void writeOnlyRow(const char* table, const char* update, const char* insert, const SqlValues& values)
{
    const bool present = DataUtil::getDataCount(std::string("select * from ") + table) > 0;
    DataUtil::execTableCommand(present ? update : insert, table, values);
}

// A stored volume outside 0..1 (an edited or damaged file) reads as the default.
double storedVolume(double volume)
{
    return volume >= 0.0 && volume <= 1.0 ? volume : kFullVolume;
}

const std::string& currentUserId()
{
    return GameDataManager::shareManager()->getPlayerInfo()->userId;
}

} // namespace

void UserData::saveAccountData(const std::string& account, const std::string& token, const std::string& uin,
                               const std::string& oid, const std::string& sid)
{
    KeyStore::Key key{};
    const bool keyed = loadKey(key);
    // Without a key the secrets are dropped rather than stored in the clear.
    const SqlValues values = {account, keyed ? LocalSecret::seal(key, token) : std::string(), uin,
                              keyed ? LocalSecret::seal(key, oid) : std::string(),
                              keyed ? LocalSecret::seal(key, sid) : std::string()};
    sodium_memzero(key.data(), key.size());

    DatabaseSession session;
    DataUtil::createTable(kLoginTable, kLoginDefinition);
    writeOnlyRow(kLoginTable, "update Login set Account=?, Token=?, Uin=?, Oid=?, Sid=?",
                 "insert into Login(Account, Token, Uin, Oid, Sid) values(?, ?, ?, ?, ?)", values);
}

void UserData::loadAccountData(std::string& account, std::string& token, std::string& uin, std::string& oid,
                               std::string& sid)
{
    std::string stored[3];
    {
        DatabaseSession session;
        if (DataUtil::getDataCount("select * from Login") <= 0) return;
        if (DataUtil::openTable("select * from Login") == SQLITE_ROW) {
            account = columnText(1);
            stored[0] = columnText(2);
            uin = columnText(3);
            stored[1] = columnText(4);
            stored[2] = columnText(5);
        }
        DataUtil::closeTable();
    }
    KeyStore::Key key{};
    const bool keyed = loadKey(key);
    bool plain = false;
    std::string* outputs[3] = {&token, &oid, &sid};
    for (int i = 0; i < 3; ++i) {
        if (!LocalSecret::isSealed(stored[i])) {
            // The earlier client wrote these in the clear.
            *outputs[i] = stored[i];
            plain = plain || !stored[i].empty();
            continue;
        }
        // A sealed value that does not open (another device's key, an altered file) reads as empty.
        if (!keyed || !LocalSecret::open(key, stored[i], *outputs[i])) outputs[i]->clear();
    }
    sodium_memzero(key.data(), key.size());
    // No clear secret stays on disk beyond its first reading.
    if (plain) saveAccountData(account, token, uin, oid, sid);
}

void UserData::saveSettingState(double sound, double music)
{
    DatabaseSession session;
    DataUtil::createTable(kSettingTable, kSettingDefinition);
    writeOnlyRow(kSettingTable, "update Setting set sound=?, music=?",
                 "insert into Setting(sound, music) values(?, ?)", {sound, music});
}

void UserData::loadSettingState(double& sound, double& music)
{
    DatabaseSession session;
    DataUtil::createTable(kSettingTable, kSettingDefinition);
    if (DataUtil::getDataCount("select * from Setting") <= 0) {
        DataUtil::execTableCommand("insert into Setting(sound, music) values(?, ?)", kSettingTable,
                                   {kFullVolume, kFullVolume});
    }
    if (DataUtil::openTable("select * from Setting") == SQLITE_ROW) {
        sound = storedVolume(DataUtil::getCurrentTableColumnDouble(1));
        music = storedVolume(DataUtil::getCurrentTableColumnDouble(2));
    }
    DataUtil::closeTable();
}

void UserData::loadVersionData(int& version)
{
    DatabaseSession session;
    if (!DataUtil::tableIsExist(kVersionTable)) createVersionTable();
    if (DataUtil::getDataCount("select * from Version") <= 0) return;
    const bool read = DataUtil::openTable("select * from Version") == SQLITE_ROW;
    if (read) version = DataUtil::getCurrentTableColumnInt(1);
    // The query ends before the row is written back.
    DataUtil::closeTable();
    if (read && version < kClientVersion) {
        version = kClientVersion;
        DataUtil::execTableCommand("update Version set version=?", kVersionTable, {kClientVersion});
    }
}

void UserData::saveGuideData(const int (&types)[2], int step)
{
    const std::string guideType = ToolsUtil::pickGuideType(types);
    const std::string userId = currentUserId();
    DatabaseSession session;
    DataUtil::createTable(kGuideTable, kGuideDefinition);
    if (DataUtil::getDataCount("select * from Guide where userId=?", {userId}) > 0) {
        DataUtil::execTableCommand("update Guide set GuideType=?, GuideStep=? where userId=?", kGuideTable,
                                   {guideType, step, userId});
    } else {
        DataUtil::execTableCommand("insert into Guide(userId, GuideType, GuideStep) values(?, ?, ?)", kGuideTable,
                                   {userId, guideType, step});
    }
}

void UserData::loadGuideData(int (&types)[2], int& step)
{
    const std::string userId = currentUserId();
    DatabaseSession session;
    if (!DataUtil::tableIsExist(kGuideTable)) {
        DataUtil::createTable(kGuideTable, kGuideDefinition);
        DataUtil::execTableCommand("insert into Guide(userId, GuideType, GuideStep) values(?, ?, ?)", kGuideTable,
                                   {userId, "-1", 0});
    }
    if (DataUtil::openTable("select * from Guide where userId=?", {userId}) == SQLITE_ROW) {
        step = DataUtil::getCurrentTableColumnInt(3);
        ToolsUtil::splitGuideType(columnText(2), types);
    }
    DataUtil::closeTable();
}

void UserData::setKeyStore(std::unique_ptr<KeyStore> store)
{
    keyStoreSlot() = std::move(store);
}
