// A settings file that cannot be read never stops the game: it is reported, kept aside
// for a look later, and the game carries on with an empty store that saves normally.
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::SettingsStore;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

// A real settings file spanning many pages, so damage in the middle can be told apart.
void WriteHealthyFile(const std::string& path) {
    // The 400 values of 100 bytes come to 40,000 bytes before keys are counted, which puts the
    // file well past the 20,000 bytes that the overwriting case asserts. The store is closed on
    // return, so a caller can damage the file with no open store in the way.
    auto store = platform::OpenSqliteSettings(path);
    for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
    ASSERT_TRUE(store->Save());
}

// Reaches the file through SQLite directly, so a test can store tables and value types that a
// settings store has no call for. sqlite3_open creates a missing file. A failed ASSERT here leaves
// only this helper, and the calling test runs on.
void RunSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

bool LoggedErrorNaming(const LogCapture& log, const std::string& path) {
    for (const auto& line : log.Lines()) {
        // rfind with position 0 can match only at the start, so this is a prefix test. Both
        // conditions must hold on the same line: an error about another file, or a milder line
        // naming this one, does not count.
        if (line.rfind("error: ", 0) == 0 && line.find(path) != std::string::npos) return true;
    }
    return false;
}

// One way to spoil a settings file. The name becomes part of the test's name, so it may hold only
// letters and digits. The function gets a path where nothing exists yet and has to create the file
// itself.
struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> damage;
};

class SettingsRecoveryTest : public ::testing::TestWithParam<DamageCase> {
protected:
    TempFolder folder_;
    // Built from folder_, so it must stay declared after it: members are initialised in the order
    // of declaration.
    std::string path_ = folder_.File("settings.sqlite");
};

TEST_P(SettingsRecoveryTest, DamagedFileIsSetAsideAndReplaced) {
    GetParam().damage(path_);
    // Read before the store opens, because opening moves this file away and puts a new one at the
    // same path.
    const std::string before = fs::is_regular_file(path_) ? ReadFile(path_) : "";
    // Capture starts after the damage is done, since some cases open a healthy store of their own
    // to make the file.
    LogCapture log;
    {
        auto store = platform::OpenSqliteSettings(path_);
        EXPECT_TRUE(store->All().empty());
        EXPECT_TRUE(LoggedErrorNaming(log, path_));
        store->SetInt("CompleteScene", 2);
        EXPECT_TRUE(store->Save());
        // Only the explicit save counts. Setting the old file aside and making its replacement add
        // nothing to the counter.
        EXPECT_EQ(store->CommitCount(), 1u);
    }
    const std::string aside = path_ + ".corrupt-1";
    ASSERT_TRUE(fs::exists(aside));
    if (fs::is_regular_file(aside)) {
        // Compared inside EXPECT_TRUE so that a mismatch prints the message and not thousands of
        // raw bytes.
        EXPECT_TRUE(ReadFile(aside) == before) << "the file set aside is not the file found";
    }
    // The first opening had to log an error. Clearing it lets the last check show that the
    // replacement opens without a word.
    log.Clear();
    auto reopened = platform::OpenSqliteSettings(path_);
    EXPECT_EQ(reopened->GetInt("CompleteScene", -1), 2);
    EXPECT_TRUE(log.Lines().empty());
}

// The cases run from files that are no database at all to a sound database whose settings table
// has the wrong columns, so being readable by SQLite is not enough to be accepted.
INSTANTIATE_TEST_SUITE_P(
    Damage, SettingsRecoveryTest,
    ::testing::Values(
        DamageCase{"TextFile", [](const std::string& p) { WriteFile(p, std::string(5000, 'x') + "not a database"); }},
        DamageCase{"ShortGarbage", [](const std::string& p) { WriteFile(p, "\x01\x02"); }},
        DamageCase{"HeaderThenGarbage",
                   [](const std::string& p) { WriteFile(p, std::string("SQLite format 3\0", 16) + std::string(8000, '\xAB')); }},
        DamageCase{"Truncated",
                   [](const std::string& p) {
                       WriteHealthyFile(p);
                       // Half the file keeps the header whole, while later pages it accounts for
                       // are gone.
                       fs::resize_file(p, fs::file_size(p) / 2);
                   }},
        DamageCase{"TruncatedInsideHeader",
                   [](const std::string& p) {
                       WriteHealthyFile(p);
                       // An SQLite header is 100 bytes long, so 60 bytes cut it short.
                       fs::resize_file(p, 60);
                   }},
        DamageCase{"PagesOverwritten",
                   [](const std::string& p) {
                       WriteHealthyFile(p);
                       std::string bytes = ReadFile(p);
                       ASSERT_GT(bytes.size(), 20000u);
                       // Overwrites bytes 8192 to 16383 and leaves the header and everything else
                       // as it was. The size check above keeps the index in range. The cast keeps
                       // the low byte: 8192 * 7 is 57344, a multiple of 256, so the pattern starts
                       // 0, 7, 14.
                       for (std::size_t i = 4096 * 2; i < 4096 * 4; ++i) bytes[i] = static_cast<char>(i * 7);
                       WriteFile(p, bytes);
                   }},
        DamageCase{"SomeoneElsesTable",
                   [](const std::string& p) { RunSql(p, "CREATE TABLE settings (name TEXT, amount REAL)"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Zero bytes is a valid empty database to SQLite, so this is a fresh start and not damage: no log
// line and no copy set aside.
TEST(SettingsRecovery, EmptyFileIsAnEmptyStore) {
    TempFolder folder;
    const std::string path = folder.File("settings.sqlite");
    WriteFile(path, "");
    LogCapture log;
    auto store = platform::OpenSqliteSettings(path);
    EXPECT_TRUE(store->All().empty());
    store->SetInt("RemainLife", 6);
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
}

TEST(SettingsRecovery, EachDamagedFileKeepsItsOwnCopy) {
    TempFolder folder;
    const std::string path = folder.File("settings.sqlite");
    // The first number is already taken, so the damaged file has to go to .corrupt-2 and leave
    // this one untouched.
    WriteFile(path + ".corrupt-1", "kept from earlier");
    WriteFile(path, "damaged");
    WriteFile(path + "-wal", "a journal that belongs to the damaged file");
    LogCapture log;
    auto store = platform::OpenSqliteSettings(path);
    store->SetInt("k", 1);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(ReadFile(path + ".corrupt-1"), "kept from earlier");
    EXPECT_EQ(ReadFile(path + ".corrupt-2"), "damaged");
    // The stray journal must not be taken for part of the new file.
    EXPECT_EQ(ReadFile(path + "-wal").find("belongs to the damaged file"), std::string::npos);
    // Closes the store first, so the value below comes from a fresh opening of the file.
    store.reset();
    EXPECT_EQ(platform::OpenSqliteSettings(path)->GetInt("k", 0), 1);
}

TEST(SettingsRecovery, FileThatCannotBeCreatedFallsBackToMemory) {
    TempFolder folder;
    // The parent folder is missing and opening does not create it, so no file can be made at this
    // path.
    const std::string path = folder.File("no-such-folder/settings.sqlite");
    LogCapture log;
    auto store = platform::OpenSqliteSettings(path);
    EXPECT_TRUE(LoggedErrorNaming(log, path));
    EXPECT_FALSE(store->Saving());
    EXPECT_TRUE(store->Save()) << "nothing to save is not a failure";
    store->SetInt("RemainLife", 5);
    EXPECT_EQ(store->GetInt("RemainLife", 6), 5);
    // Nothing reached a disk, and the caller is told so; the opening said it once, and the
    // failed saves of every frame add nothing.
    log.Clear();
    // Asked twice because a failed save must leave the change pending. If the first call dropped
    // it, the second would have nothing to save and return true.
    EXPECT_FALSE(store->Save());
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(store->CommitCount(), 0u);
}

TEST(SettingsRecovery, FolderInTheWayIsNeverMoved) {
    TempFolder folder;
    const std::string path = folder.File("settings.sqlite");
    // A folder at the path makes opening fail as damage does, but the answer differs: it stays
    // where it is with its contents, and the store works in memory.
    fs::create_directory(path);
    WriteFile(path + "/photo.jpg", "a player's own file");
    LogCapture log;
    auto store = platform::OpenSqliteSettings(path);
    EXPECT_TRUE(LoggedErrorNaming(log, path));
    EXPECT_FALSE(store->Saving());
    store->SetInt("CompleteScene", 3);
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(store->GetInt("CompleteScene", -1), 3) << "the game plays on in memory";
    EXPECT_EQ(ReadFile(path + "/photo.jpg"), "a player's own file");
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
}

TEST(SettingsRecovery, ValuesOtherToolsWroteAreReadSafely) {
    TempFolder folder;
    const std::string path = folder.File("settings.sqlite");
    platform::OpenSqliteSettings(path);  // creates the table
    // The rows name no columns, so they rely on the table having exactly two, the key first and
    // the value second.
    RunSql(path,
           "INSERT INTO settings VALUES ('big', 9000000000), ('real', 1.5), ('blob', x'00ff'), ('ok', 3)");
    LogCapture log;
    auto store = platform::OpenSqliteSettings(path);
    // 9000000000 is above INT_MAX, 2147483647. Cutting it to 32 bits would give 410065408, so the
    // default is returned instead, while All still shows the full 64-bit number.
    EXPECT_EQ(store->GetInt("big", -1), -1) << "does not fit an int";
    EXPECT_EQ(store->All().at("big"), SettingsStore::Value{std::int64_t{9000000000}});
    // A real and a blob are neither integer nor text, so their keys read as missing. They do not
    // make the file count as damaged.
    EXPECT_FALSE(store->HasKey("real"));
    EXPECT_FALSE(store->HasKey("blob"));
    EXPECT_EQ(store->GetInt("ok", -1), 3);
    EXPECT_FALSE(fs::exists(path + ".corrupt-1")) << "a readable file is never set aside";
}

}  // namespace
