#pragma once
// Owning handles for a SQLite connection and its prepared statements, so every early
// return closes what it opened. Values only ever reach SQL through bound parameters.
#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(SqliteStatement&& other) noexcept : stmt_(other.stmt_) { other.stmt_ = nullptr; }
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    // Returns a SQLite result code; the statement is unusable unless it is SQLITE_OK.
    int Prepare(sqlite3* db, const char* sql);
    void Bind(int index, std::int64_t value);
    void Bind(int index, const std::string& value);
    // One step: SQLITE_ROW while rows come, SQLITE_DONE at the end, else an error code.
    int Step();
    // Back to the start, bindings cleared, so the statement holds no lock between uses.
    void Reset();
    // Runs a statement that returns no rows to the end and resets it.
    int Run();

    int ColumnType(int column) const;
    std::int64_t ColumnInt(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
};

class SqliteConnection {
public:
    SqliteConnection() = default;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;
    ~SqliteConnection();

    // Opens (creating if missing) the database file for reading and writing.
    int Open(const std::string& path);
    // Opens with the given sqlite3_open_v2 flags (read-only, a URI name).
    int Open(const std::string& name, int flags);
    // Closes now; with `keepLog`, a write-ahead log is left as it is instead of being
    // copied into the file, as closing the last connection otherwise does.
    void Close(bool keepLog = false);
    // Runs fixed SQL text with no parameters (pragmas, schema).
    int Exec(const char* sql);
    // The connection's latest error text, or a generic text when there is no connection.
    std::string ErrorMessage() const;
    sqlite3* Get() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace platform
