// The page's store at its first open after the build without SQLite: the keys of the old
// SQLite file come over once, the old file is kept renamed, and a store already there wins.
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/settings/WholeFileSettings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using platform::LogCapture;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

std::unique_ptr<platform::SettingsStore> OpenCarrying(const TempFolder& folder) {
    platform::WholeFileSettingsOptions options;
    options.carryOverFrom = folder.File("settings.sqlite");
    return platform::OpenWholeFileSettings(folder.File("settings.store"), options);
}

void WriteOldStore(const TempFolder& folder, int level) {
    auto old = platform::OpenSqliteSettings(folder.File("settings.sqlite"));
    old->RaiseInt("CompleteScene", level);
    old->SetInt("RemainLife", 2);
    old->SetString("StartTime", "5249980183776919552");
    ASSERT_TRUE(old->Save());
}

bool LoggedLine(const LogCapture& log, const std::string& start) {
    for (const auto& line : log.Lines())
        if (line.find(start) != std::string::npos) return true;
    return false;
}

TEST(SqliteCarryOver, CarriesTheOldKeysOverOnceAndKeepsTheOldFile) {
    TempFolder folder;
    WriteOldStore(folder, 23);
    const std::string oldBytes = ReadFile(folder.File("settings.sqlite"));
    {
        LogCapture log;
        auto store = OpenCarrying(folder);
        EXPECT_EQ(store->GetInt("CompleteScene", 0), 23);
        EXPECT_EQ(store->GetInt("RemainLife", 0), 2);
        EXPECT_EQ(store->GetString("StartTime", ""), "5249980183776919552");
        EXPECT_EQ(store->CommitCount(), 1u);
        EXPECT_TRUE(LoggedLine(log, "settings: carrying 3 keys over from " + folder.File("settings.sqlite")));
    }
    EXPECT_FALSE(fs::exists(folder.File("settings.sqlite")));
    EXPECT_TRUE(ReadFile(folder.File("settings.sqlite.imported-1")) == oldBytes);
    // Played on: the next open reads the new file only.
    {
        auto store = OpenCarrying(folder);
        store->RaiseInt("CompleteScene", 24);
        EXPECT_TRUE(store->Save());
    }
    WriteOldStore(folder, 40);  // a stray old file again: the store there wins
    LogCapture log;
    EXPECT_EQ(OpenCarrying(folder)->GetInt("CompleteScene", 0), 24);
    EXPECT_FALSE(LoggedLine(log, "carrying"));
    EXPECT_TRUE(fs::exists(folder.File("settings.sqlite")));
}

TEST(SqliteCarryOver, ADamagedOldFileIsSetAsideAndNothingComesOver) {
    TempFolder folder;
    WriteOldStore(folder, 23);
    std::string bytes = ReadFile(folder.File("settings.sqlite"));
    bytes.resize(bytes.size() - 100);
    WriteFile(folder.File("settings.sqlite"), bytes);
    // Without a log, which would hold the pages cut off.
    fs::remove(folder.File("settings.sqlite-wal"));
    LogCapture log;
    {
        auto store = OpenCarrying(folder);
        EXPECT_TRUE(store->All().empty());
        EXPECT_TRUE(LoggedLine(log, "error: settings: " + folder.File("settings.sqlite") + " is damaged"));
        store->RaiseInt("CompleteScene", 1);
        EXPECT_TRUE(store->Save());
    }
    EXPECT_TRUE(ReadFile(folder.File("settings.sqlite.corrupt-1")) == bytes);
    EXPECT_EQ(OpenCarrying(folder)->GetInt("CompleteScene", 0), 1);
}

}  // namespace
