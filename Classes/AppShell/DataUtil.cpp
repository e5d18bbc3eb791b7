#include "AppShell/DataUtil.h"

#include "engine/io/FileUtils.h"
#include "engine/base/Log.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

// The one folder below the writable directory that saved files may use.
constexpr const char* kSubFolder = "announce/";

struct DataUtilState {
    sqlite3* m_database = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    // Whether the file could only be opened for reading (its mode, or a read-only file system).
    bool m_readOnly = false;
    int m_lastResult = SQLITE_OK;
    std::string m_lastErrorMessage;
};

DataUtilState& state()
{
    static DataUtilState instance;
    return instance;
}

bool bindValues(sqlite3_stmt* statement, const SqlValues& values)
{
    for (size_t i = 0; i < values.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        const SqlValue& value = values[i];
        int result = SQLITE_OK;
        switch (value.kind()) {
        case SqlValue::Kind::Text:
            result = sqlite3_bind_text(statement, position, value.text().data(),
                                       static_cast<int>(value.text().size()), SQLITE_TRANSIENT);
            break;
        case SqlValue::Kind::Integer:
            result = sqlite3_bind_int64(statement, position, value.integer());
            break;
        case SqlValue::Kind::Real:
            result = sqlite3_bind_double(statement, position, value.real());
            break;
        }
        if (result != SQLITE_OK) return false;
    }
    return true;
}

// Prepares the statement with its values bound; null (and the result recorded) on failure.
sqlite3_stmt* prepareBound(const std::string& sql, const SqlValues& values)
{
    DataUtilState& s = state();
    sqlite3_stmt* statement = nullptr;
    s.m_lastResult = sqlite3_prepare_v2(s.m_database, sql.c_str(), static_cast<int>(sql.size()),
                                        &statement, nullptr);
    if (s.m_lastResult == SQLITE_OK && !bindValues(statement, values)) s.m_lastResult = SQLITE_RANGE;
    if (s.m_lastResult != SQLITE_OK) {
        s.m_lastErrorMessage = sqlite3_errmsg(s.m_database);
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

bool hasCurrentColumn(int index)
{
    const DataUtilState& s = state();
    return s.m_statement && s.m_lastResult == SQLITE_ROW && index >= 0 &&
           index < sqlite3_column_count(s.m_statement);
}

// Runs the statement to its first row: the step's result, and the row's first column in `text`.
int firstRow(sqlite3* database, const char* sql, std::string& text)
{
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    if (result == SQLITE_OK) {
        result = sqlite3_step(statement);
        const unsigned char* first = result == SQLITE_ROW ? sqlite3_column_text(statement, 0) : nullptr;
        text = first ? reinterpret_cast<const char*>(first) : "";
    }
    sqlite3_finalize(statement);
    return result;
}

// Whether a failure lies in the database file; those of the moment or of the device do not.
bool isFileFault(int result)
{
    switch (result & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_FULL:
        return false;
    default:
        return true;
    }
}

// A file without any write permission is opened for reading alone whoever runs the game, so a
// process that could override the mode leaves it as its owner marked it.
bool isMarkedReadOnly(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// A write to a database open for reading alone fails without a log line of its own: whoever
// opened it tells once that nothing can be saved.
bool refusesWrites()
{
    DataUtilState& s = state();
    if (!s.m_readOnly) return false;
    s.m_lastResult = SQLITE_READONLY;
    s.m_lastErrorMessage = "the database is open for reading only";
    return true;
}

std::string writableFilePath(const std::string& name)
{
    return engine::FileUtils::instance().getWritablePath() + name;
}

} // namespace

void DataUtil::initDB(const std::string& path)
{
    DataUtilState& s = state();
    closeDB();
    const int flags = isMarkedReadOnly(path) ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    s.m_lastResult = sqlite3_open_v2(path.c_str(), &s.m_database, flags, nullptr);
    // Asked now, before a page is read: a file of a later format turns read-only only then.
    s.m_readOnly = s.m_lastResult == SQLITE_OK && sqlite3_db_readonly(s.m_database, "main") == 1;
    if (s.m_lastResult != SQLITE_OK) {
        engine::log("initDB Error:%s\n", s.m_database ? sqlite3_errmsg(s.m_database) : "out of memory");
        sqlite3_close(s.m_database);
        s.m_database = nullptr;
    }
}

void DataUtil::closeDB()
{
    DataUtilState& s = state();
    closeTable();
    if (s.m_database) sqlite3_close(s.m_database);
    s.m_database = nullptr;
    s.m_readOnly = false;
}

bool DataUtil::isReadOnly()
{
    return state().m_readOnly;
}

void DataUtil::markReadOnly()
{
    state().m_readOnly = true;
}

bool DataUtil::isDamaged()
{
    sqlite3* database = state().m_database;
    if (!database) return false;
    std::string verdict;
    int result = firstRow(database, "pragma integrity_check", verdict);
    if (result == SQLITE_ROW && verdict != "ok") return true;
    // A file that reads but cannot be written (of a later format) keeps nothing either: a header
    // field is written back unchanged and the write is rolled back. A file open for reading alone
    // cannot be tried so, and is no damage.
    if (result == SQLITE_ROW && !isReadOnly()) result = firstRow(database, "begin immediate", verdict);
    if (result == SQLITE_DONE) {
        std::string userVersion;
        firstRow(database, "pragma user_version", userVersion);
        const std::string rewrite = "pragma user_version=" + std::to_string(std::atoll(userVersion.c_str()));
        result = firstRow(database, rewrite.c_str(), verdict);
        // The plain code is the later format's; the others (a folder without write permission
        // among them) leave a sound file that only cannot be written here.
        const int detail = sqlite3_extended_errcode(database);
        firstRow(database, "rollback", verdict);
        if ((result & 0xff) == SQLITE_READONLY && detail != SQLITE_READONLY) {
            markReadOnly();
            return false;
        }
    }
    return isFileFault(result);
}

bool DataUtil::hasForeignShape(const std::vector<TableShape>& tables)
{
    sqlite3* database = state().m_database;
    if (!database) return false;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, "select type, name, sql from sqlite_master", -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return true;
    }
    const auto column = [statement](int index) {
        const unsigned char* text = sqlite3_column_text(statement, index);
        return std::string(text ? reinterpret_cast<const char*>(text) : "");
    };
    bool foreign = false;
    int result = SQLITE_ROW;
    while (!foreign && (result = sqlite3_step(statement)) == SQLITE_ROW) {
        // A type or name stored as bytes reads as the right text below, yet no lookup by value finds the
        // table. Asked first: reading a value as text converts it.
        const bool storedAsText = sqlite3_column_type(statement, 0) == SQLITE_TEXT && sqlite3_column_type(statement, 1) == SQLITE_TEXT;
        const std::string type = column(0), name = column(1), sql = column(2);
        const auto named = [&name](const char* other) { return sqlite3_stricmp(name.c_str(), other) == 0; };
        // Autoincrement keeps its counters here; rows of ours could not be added without it.
        foreign = type == "trigger" || (named("sqlite_sequence") && sql != "CREATE TABLE sqlite_sequence(name,seq)");
        for (const TableShape& table : tables) {
            // Table names match whatever their case.
            if (named(table.name)) {
                foreign = foreign || !storedAsText || type != "table" || sql != std::string("CREATE TABLE ") + table.definition;
            }
        }
    }
    sqlite3_finalize(statement);
    return foreign || (result != SQLITE_ROW && result != SQLITE_DONE);
}

bool DataUtil::tableIsExist(const std::string& name)
{
    return getDataCount("select * from sqlite_master where type='table' and name=?", {name}) != 0;
}

void DataUtil::createTable(const std::string& name, const std::string& definition)
{
    if (tableIsExist(name) || refusesWrites()) return;
    DataUtilState& s = state();
    const std::string sql = "create table " + definition;
    char* message = nullptr;
    s.m_lastResult = s.m_database ? sqlite3_exec(s.m_database, sql.c_str(), nullptr, nullptr, &message)
                                  : SQLITE_MISUSE;
    if (s.m_lastResult != SQLITE_OK) {
        s.m_lastErrorMessage = message ? message : "no database open";
        engine::log("createTable Error! [result : %d]  [msg : %s]", s.m_lastResult,
                    s.m_lastErrorMessage.c_str());
    }
    sqlite3_free(message);
}

void DataUtil::execTableCommand(const std::string& statement, const std::string& table,
                                const SqlValues& values)
{
    if (!tableIsExist(table) || refusesWrites()) return;
    DataUtilState& s = state();
    sqlite3_stmt* prepared = prepareBound(statement, values);
    if (prepared) {
        s.m_lastResult = sqlite3_step(prepared);
        if (s.m_lastResult == SQLITE_DONE || s.m_lastResult == SQLITE_ROW) s.m_lastResult = SQLITE_OK;
        else s.m_lastErrorMessage = sqlite3_errmsg(s.m_database);
        sqlite3_finalize(prepared);
    }
    if (s.m_lastResult != SQLITE_OK) {
        engine::log("execTableCommand Error ! [result : %d]  [msg : %s]", s.m_lastResult,
                    s.m_lastErrorMessage.c_str());
    }
}

int DataUtil::openTable(const std::string& query, const SqlValues& values)
{
    DataUtilState& s = state();
    closeTable();
    if (!s.m_database) {
        s.m_lastResult = SQLITE_MISUSE;
        return s.m_lastResult;
    }
    s.m_statement = prepareBound(query, values);
    if (s.m_statement) s.m_lastResult = sqlite3_step(s.m_statement);
    return s.m_lastResult;
}

const char* DataUtil::getCurrentTableColumnText(int index)
{
    if (!hasCurrentColumn(index)) return nullptr;
    return reinterpret_cast<const char*>(sqlite3_column_text(state().m_statement, index));
}

int DataUtil::getCurrentTableColumnInt(int index)
{
    return hasCurrentColumn(index) ? sqlite3_column_int(state().m_statement, index) : 0;
}

double DataUtil::getCurrentTableColumnDouble(int index)
{
    return hasCurrentColumn(index) ? sqlite3_column_double(state().m_statement, index) : 0.0;
}

void DataUtil::closeTable()
{
    DataUtilState& s = state();
    if (s.m_statement) sqlite3_finalize(s.m_statement);
    s.m_statement = nullptr;
}

int DataUtil::getDataCount(const std::string& query, const SqlValues& values)
{
    DataUtilState& s = state();
    if (!s.m_database) return 0;
    sqlite3_stmt* statement = prepareBound(query, values);
    if (!statement) return 0;
    int count = 0;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) ++count;
    sqlite3_finalize(statement);
    return result == SQLITE_DONE ? count : 0;
}

void DataUtil::insertDataBlob(const std::string& statement, const void* bytes, int size)
{
    DataUtilState& s = state();
    if (!s.m_database || refusesWrites()) return;
    sqlite3_stmt* prepared = nullptr;
    s.m_lastResult = sqlite3_prepare_v2(s.m_database, statement.c_str(), -1, &prepared, nullptr);
    if (s.m_lastResult == SQLITE_OK) {
        sqlite3_bind_blob(prepared, 1, bytes, size, SQLITE_TRANSIENT);
        sqlite3_step(prepared);
    }
    s.m_lastResult = sqlite3_finalize(prepared);
    if (s.m_lastResult != SQLITE_OK) engine::log("InsertDataBlob Error:%s\n", sqlite3_errmsg(s.m_database));
}

bool DataUtil::isWritableFileName(const std::string& name)
{
    std::string file = name;
    const std::string folder = kSubFolder;
    if (file.compare(0, folder.size(), folder) == 0) file.erase(0, folder.size());
    if (file.empty() || file == "." || file == "..") return false;
    return file.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool DataUtil::saveFile(const std::string& name, const std::string& content)
{
    FILE* file = isWritableFileName(name) ? std::fopen(writableFilePath(name).c_str(), "wb") : nullptr;
    if (!file) {
        engine::log("save file error.");
        return false;
    }
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        engine::log("save file error.");
        return false;
    }
    return true;
}

std::string DataUtil::loadFile(const std::string& name)
{
    FILE* file = isWritableFileName(name) ? std::fopen(writableFilePath(name).c_str(), "rb") : nullptr;
    if (!file) {
        engine::log("open file error.");
        return std::string();
    }
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    std::unique_ptr<char[]> buffer(size >= 0 ? new (std::nothrow) char[size + 1] : nullptr);
    if (!buffer) {
        std::fclose(file);
        engine::log("malloc space is not enough.");
        return std::string();
    }
    const size_t read = std::fread(buffer.get(), 1, static_cast<size_t>(size), file);
    std::fclose(file);
    buffer[read] = '\0';
    return std::string(buffer.get());
}

std::string DataUtil::getFileNameFromURL(const std::string& url)
{
    // A query or fragment is not part of the file's name.
    const std::string path = url.substr(0, url.find_first_of("?#"));
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
