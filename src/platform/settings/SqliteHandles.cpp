/*
 * Wraps SQLite's C calls so that each handle has one owner that releases it. A statement is
 * prepared, bound, stepped, read by column and reset before its next use. Connections close
 * through sqlite3_close_v2, which waits for statements not yet finalized, so the two may be
 * destroyed in either order.
 */
#include "platform/settings/SqliteHandles.h"

#include <sqlite3.h>

namespace platform {

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = other.stmt_;
        other.stmt_ = nullptr;
    }
    return *this;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

int SqliteStatement::Prepare(sqlite3* db, const char* sql) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    return sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
}

void SqliteStatement::Bind(int index, std::int64_t value) { sqlite3_bind_int64(stmt_, index, value); }

void SqliteStatement::Bind(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may be gone before the
    // step.
    sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

int SqliteStatement::Step() { return sqlite3_step(stmt_); }

void SqliteStatement::Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::Run() {
    int rc = Step();
    Reset();
    // A first row counts as success too, and the statement is reset whatever the outcome.
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(stmt_, column); }

std::int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string SqliteStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // Asked after the text, since fetching it may convert the value and change its length; the
    // explicit size keeps embedded zero bytes.
    int size = sqlite3_column_bytes(stmt_, column);
    return text != nullptr ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

SqliteConnection::~SqliteConnection() { sqlite3_close_v2(db_); }

int SqliteConnection::Open(const std::string& path) { return Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE); }

int SqliteConnection::Open(const std::string& name, int flags) {
    Close();
    int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    // A failed open usually still yields a handle, which holds the error text and must be closed
    // like any other.
    if (db_ != nullptr) sqlite3_extended_result_codes(db_, 1);
    return rc;
}

void SqliteConnection::Close(bool keepLog) {
    if (db_ == nullptr) return;
    if (keepLog) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

int SqliteConnection::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

std::string SqliteConnection::ErrorMessage() const {
    return db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
}

}  // namespace platform
