#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One value bound to a statement placeholder: a text, an integer or a real.
class SqlValue {
public:
    enum class Kind { Text, Integer, Real };

    SqlValue(const char* text) : m_kind(Kind::Text), m_text(text ? text : "") {}
    SqlValue(std::string text) : m_kind(Kind::Text), m_text(std::move(text)) {}
    SqlValue(int value) : m_kind(Kind::Integer), m_integer(value) {}
    SqlValue(std::int64_t value) : m_kind(Kind::Integer), m_integer(value) {}
    SqlValue(double value) : m_kind(Kind::Real), m_real(value) {}

    Kind kind() const { return m_kind; }
    const std::string& text() const { return m_text; }
    std::int64_t integer() const { return m_integer; }
    double real() const { return m_real; }

private:
    Kind m_kind;
    std::string m_text;
    std::int64_t m_integer = 0;
    double m_real = 0.0;
};

using SqlValues = std::vector<SqlValue>;

// The thin layer over SQLite: one open database and one current statement for the process, so
// callers work open -> make the table -> statements or rows -> close. Values always travel as
// bound parameters. Also saves and loads small files of the writable directory.
// Main thread only; no call is reentrant.
class DataUtil {
public:
    DataUtil() = default;
    ~DataUtil() = default;

    // Database
    static void initDB(const std::string& path);
    static void closeDB();
    // Whether the open database could only be opened for reading: a file without write permission
    // or on a read-only file system. Its writes then fail without a log line.
    static bool isReadOnly();
    // Treats the open database as read-only from now on, until it is closed: the write trial
    // found that its folder or file refuses writes.
    static void markReadOnly();
    // Whether the open database fails SQLite's integrity check or cannot be written: a file that
    // is no database or of a format SQLite cannot read or write fails; one that is busy, locked,
    // open for reading only, in a folder that refuses writes (it is then marked read-only) or on
    // a full or failing device does not.
    static bool isDamaged();
    // Whether the open database holds, under one of the given names, anything but that table as
    // `definition` made it, or holds a trigger: its rows could then not be read or written as ours.
    struct TableShape {
        const char* name;
        const char* definition;
    };
    static bool hasForeignShape(const std::vector<TableShape>& tables);

    // Tables
    static bool tableIsExist(const std::string& name);
    static void createTable(const std::string& name, const std::string& definition);
    static void execTableCommand(const std::string& statement, const std::string& table,
                                 const SqlValues& values = {});

    // Reading rows of the current statement
    static int openTable(const std::string& query, const SqlValues& values = {});
    // Null when no row is current, the index is out of range or the value is NULL.
    static const char* getCurrentTableColumnText(int index);
    static int getCurrentTableColumnInt(int index);
    static double getCurrentTableColumnDouble(int index);
    static void closeTable();
    static int getDataCount(const std::string& query, const SqlValues& values = {});

    // Blobs
    static void insertDataBlob(const std::string& statement, const void* bytes, int size);

    // Files of the writable directory. Names are plain file names or "announce/" + a file name.
    static bool saveFile(const std::string& name, const std::string& content);
    static std::string loadFile(const std::string& name);
    static bool isWritableFileName(const std::string& name);

    // URLs
    static std::string getFileNameFromURL(const std::string& url);
};
