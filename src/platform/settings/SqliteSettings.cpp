// The settings file: one table of keys, each value kept with SQLite's own INTEGER or TEXT
// type. The whole table is read into memory on open; Save() writes only what changed, in
// one transaction, on top of what is stored at that moment. WAL journaling with
// synchronous=FULL means a process killed at any moment (or a power cut) leaves the file
// as of its last commit.
//
// Only a file SQLite calls damaged is set aside. One that cannot be written now (a full
// disk, a read-only folder or mount, a lock held too long) is read as it stands, and the
// store keeps trying to write it.
#include "platform/settings/SqliteSettings.h"

#include "platform/Host.h"
#include "platform/Log.h"
#include "platform/settings/CachedSettings.h"
#include "platform/settings/SetAside.h"
#include "platform/settings/SqliteHandles.h"

#include <sqlite3.h>

#include <exception>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using Values = std::map<std::string, SettingsStore::Value>;

struct OpenError {
    int code = SQLITE_OK;
    std::string message;
};

// Only what SQLite reads as a broken file; everything else says nothing about its contents.
bool IsDamage(int code) { return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB; }
bool IsLock(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

// A file name as a URI path: the characters a URI gives a meaning are escaped.
std::string UriPath(const std::string& path) {
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            static const char* digits = "0123456789ABCDEF";
            uri += '%';
            uri += digits[c >> 4];
            uri += digits[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri;
}

// Reads the whole table; SQLITE_OK, or the error (a table of another layout is damage).
int ReadAll(sqlite3* db, const std::string& path, Values& values) {
    SqliteStatement exists;
    if (int rc = exists.Prepare(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
        rc != SQLITE_OK) {
        return rc;
    }
    int found = exists.Step();
    if (found == SQLITE_DONE) return SQLITE_OK;  // a new file
    if (found != SQLITE_ROW) return found;
    SqliteStatement select;
    if (int rc = select.Prepare(db, "SELECT key, value FROM settings"); rc != SQLITE_OK)
        return (rc & 0xff) == SQLITE_ERROR ? SQLITE_CORRUPT : rc;
    values.clear();
    int rc;
    while ((rc = select.Step()) == SQLITE_ROW) {
        std::string key = select.ColumnText(0);
        switch (select.ColumnType(1)) {
        case SQLITE_INTEGER:
            values.emplace(std::move(key), SettingsStore::Value{select.ColumnInt(1)});
            break;
        case SQLITE_TEXT:
            values.emplace(std::move(key), SettingsStore::Value{select.ColumnText(1)});
            break;
        default:
            // Only another tool could have put a real or a blob here; the game cannot read it.
            Log::Error("settings: " + path + ": key \"" + key + "\" has a value that is neither integer nor text; ignored");
            break;
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A number no other settings file is likely to carry; never 0, which means "none yet".
std::uint32_t NewStoreMark() {
    std::random_device random;
    std::uniform_int_distribution<std::uint32_t> pick(1, 0x7fffffff);
    return pick(random);
}

class SqliteSettings final : public CachedSettings, public FollowsStoredCopies {
public:
    SqliteSettings(std::string path, SqliteSettingsOptions options) : path_(std::move(path)), options_(options) {}
    void FollowStoredCopies() {
        RememberCommits();
        FollowCopies();
    }
    bool FilesReplaced(const std::string& incomingRoot) override;
    void CopyHolds(std::uint64_t commit) override { ForgetCommitsUpTo(commit); }

    // Opens the file, sets a damaged one aside, or reads what it can of one that cannot be
    // written; the store works in every case.
    void Start();

    std::uint64_t CommitCount() const override { return commits_; }
    bool Saving() const override { return connected_ && !failing_ && FilesKept(); }

protected:
    bool Persist(const Changes& changes) override;
    bool BeginUpdate() override;
    void EndUpdate() override;
    bool TakeInOutsideChanges() override;

private:
    enum class Opened { Yes, Damaged, Refused };

    Opened Connect(OpenError& error, Values& values);
    Opened ConnectWaiting(OpenError& error, Values& values);
    Opened Refuse(OpenError& error, int code, std::string message);
    Opened Refuse(OpenError& error, int code) { return Refuse(error, code, db_.ErrorMessage()); }
    bool SetAsideForeignLog(std::uint32_t markInFile);
    void SetAsideStrayLogs();
    bool CheckIntegrity(OpenError& error);
    bool PrepareStatements(OpenError& error);
    // The number in the header as the connection sees it, the log included.
    std::optional<std::uint32_t> ReadStoreMark();
    bool MarkStore(OpenError& error);
    void Disconnect(bool keepLog = false);
    Values ReadOnlyValues();
    bool ReconnectWhenDue();
    bool Begin();
    std::int64_t ReadDataVersion();
    bool TakeInIfMoved();
    bool Fail(const std::string& message);

    std::string path_;
    SqliteSettingsOptions options_;
    // Declared before the statements so they are finalized before it closes.
    SqliteConnection db_;
    SqliteStatement begin_, commit_, rollback_, deleteAll_, upsert_, mark_, dataVersionQuery_;
    std::uint64_t commits_ = 0;
    // SQLite's count that moves when another connection commits.
    std::int64_t dataVersion_ = 0;
    std::uint32_t storeMark_ = 0;
    bool connected_ = false;
    bool inTransaction_ = false;
    bool failing_ = false;
    Clock::time_point nextTry_{};
};

void SqliteSettings::Start() {
    SetAsideStrayLogs();
    OpenError error;
    Values values;
    Opened opened = ConnectWaiting(error, values);
    if (opened == Opened::Damaged) {
        Disconnect();
        auto aside = SetAside(path_);
        if (!aside) {
            Log::Error("settings: " + path_ + " is damaged (" + error.message +
                       ") and cannot be moved aside; progress is not saved");
            return;
        }
        Log::Error("settings: " + path_ + " is damaged (" + error.message + "); moved to " + *aside +
                   " and starting with empty settings");
        PersistFiles();
        opened = ConnectWaiting(error, values);
    }
    if (opened == Opened::Yes) {
        Load(std::move(values));
        return;
    }
    Disconnect();
    Load(ReadOnlyValues());
    failing_ = true;
    nextTry_ = Clock::now() + options_.retryEvery;
    Log::Error("settings: cannot write " + path_ + " (" + error.message +
               "); showing what it holds, and changes are not saved until it can be written");
}

SqliteSettings::Opened SqliteSettings::Refuse(OpenError& error, int code, std::string message) {
    error.code = code;
    error.message = std::move(message);
    return IsDamage(code) ? Opened::Damaged : Opened::Refused;
}

SqliteSettings::Opened SqliteSettings::ConnectWaiting(OpenError& error, Values& values) {
    // Some lock conflicts at open (two first starts making the file at once, a log being
    // recovered) are answered at once instead of through the busy wait: they are waited out here.
    const auto giveUp = Clock::now() + options_.openWait;
    for (;;) {
        Opened opened = Connect(error, values);
        if (opened != Opened::Refused || !IsLock(error.code) || Clock::now() >= giveUp) return opened;
        Disconnect();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

SqliteSettings::Opened SqliteSettings::Connect(OpenError& error, Values& values) {
    Disconnect();
    if (IsFolder(path_)) return Refuse(error, SQLITE_CANTOPEN, "it is a folder");
    const std::uint32_t markInFile = StoreMarkInFile(path_);
    const bool logBeside = HoldsBytes(path_ + "-wal");
    if (int rc = db_.Open(path_); rc != SQLITE_OK) return Refuse(error, rc);
    sqlite3_busy_timeout(db_.Get(), static_cast<int>(options_.busyWait.count()));
    if (markInFile != 0 && logBeside && SetAsideForeignLog(markInFile)) return Connect(error, values);
    // Everything is read and checked before anything is written, so a file that is set
    // aside afterwards is exactly the file that was found.
    if (!CheckIntegrity(error)) return IsDamage(error.code) ? Opened::Damaged : Opened::Refused;
    if (int rc = ReadAll(db_.Get(), path_, values); rc != SQLITE_OK) return Refuse(error, rc);
    if (sqlite3_db_readonly(db_.Get(), "main") == 1) return Refuse(error, SQLITE_READONLY, "the file is read-only");
    if (int rc = db_.Exec("PRAGMA journal_mode=WAL"); rc != SQLITE_OK) return Refuse(error, rc);
    if (int rc = db_.Exec("PRAGMA synchronous=FULL"); rc != SQLITE_OK) return Refuse(error, rc);
    if (int rc = db_.Exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
        rc != SQLITE_OK) {
        return Refuse(error, rc);
    }
    if (!MarkStore(error) || !PrepareStatements(error)) return Opened::Refused;
    connected_ = true;
    dataVersion_ = ReadDataVersion();
    return Opened::Yes;
}

// The file's log is its own when the header number seen through it is the file's: every
// commit writes that number, so a log from another file shows that file's number instead.
bool SqliteSettings::SetAsideForeignLog(std::uint32_t markInFile) {
    const auto seen = ReadStoreMark();
    if (!seen || *seen == markInFile) return false;
    db_.Close(/*keepLog=*/true);
    const std::string log = path_ + "-wal";
    auto moved = MoveToFreeName(log, "foreign");
    if (!moved) {
        Log::Error("settings: " + log + " belongs to another settings file and cannot be moved aside");
        return false;
    }
    Log::Error("settings: " + log + " belongs to another settings file; moved to " + *moved + ", not applied");
    if (PathExists(path_ + "-shm")) {
        if (auto index = MoveToFreeName(path_ + "-shm", "foreign"))
            Log::Info("settings: its index " + path_ + "-shm moved to " + *index);
    }
    return true;
}

// Logs found without their file would be replayed into the new file made in its place, and
// so would a rollback journal beside a file in write-ahead mode, which never writes one.
// (A file is put into that mode once, right after it is made, and that one transaction
// keeps a journal for a moment: only an older one is stray.)
void SqliteSettings::SetAsideStrayLogs() {
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string side = path_ + suffix;
        // The log is looked for before the file: a file never goes away, so one missing after
        // its log was seen was missing when the log was there (a second game may be making both).
        const bool stray = std::string(suffix) == "-journal"
                               ? HoldsBytes(side) && InWriteAheadMode(path_) && AgeOf(side) > std::chrono::seconds(10)
                               : PathExists(side) && !PathExists(path_);
        if (!stray) continue;
        if (auto moved = MoveToFreeName(side, "stray"))
            Log::Error("settings: " + side + " does not belong to " + path_ + "; moved to " + *moved + ", not applied");
        else
            Log::Error("settings: " + side + " does not belong to " + path_ + " and cannot be moved aside");
    }
}

bool SqliteSettings::CheckIntegrity(OpenError& error) {
    SqliteStatement check;
    if (int rc = check.Prepare(db_.Get(), "PRAGMA quick_check"); rc != SQLITE_OK) return (Refuse(error, rc), false);
    int rc = check.Step();
    if (rc != SQLITE_ROW) return (Refuse(error, rc), false);
    std::string verdict = check.ColumnText(0);
    // The report spans lines; the log keeps one line per message.
    for (char& c : verdict) {
        if (c == '\n') c = ' ';
    }
    if (verdict != "ok") return (Refuse(error, SQLITE_CORRUPT, "integrity check: " + verdict), false);
    return true;
}

std::optional<std::uint32_t> SqliteSettings::ReadStoreMark() {
    SqliteStatement version;
    if (version.Prepare(db_.Get(), "PRAGMA user_version") != SQLITE_OK || version.Step() != SQLITE_ROW) return std::nullopt;
    return static_cast<std::uint32_t>(version.ColumnInt(0));
}

bool SqliteSettings::MarkStore(OpenError& error) {
    // A number once set never changes, so a marked file needs no lock to read it.
    auto mark = ReadStoreMark();
    if (!mark) return (Refuse(error, sqlite3_errcode(db_.Get())), false);
    storeMark_ = *mark;
    if (storeMark_ != 0) return true;
    // A new file, or one from before files were marked: read again and set in one write
    // transaction, so two games making the file at once end up with the same number.
    if (int rc = db_.Exec("BEGIN IMMEDIATE"); rc != SQLITE_OK) return (Refuse(error, rc), false);
    mark = ReadStoreMark();
    int rc = mark ? SQLITE_OK : SQLITE_ERROR;
    const bool marking = mark && *mark == 0;
    storeMark_ = marking ? NewStoreMark() : mark.value_or(0);
    if (marking) rc = db_.Exec(("PRAGMA user_version = " + std::to_string(storeMark_)).c_str());
    if (rc == SQLITE_OK) rc = db_.Exec(marking ? "COMMIT" : "ROLLBACK");
    if (rc != SQLITE_OK) {
        const std::string message = db_.ErrorMessage();
        if (!sqlite3_get_autocommit(db_.Get())) db_.Exec("ROLLBACK");
        return (Refuse(error, rc, message), false);
    }
    if (!marking) return true;
    // Copied into the file itself at once, so its header carries the number from now on.
    db_.Exec("PRAGMA wal_checkpoint(PASSIVE)");
    PersistFiles();
    return true;
}

bool SqliteSettings::PrepareStatements(OpenError& error) {
    const std::string mark = "PRAGMA user_version = " + std::to_string(storeMark_);
    struct {
        SqliteStatement& statement;
        const char* sql;
    } statements[] = {
        {begin_, "BEGIN IMMEDIATE"},
        {commit_, "COMMIT"},
        {rollback_, "ROLLBACK"},
        {deleteAll_, "DELETE FROM settings"},
        // ?3 set: a raise, which leaves a larger stored integer as it is.
        {upsert_, "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
                  "CASE WHEN ?3 AND typeof(value) = 'integer' AND typeof(excluded.value) = 'integer' "
                  "AND value > excluded.value THEN value ELSE excluded.value END"},
        // Written by every commit, so the page with the mark is in every stretch of the log.
        {mark_, mark.c_str()},
        {dataVersionQuery_, "PRAGMA data_version"},
    };
    for (auto& [statement, sql] : statements) {
        if (int rc = statement.Prepare(db_.Get(), sql); rc != SQLITE_OK) return (Refuse(error, rc), false);
    }
    return true;
}

void SqliteSettings::Disconnect(bool keepLog) {
    for (SqliteStatement* statement : {&begin_, &commit_, &rollback_, &deleteAll_, &upsert_, &mark_, &dataVersionQuery_})
        *statement = SqliteStatement{};
    db_.Close(keepLog);
    connected_ = false;
    inTransaction_ = false;
}

bool SqliteSettings::FilesReplaced(const std::string& incomingRoot) {
    // This tab's log must not be folded into the other tab's file: what it holds that the
    // storage lacks is committed again below, from memory.
    Disconnect(/*keepLog=*/true);
    Log::Info("settings: another tab stored newer settings; taking them in");
    std::error_code ec;
    for (const char* suffix : {"", "-wal"}) {
        const std::string incoming = incomingRoot + path_ + suffix;
        if (PathExists(incoming))
            std::filesystem::rename(incoming, path_ + suffix, ec);
        else
            std::filesystem::remove(path_ + suffix, ec);
    }
    // The index of the log just replaced.
    std::filesystem::remove(path_ + "-shm", ec);
    PendAgainWhatIsNotKept();
    OpenError error;
    Values values;
    if (Connect(error, values) != Opened::Yes) {
        Disconnect();
        Log::Error("settings: cannot read " + path_ + " as another tab stored it (" + error.message + ")");
        failing_ = true;
        return false;
    }
    TakeIn(values);
    nextTry_ = Clock::time_point{};
    return Save();
}

Values SqliteSettings::ReadOnlyValues() {
    // A read-only folder or a full disk cannot hold the shared index a logged file is read
    // through; opened as unchanging, the file is read alone.
    struct {
        std::string name;
        int flags;
    } ways[] = {
        {path_, SQLITE_OPEN_READONLY},
        {UriPath(path_) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI},
    };
    for (const auto& way : ways) {
        SqliteConnection reader;
        Values values;
        if (reader.Open(way.name, way.flags) == SQLITE_OK && ReadAll(reader.Get(), path_, values) == SQLITE_OK)
            return values;
    }
    return {};
}

bool SqliteSettings::ReconnectWhenDue() {
    if (Clock::now() < nextTry_) return false;
    nextTry_ = Clock::now() + options_.retryEvery;
    OpenError error;
    Values values;
    if (Connect(error, values) != Opened::Yes) {
        Disconnect();
        return false;
    }
    TakeIn(values);
    if (failing_) Log::Info("settings: " + path_ + " can be written again");
    failing_ = false;
    return true;
}

std::int64_t SqliteSettings::ReadDataVersion() {
    const std::int64_t version = dataVersionQuery_.Step() == SQLITE_ROW ? dataVersionQuery_.ColumnInt(0) : -1;
    dataVersionQuery_.Reset();
    return version;
}

bool SqliteSettings::TakeInIfMoved() {
    const std::int64_t now = ReadDataVersion();
    if (now < 0 || now == dataVersion_) return false;
    dataVersion_ = now;
    Values values;
    if (ReadAll(db_.Get(), path_, values) != SQLITE_OK) return false;
    TakeIn(values);
    return true;
}

bool SqliteSettings::Begin() {
    if (inTransaction_) return true;
    if (!connected_ && !ReconnectWhenDue()) return false;
    if (begin_.Run() != SQLITE_OK) return false;
    inTransaction_ = true;
    TakeInIfMoved();
    return true;
}

bool SqliteSettings::BeginUpdate() {
    // A store that keeps failing tries again only now and then, not every frame.
    if (failing_ && Clock::now() < nextTry_) return false;
    return Begin();
}

void SqliteSettings::EndUpdate() {
    if (!inTransaction_) return;
    rollback_.Run();
    inTransaction_ = false;
}

bool SqliteSettings::TakeInOutsideChanges() {
    if (!connected_) return ReconnectWhenDue();
    if (inTransaction_) return false;
    return TakeInIfMoved();
}

bool SqliteSettings::Fail(const std::string& message) {
    if (inTransaction_) {
        if (!sqlite3_get_autocommit(db_.Get())) rollback_.Run();
        inTransaction_ = false;
    }
    // Logged once per run of failures: the game saves every frame.
    if (!failing_) Log::Error("settings: saving " + path_ + " failed: " + message + "; trying again");
    failing_ = true;
    nextTry_ = Clock::now() + options_.retryEvery;
    return false;
}

bool SqliteSettings::Persist(const Changes& changes) {
    if (!inTransaction_ && failing_ && Clock::now() < nextTry_) return false;
    if (!Begin()) return Fail(connected_ ? db_.ErrorMessage() : "the file cannot be opened for writing");
    bool written = !changes.deleteAll || deleteAll_.Run() == SQLITE_OK;
    for (auto it = changes.writes.begin(); written && it != changes.writes.end(); ++it) {
        upsert_.Bind(1, it->first);
        std::visit([this](const auto& value) { upsert_.Bind(2, value); }, it->second.value);
        upsert_.Bind(3, std::int64_t{it->second.rule == Rule::KeepLarger});
        written = upsert_.Run() == SQLITE_OK;
    }
    written = written && mark_.Run() == SQLITE_OK;
    if (!written || commit_.Run() != SQLITE_OK) return Fail(db_.ErrorMessage());
    inTransaction_ = false;
    if (failing_) Log::Info("settings: saving " + path_ + " works again");
    failing_ = false;
    ++commits_;
    PersistFiles();
    return true;
}

}  // namespace

std::unique_ptr<SettingsStore> OpenSqliteSettings(const std::string& path, const SqliteSettingsOptions& options) {
    const std::string file = path.empty() ? DefaultSettingsPath() : path;
    auto store = std::make_unique<SqliteSettings>(file, options);
    if (options.followStoredCopies || InBrowserPage()) store->FollowStoredCopies();
    try {
        store->Start();
    } catch (const std::exception& e) {
        Log::Error("settings: cannot open " + file + " (" + e.what() + "); progress is not saved");
    }
    return store;
}

std::unique_ptr<SettingsStore> OpenSqliteSettings(const std::string& path) {
    return OpenSqliteSettings(path, SqliteSettingsOptions{});
}

}  // namespace platform
