// A settings file that cannot be written now is not a damaged one: on a full disk, behind a
// read-only mount or a lock held by another program, the store shows what the file holds,
// says it cannot save, sets nothing aside, and saves once it can again.
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/support/ScratchMount.h"
#include "platform/settings/SqliteSettings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;
using platform::LogCapture;
using testing_support::ScratchMount;
using testing_support::TempFolder;

// Tries again at every save, so a test need not wait.
platform::SqliteSettingsOptions Eager() {
    platform::SqliteSettingsOptions timing;
    // These waits are shorter than the 300 ms for which the momentary lock below is held, so that
    // test opens with the default options instead.
    timing.openWait = std::chrono::milliseconds(100);
    timing.busyWait = std::chrono::milliseconds(50);
    timing.retryEvery = std::chrono::milliseconds(0);
    return timing;
}

void WriteProgress(const std::string& path, int completed) {
    auto store = platform::OpenSqliteSettings(path);
    store->SetInt("CompleteScene", completed);
    // A failed ASSERT returns from this helper only; the calling test still goes on.
    ASSERT_TRUE(store->Save());
}

bool NothingSetAside(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        // The text is looked for anywhere in the path, so settings.sqlite.corrupt-1 counts
        // whatever number it ends in.
        if (entry.path().string().find(".corrupt") != std::string::npos) return false;
    }
    return true;
}

TEST(SettingsUnwritable, AFullDiskKeepsTheFileAndSavesOnceThereIsRoom) {
    TempFolder folder;
    auto disk = ScratchMount::SmallDisk(folder.Path().string(), 256);
    if (!disk) GTEST_SKIP() << "mounting a scratch disk is not allowed here";
    const std::string path = folder.File("settings.sqlite");
    // Written after the mount and before the filler, so the file lies on the small disk while
    // there is still room for it.
    WriteProgress(path, 9);
    testing_support::FillDisk(folder.File("filler"));

    LogCapture log;
    auto store = platform::OpenSqliteSettings(path, Eager());
    EXPECT_EQ(store->GetInt("CompleteScene", -1), 9) << "the progress on disk is shown";
    EXPECT_FALSE(store->Saving());
    EXPECT_TRUE(NothingSetAside(folder.Path()));
    store->RaiseInt("CompleteScene", 10);
    EXPECT_FALSE(store->Save());

    fs::remove(folder.File("filler"));
    // The same store tries again, with no wait since retryEvery is zero, and must write the 10
    // raised while the disk was full.
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(store->Saving());
    // Closed first, so the 10 below can come only from the file.
    store.reset();
    EXPECT_EQ(platform::OpenSqliteSettings(path)->GetInt("CompleteScene", -1), 10);
}

TEST(SettingsUnwritable, AReadOnlyMountShowsWhatTheFileHolds) {
    TempFolder source;
    TempFolder view;
    WriteProgress(source.File("settings.sqlite"), 9);
    auto mount = ScratchMount::ReadOnlyView(source.Path().string(), view.Path().string());
    if (!mount) GTEST_SKIP() << "mounting a read-only view is not allowed here";

    LogCapture log;
    auto store = platform::OpenSqliteSettings(view.File("settings.sqlite"), Eager());
    EXPECT_EQ(store->GetInt("CompleteScene", -1), 9);
    EXPECT_FALSE(store->Saving());
    store->RaiseInt("CompleteScene", 10);
    EXPECT_FALSE(store->Save());
    // The source folder is checked because the view shows the same files: a copy set aside would
    // appear here.
    EXPECT_TRUE(NothingSetAside(source.Path()));
    EXPECT_FALSE(log.Lines().empty());
}

// Another program's connection that keeps the file to itself until `Release`.
class LockHolder {
public:
    explicit LockHolder(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        // In WAL mode BEGIN EXCLUSIVE alone still lets others read, so the locking mode is set
        // first. The settings table must exist already, which WriteProgress sees to. The row stays
        // uncommitted until Release.
        sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                          "INSERT OR REPLACE INTO settings VALUES ('Other', 1)",
                     nullptr, nullptr, nullptr);
    }
    void Release() {
        if (db_ == nullptr) return;
        // Closing without the COMMIT would roll the row back. The close is needed as well, since
        // exclusive locking mode keeps the lock after a commit. The null pointer then makes the
        // destructor's second call do nothing.
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }
    ~LockHolder() { Release(); }

private:
    sqlite3* db_ = nullptr;
};

TEST(SettingsUnwritable, ALockHeldForAMomentIsWaitedFor) {
    TempFolder folder;
    const std::string path = folder.File("settings.sqlite");
    WriteProgress(path, 9);
    LockHolder holder(path);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder.Release();
    });
    LogCapture log;
    auto store = platform::OpenSqliteSettings(path);
    // Joined before the checks, since the thread uses the holder by reference and its destructor
    // calls Release too.
    release.join();
    EXPECT_TRUE(store->Saving());
    EXPECT_EQ(store->GetInt("CompleteScene", -1), 9);
    // The holder's row is visible only after its commit, so the store read the file once the lock
    // was gone.
    EXPECT_EQ(store->GetInt("Other", 0), 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SettingsUnwritable, ALongLockLeavesTheStoreTryingUntilItSaves) {
    TempFolder folder;
    const std::string path = folder.File("settings.sqlite");
    WriteProgress(path, 9);
    auto holder = std::make_unique<LockHolder>(path);
    LogCapture log;
    auto store = platform::OpenSqliteSettings(path, Eager());
    EXPECT_FALSE(store->Saving());
    EXPECT_EQ(store->GetInt("CompleteScene", -1), 9) << "read from the file as it stands";
    store->RaiseInt("CompleteScene", 10);
    store->SetInt("SoundOn", 0);
    EXPECT_FALSE(store->Save());
    // Runs Release through the destructor, which commits 'Other'. The next save must then add its
    // own two keys beside that row, not put back the file as it was read at the open.
    holder.reset();
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(store->Saving());
    auto stored = platform::OpenSqliteSettings(path);
    EXPECT_EQ(stored->GetInt("CompleteScene", -1), 10);
    EXPECT_EQ(stored->GetInt("SoundOn", -1), 0);
    EXPECT_EQ(stored->GetInt("Other", 0), 1) << "the other program's commit is kept";
    EXPECT_TRUE(NothingSetAside(folder.Path()));
}

}  // namespace
