// The page's settings file: a file damaged in any way is set aside and the game starts afresh,
// never reading it as fewer keys; a file that cannot be written leaves the game playing on.
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/settings/WholeFileSettings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using platform::LogCapture;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

std::unique_ptr<platform::SettingsStore> Open(const std::string& path) {
    return platform::OpenWholeFileSettings(path, {});
}

// A file as the game writes it, with a text that holds the file's own markers.
std::string HealthyFile(const TempFolder& folder) {
    const std::string path = folder.File("healthy.store");
    auto store = Open(path);
    store->RaiseInt("CompleteScene", 12);
    store->SetString("StartTime", "5249980183776919552");
    store->SetString("Note", "two\nlines\nend 0123456789abcdef\n");
    EXPECT_TRUE(store->Save());
    return ReadFile(path);
}

bool LoggedDamage(const LogCapture& log, const std::string& path) {
    for (const auto& line : log.Lines())
        if (line.rfind("error: settings: " + path + " is damaged", 0) == 0) return true;
    return false;
}

// Opens the damaged file and checks what a player gets: an empty store that saves, the file
// kept aside as it was found, and a clean start next time.
void ExpectSetAsideAndReplaced(const std::string& path, const std::string& damaged) {
    WriteFile(path, damaged);
    LogCapture log;
    {
        auto store = Open(path);
        EXPECT_TRUE(store->All().empty());
        EXPECT_TRUE(LoggedDamage(log, path));
        store->SetInt("CompleteScene", 2);
        EXPECT_TRUE(store->Save());
        EXPECT_TRUE(store->Saving());
    }
    EXPECT_TRUE(ReadFile(path + ".corrupt-1") == damaged) << "the file set aside is not the file found";
    log.Clear();
    EXPECT_EQ(Open(path)->GetInt("CompleteScene", -1), 2);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(WholeFileSettings, DamagedFileIsSetAsideAndReplaced) {
    TempFolder folder;
    const std::string healthy = HealthyFile(folder);
    std::string oneByteChanged = healthy;
    oneByteChanged[healthy.find("5249")] = '6';
    std::string countTooLong = healthy;
    countTooLong.replace(countTooLong.find("19:"), 3, "99:");
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"text of another kind", std::string(5000, 'x') + "not settings"},
        {"short garbage", "\x01\x02"},
        {"a SQLite file", std::string("SQLite format 3\0", 16) + std::string(4080, '\0')},
        {"a digit of a value changed", oneByteChanged},
        {"a length past the end", countTooLong},
        {"the checksum line gone", healthy.substr(0, healthy.rfind("end "))},
        {"another file's checksum", healthy.substr(0, healthy.rfind("end ")) + "end 0000000000000000\n"},
        {"a second copy appended", healthy + healthy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder each;
        ExpectSetAsideAndReplaced(each.File("settings.store"), c.bytes);
    }
}

TEST(WholeFileSettings, AFileCutShortAnywhereIsDamaged) {
    // The browser keeps a commit's file whole or not at all, yet a file cut short must never
    // pass for a store with fewer keys (progress lost without a word).
    TempFolder folder;
    const std::string healthy = HealthyFile(folder);
    const std::string path = folder.File("settings.store");
    for (std::size_t size = 1; size < healthy.size(); ++size) {
        WriteFile(path, healthy.substr(0, size));
        LogCapture log;
        auto store = Open(path);
        ASSERT_TRUE(store->All().empty()) << "cut at " << size;
        ASSERT_TRUE(fs::exists(path + ".corrupt-1")) << "cut at " << size;
        fs::remove(path + ".corrupt-1");
    }
    WriteFile(path, healthy);
    EXPECT_EQ(Open(path)->GetInt("CompleteScene", -1), 12);
}

TEST(WholeFileSettings, EmptyFileIsAnEmptyStore) {
    TempFolder folder;
    const std::string path = folder.File("settings.store");
    WriteFile(path, "");
    LogCapture log;
    auto store = Open(path);
    EXPECT_TRUE(store->All().empty());
    store->SetInt("RemainLife", 6);
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
}

TEST(WholeFileSettings, EachDamagedFileKeepsItsOwnCopy) {
    TempFolder folder;
    const std::string path = folder.File("settings.store");
    WriteFile(path + ".corrupt-1", "kept from earlier");
    WriteFile(path, "damaged");
    LogCapture log;
    auto store = Open(path);
    store->SetInt("k", 1);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(ReadFile(path + ".corrupt-1"), "kept from earlier");
    EXPECT_EQ(ReadFile(path + ".corrupt-2"), "damaged");
    store.reset();
    EXPECT_EQ(Open(path)->GetInt("k", 0), 1);
}

TEST(WholeFileSettings, UnwritablePlacesLeaveTheGamePlayingInMemory) {
    TempFolder folder;
    const struct {
        const char* name;
        std::string path;
        std::function<void(const std::string&)> prepare;
    } cases[] = {
        {"no such folder", folder.File("no-such-folder/settings.store"), [](const std::string&) {}},
        {"a folder in the way", folder.File("settings.store"),
         [](const std::string& p) {
             fs::create_directory(p);
             WriteFile(p + "/photo.jpg", "a player's own file");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(c.path);
        LogCapture log;
        platform::WholeFileSettingsOptions eager;
        eager.retryEvery = std::chrono::milliseconds(0);
        auto store = platform::OpenWholeFileSettings(c.path, eager);
        EXPECT_TRUE(store->Save()) << "nothing to save is not a failure";
        store->SetInt("CompleteScene", 3);
        EXPECT_FALSE(store->Save());
        EXPECT_FALSE(store->Saving());
        EXPECT_EQ(store->GetInt("CompleteScene", -1), 3) << "the game plays on in memory";
        // Said once, not at every frame's save.
        const auto said = log.Lines().size();
        EXPECT_GE(said, 1u);
        EXPECT_FALSE(store->Save());
        EXPECT_EQ(log.Lines().size(), said);
        EXPECT_EQ(store->CommitCount(), 0u);
        EXPECT_FALSE(fs::exists(c.path + ".corrupt-1"));
    }
    EXPECT_EQ(ReadFile(folder.File("settings.store/photo.jpg")), "a player's own file");
}

TEST(WholeFileSettings, AFileThatCouldNotBeReadIsReadBeforeItIsWritten) {
    TempFolder folder;
    const std::string healthy = HealthyFile(folder);
    const std::string path = folder.File("settings.store");
    fs::create_directory(path);
    LogCapture log;
    platform::WholeFileSettingsOptions eager;
    eager.retryEvery = std::chrono::milliseconds(0);
    auto store = platform::OpenWholeFileSettings(path, eager);
    store->SetInt("SoundOn", 0);
    EXPECT_FALSE(store->Save());
    // The way clears, and the file there holds progress: a write must not wipe it.
    fs::remove(path);
    WriteFile(path, healthy);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->GetInt("CompleteScene", -1), 12);
    auto reopened = Open(path);
    EXPECT_EQ(reopened->GetInt("CompleteScene", -1), 12);
    EXPECT_EQ(reopened->GetInt("SoundOn", -1), 0);
}

}  // namespace
