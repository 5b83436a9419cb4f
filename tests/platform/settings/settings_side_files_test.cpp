// The write-ahead log beside a settings file holds its newest commits when a game was killed;
// a log that belongs to another file (left from an older copy, or put there by hand), or one
// found without its file, is set aside with a log line, never applied and never deleted.
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using platform::LogCapture;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

// The log a game killed right after committing `completed` leaves beside its file: taken
// while the store is still open, before closing folds it into the file.
std::string LogLeftByKill(const std::string& path, int completed) {
    auto store = platform::OpenSqliteSettings(path);
    store->SetInt("CompleteScene", completed);
    EXPECT_TRUE(store->Save());
    return ReadFile(path + "-wal");
}

bool Logged(const LogCapture& log, const std::string& text) {
    for (const auto& line : log.Lines()) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

class SettingsSideFilesTest : public ::testing::Test {
protected:
    TempFolder folder_;
    std::string path_ = folder_.File("settings.sqlite");
};

TEST_F(SettingsSideFilesTest, TheFilesOwnLogIsApplied) {
    LogLeftByKill(path_, 3);
    const std::string log = LogLeftByKill(path_, 4);
    ASSERT_FALSE(log.empty());
    WriteFile(path_ + "-wal", log);
    LogCapture capture;
    EXPECT_EQ(platform::OpenSqliteSettings(path_)->GetInt("CompleteScene", -1), 4);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(SettingsSideFilesTest, AnotherFilesLogIsSetAsideNotApplied) {
    const std::string other = folder_.File("other.sqlite");
    LogLeftByKill(other, 1);
    const std::string foreign = LogLeftByKill(other, 11);
    LogLeftByKill(path_, 4);
    WriteFile(path_ + "-wal", foreign);
    LogCapture capture;
    auto store = platform::OpenSqliteSettings(path_);
    EXPECT_EQ(store->GetInt("CompleteScene", -1), 4);
    EXPECT_TRUE(Logged(capture, path_ + "-wal"));
    EXPECT_EQ(ReadFile(path_ + "-wal.foreign-1"), foreign) << "kept for a look, not deleted";
    store->SetInt("CompleteScene", 5);
    EXPECT_TRUE(store->Save());
}

TEST_F(SettingsSideFilesTest, ALogWithoutItsFileIsSetAsideWithALogLine) {
    const std::string orphan = LogLeftByKill(folder_.File("other.sqlite"), 11);
    WriteFile(path_ + "-wal", orphan);
    LogCapture capture;
    auto store = platform::OpenSqliteSettings(path_);
    EXPECT_EQ(store->GetInt("CompleteScene", -1), -1);
    EXPECT_TRUE(Logged(capture, path_ + "-wal"));
    EXPECT_EQ(ReadFile(path_ + "-wal.stray-1"), orphan);
}

TEST_F(SettingsSideFilesTest, ARollbackJournalIsNeverReplayed) {
    LogLeftByKill(path_, 4);
    WriteFile(path_ + "-journal", std::string(512, '\xd9'));
    fs::last_write_time(path_ + "-journal", fs::file_time_type::clock::now() - std::chrono::minutes(5));
    LogCapture capture;
    EXPECT_EQ(platform::OpenSqliteSettings(path_)->GetInt("CompleteScene", -1), 4);
    EXPECT_TRUE(Logged(capture, path_ + "-journal"));
    EXPECT_TRUE(fs::exists(path_ + "-journal.stray-1"));
    EXPECT_FALSE(fs::exists(path_ + ".corrupt-1"));
}

}  // namespace
