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
    if (store.loadKey(key)) return true;
    engine::log("UserData: no device key, login secrets are not kept");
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

// Moves a damaged database (and its journal) aside, kept for a look, and makes the tables anew,
// so one bad file does not make every later read and write fail.
void replaceDamaged(const std::string& path, const char* fault)
{
    DataUtil::closeDB();
    const std::string kept = path + ".damaged-" + timeStamp();
    std::error_code failure;
    std::filesystem::rename(path, kept, failure);
    if (failure) {
        engine::log("UserData: %s %s and cannot be moved aside (%s)", UserData::kDatabaseName, fault,
                    failure.message().c_str());
        DataUtil::initDB(path);
        return;
    }
    std::error_code noJournal;
    std::filesystem::rename(path + "-journal", kept + "-journal", noJournal);
    engine::log("UserData: %s %s; kept as %s and made anew", UserData::kDatabaseName, fault,
                std::filesystem::path(kept).filename().c_str());
    DataUtil::initDB(path);
    DataUtil::createTable(kLoginTable, kLoginDefinition);
    DataUtil::createTable(kSettingTable, kSettingDefinition);
    createVersionTable();
    DataUtil::createTable(kGuideTable, kGuideDefinition);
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

// Opens the database for one operation (replacing it first when it is damaged or not a file) and
// closes it on every path out.
class DatabaseSession {
public:
    DatabaseSession()
    {
        const std::string path = engine::FileUtils::instance().getWritablePath() + UserData::kDatabaseName;
        if (isOccupiedByOther(path)) {
            replaceDamaged(path, "is not a file");
        } else {
            DataUtil::initDB(path);
            if (DataUtil::isDamaged()) replaceDamaged(path, "fails its integrity check");
            else if (DataUtil::hasForeignShape(tableShapes())) replaceDamaged(path, "holds tables of another shape");
        }
        reportWhetherReadOnly();
    }
    ~DatabaseSession() { DataUtil::closeDB(); }
    DatabaseSession(const DatabaseSession&) = delete;
    DatabaseSession& operator=(const DatabaseSession&) = delete;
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
