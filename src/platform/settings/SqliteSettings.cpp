// The settings file: one table of keys, each value kept with SQLite's own INTEGER or TEXT
// type. The whole table is read into memory on open; Save() writes only what changed, in
// one transaction. WAL journaling with synchronous=FULL means a process killed at any
// moment (or a power cut) leaves the file as of its last commit.
#include "platform/Host.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/settings/CachedSettings.h"
#include "platform/settings/MemorySettings.h"
#include "platform/settings/SetAside.h"
#include "platform/settings/SqliteHandles.h"

#include <sqlite3.h>

#include <exception>

namespace platform {
namespace {

// Long enough for the settings command and the game to take turns, short enough that a
// frame never stalls for long behind another process.
constexpr int kBusyTimeoutMs = 1000;

struct OpenError {
    int code = SQLITE_OK;
    std::string message;
};

// Errors that say nothing about the file's contents: the file is left where it is.
bool IsPassingTrouble(int code) {
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_READONLY:
        return true;
    default:
        return false;
    }
}

class SqliteSettings final : public CachedSettings {
public:
    explicit SqliteSettings(std::string path) : path_(std::move(path)) {}

    // Opens, checks and loads the file; on failure says why and the object is unusable.
    bool Open(OpenError& error);

    std::uint64_t CommitCount() const override { return commits_; }

protected:
    bool Persist(const Changes& changes) override;

private:
    bool Fail(OpenError& error, int code, std::string message) {
        error.code = code;
        error.message = std::move(message);
        return false;
    }
    bool Fail(OpenError& error, int code) { return Fail(error, code, db_.ErrorMessage()); }
    bool CheckIntegrity(OpenError& error);
    bool LoadValues(OpenError& error);
    bool Write(const Changes& changes);

    std::string path_;
    // Declared before the statements so they are finalized before it closes.
    SqliteConnection db_;
    SqliteStatement begin_, commit_, rollback_, deleteAll_, upsert_;
    std::uint64_t commits_ = 0;
    bool failing_ = false;
};

bool SqliteSettings::Open(OpenError& error) {
    if (int rc = db_.Open(path_); rc != SQLITE_OK) return Fail(error, rc);
    sqlite3_busy_timeout(db_.Get(), kBusyTimeoutMs);
    // Everything is read and checked before anything is written, so a file that is set
    // aside afterwards is exactly the file that was found.
    if (!CheckIntegrity(error) || !LoadValues(error)) return false;
    if (int rc = db_.Exec("PRAGMA journal_mode=WAL"); rc != SQLITE_OK) return Fail(error, rc);
    if (int rc = db_.Exec("PRAGMA synchronous=FULL"); rc != SQLITE_OK) return Fail(error, rc);
    if (int rc = db_.Exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
        rc != SQLITE_OK) {
        return Fail(error, rc);
    }
    struct {
        SqliteStatement& statement;
        const char* sql;
    } statements[] = {
        {begin_, "BEGIN IMMEDIATE"},
        {commit_, "COMMIT"},
        {rollback_, "ROLLBACK"},
        {deleteAll_, "DELETE FROM settings"},
        {upsert_, "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                  "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
    };
    for (auto& [statement, sql] : statements) {
        if (int rc = statement.Prepare(db_.Get(), sql); rc != SQLITE_OK) return Fail(error, rc);
    }
    return true;
}

bool SqliteSettings::CheckIntegrity(OpenError& error) {
    SqliteStatement check;
    if (int rc = check.Prepare(db_.Get(), "PRAGMA quick_check"); rc != SQLITE_OK) return Fail(error, rc);
    int rc = check.Step();
    if (rc != SQLITE_ROW) return Fail(error, rc);
    std::string verdict = check.ColumnText(0);
    // The report spans lines; the log keeps one line per message.
    for (char& c : verdict) {
        if (c == '\n') c = ' ';
    }
    if (verdict != "ok") return Fail(error, SQLITE_CORRUPT, "integrity check: " + verdict);
    return true;
}

bool SqliteSettings::LoadValues(OpenError& error) {
    SqliteStatement exists;
    if (int rc = exists.Prepare(db_.Get(), "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
        rc != SQLITE_OK) {
        return Fail(error, rc);
    }
    int found = exists.Step();
    if (found == SQLITE_DONE) return true;  // a new file
    if (found != SQLITE_ROW) return Fail(error, found);
    SqliteStatement select;
    if (int rc = select.Prepare(db_.Get(), "SELECT key, value FROM settings"); rc != SQLITE_OK) {
        return Fail(error, rc);
    }
    std::map<std::string, Value> values;
    int rc;
    while ((rc = select.Step()) == SQLITE_ROW) {
        std::string key = select.ColumnText(0);
        switch (select.ColumnType(1)) {
        case SQLITE_INTEGER:
            values.emplace(std::move(key), Value{select.ColumnInt(1)});
            break;
        case SQLITE_TEXT:
            values.emplace(std::move(key), Value{select.ColumnText(1)});
            break;
        default:
            // Only another tool could have put a real or a blob here; the game cannot read it.
            Log::Error("settings: " + path_ + ": key \"" + key + "\" has a value that is neither integer nor text; ignored");
            break;
        }
    }
    if (rc != SQLITE_DONE) return Fail(error, rc);
    Load(std::move(values));
    return true;
}

bool SqliteSettings::Write(const Changes& changes) {
    if (begin_.Run() != SQLITE_OK) return false;
    bool written = !changes.deleteAll || deleteAll_.Run() == SQLITE_OK;
    for (auto it = changes.writes.begin(); written && it != changes.writes.end(); ++it) {
        upsert_.Bind(1, it->first);
        std::visit([this](const auto& value) { upsert_.Bind(2, value); }, it->second);
        written = upsert_.Run() == SQLITE_OK;
    }
    if (written && commit_.Run() == SQLITE_OK) return true;
    // Keep the error text before the rollback replaces it.
    std::string message = db_.ErrorMessage();
    if (!sqlite3_get_autocommit(db_.Get())) rollback_.Run();
    if (!failing_) Log::Error("settings: saving " + path_ + " failed: " + message);
    return false;
}

bool SqliteSettings::Persist(const Changes& changes) {
    if (!Write(changes)) {
        // Logged once per run of failures: the game retries every frame.
        failing_ = true;
        return false;
    }
    if (failing_) Log::Info("settings: saving " + path_ + " works again");
    failing_ = false;
    ++commits_;
    PersistFiles();
    return true;
}

std::unique_ptr<SettingsStore> TryOpen(const std::string& path, OpenError& error) {
    auto store = std::make_unique<SqliteSettings>(path);
    if (store->Open(error)) return store;
    return nullptr;
}

std::unique_ptr<SettingsStore> OpenOrRecover(const std::string& path) {
    OpenError error;
    if (auto store = TryOpen(path, error)) return store;
    // The failed connection is closed by now, so the file can be moved.
    if (IsPassingTrouble(error.code) || !PathExists(path)) {
        Log::Error("settings: cannot open " + path + " (" + error.message +
                   "); settings are kept in memory only");
        return MakeUnsavedSettings(path);
    }
    auto aside = SetAside(path);
    if (!aside) {
        Log::Error("settings: " + path + " is damaged or unreadable (" + error.message +
                   ") and cannot be moved aside; settings are kept in memory only");
        return MakeUnsavedSettings(path);
    }
    Log::Error("settings: " + path + " is damaged or unreadable (" + error.message + "); moved to " +
               *aside + " and starting with empty settings");
    PersistFiles();
    OpenError again;
    if (auto store = TryOpen(path, again)) return store;
    Log::Error("settings: cannot create " + path + " (" + again.message +
               "); settings are kept in memory only");
    return MakeUnsavedSettings(path);
}

}  // namespace

std::unique_ptr<SettingsStore> OpenSqliteSettings(const std::string& path) {
    const std::string file = path.empty() ? DefaultSettingsPath() : path;
    try {
        return OpenOrRecover(file);
    } catch (const std::exception& e) {
        Log::Error("settings: cannot open " + file + " (" + e.what() + "); settings are kept in memory only");
    }
    return MakeUnsavedSettings(file);
}

}  // namespace platform
