// Browser tabs each run the game on a file of their own, copied to a storage all of them
// write. A tab whose copy is older than the storage's takes the stored files and lays again
// over them what it committed that the storage does not hold: neither tab's win is lost.
#include "platform/SettingsStore.h"
#include "platform/settings/SqliteSettings.h"
#include "platform/settings/WholeFileSettings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using platform::SettingsStore;
using testing_support::TempFolder;

// The files of a store, as the page hands them to the browser's storage after a commit.
void CopyFiles(const std::string& from, const std::string& to) {
    fs::create_directories(fs::path(to).parent_path());
    for (const char* suffix : {"", "-wal"}) {
        fs::remove(to + suffix);
        if (fs::exists(from + suffix)) fs::copy_file(from + suffix, to + suffix);
    }
}

struct TwoTabsCase {
    const char* name;
    std::function<void(SettingsStore& stored)> otherTab;  // commits first and reaches the storage
    std::function<void(SettingsStore& tab)> thisTab;      // commits on an older copy
    std::map<std::string, SettingsStore::Value> expected;
    bool thisTabsFirstCommitKept = false;
};

// The desktop's SQLite file (which a page kept before) and the page's whole file.
struct Backend {
    const char* name;
    const char* file;
    std::function<std::unique_ptr<SettingsStore>(const std::string& path, bool follow)> open;
};
const Backend kBackends[] = {
    {"SqliteFile", "settings.sqlite",
     [](const std::string& path, bool follow) {
         platform::SqliteSettingsOptions options;
         options.followStoredCopies = follow;
         return platform::OpenSqliteSettings(path, options);
     }},
    {"WholeFile", "settings.store",
     [](const std::string& path, bool follow) {
         platform::WholeFileSettingsOptions options;
         options.followStoredCopies = follow;
         return platform::OpenWholeFileSettings(path, options);
     }},
};

class StoredCopiesTest : public ::testing::TestWithParam<TwoTabsCase> {};

TEST_P(StoredCopiesTest, NeitherTabLosesAWin) {
    for (const Backend& backend : kBackends) {
        SCOPED_TRACE(backend.name);
        TempFolder folder;
        const std::string otherTab = folder.File("other/") + backend.file;
        const std::string thisTab = folder.File("this/") + backend.file;
        const std::string storage = folder.File("storage/") + backend.file;
        fs::create_directories(folder.File("other"));
        fs::create_directories(folder.File("this"));
        auto tab = backend.open(thisTab, /*follow=*/true);
        tab->SetInt("SoundOn", 0);
        ASSERT_TRUE(tab->Save());
        if (GetParam().thisTabsFirstCommitKept) platform::SettingsCopyHolds(platform::SettingsCommitsMade());
        {
            auto other = backend.open(otherTab, /*follow=*/false);
            GetParam().otherTab(*other);
            ASSERT_TRUE(other->Save());
            CopyFiles(otherTab, storage);
        }
        GetParam().thisTab(*tab);
        ASSERT_TRUE(tab->Save());
        // The page finds the storage newer than this tab's copy and hands its files over.
        CopyFiles(storage, folder.File("incoming") + thisTab);
        ASSERT_TRUE(platform::SettingsFilesReplaced(folder.File("incoming")));
        for (const auto& [key, value] : GetParam().expected) EXPECT_EQ(tab->All()[key], value) << key;
        tab.reset();
        auto reread = backend.open(thisTab, /*follow=*/false)->All();
        for (const auto& [key, value] : GetParam().expected) EXPECT_EQ(reread[key], value) << key << " on disk";
    }
}

using V = SettingsStore::Value;
INSTANTIATE_TEST_SUITE_P(
    Orders, StoredCopiesTest,
    ::testing::Values(
        TwoTabsCase{"OtherTabFurther",
                    [](SettingsStore& s) { s.RaiseInt("CompleteScene", 1); s.RaiseInt("Stars_2", 3); },
                    [](SettingsStore& s) { s.RaiseInt("CompleteScene", 0); s.RaiseInt("Stars_1", 2); },
                    {{"CompleteScene", V{std::int64_t{1}}}, {"Stars_1", V{std::int64_t{2}}},
                     {"Stars_2", V{std::int64_t{3}}}, {"SoundOn", V{std::int64_t{0}}}}},
        TwoTabsCase{"ThisTabFurther",
                    [](SettingsStore& s) { s.RaiseInt("CompleteScene", 0); },
                    [](SettingsStore& s) { s.RaiseInt("CompleteScene", 1); },
                    {{"CompleteScene", V{std::int64_t{1}}}, {"SoundOn", V{std::int64_t{0}}}}},
        TwoTabsCase{"WhatTheStorageHeldIsNotWrittenAgain",
                    [](SettingsStore& s) { s.SetInt("SoundOn", 1); },
                    [](SettingsStore& s) { s.RaiseInt("CompleteScene", 4); },
                    {{"CompleteScene", V{std::int64_t{4}}}, {"SoundOn", V{std::int64_t{1}}}},
                    /*thisTabsFirstCommitKept=*/true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
