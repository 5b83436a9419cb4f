// What every settings store promises, run against the memory store, the SQLite file and the
// page's whole file.
#include "platform/SettingsStore.h"
#include "platform/settings/WholeFileSettings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

using platform::SettingsStore;
using testing_support::TempFolder;

// One implementation under test: the name ends up in the test names, and open makes a store inside
// the folder of the running test, so tests never share a file.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<SettingsStore>(const TempFolder&)> open;
    // False means a second open starts empty, so tests skip their reopening checks.
    bool onDisk = true;
};

class SettingsStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    // For the kinds on disk, a second call in the same test reaches the same file. For the memory
    // kind it gives a new and unrelated store.
    std::unique_ptr<SettingsStore> Open() { return GetParam().open(folder_); }
    TempFolder folder_;
};

TEST_P(SettingsStoreTest, MissingKeysGiveTheDefault) {
    auto store = Open();
    EXPECT_FALSE(store->HasKey("CompleteScene"));
    // The same missing key is asked for with a default that no test stores for it, so a made-up 0
    // would be noticed.
    EXPECT_EQ(store->GetInt("CompleteScene", -1), -1);
    EXPECT_EQ(store->GetString("StartTime", "0000"), "0000");
    EXPECT_TRUE(store->All().empty());
}

// Each case writes some values in order, then reads one key both ways.
struct TypedReadCase {
    const char* name;
    std::function<void(SettingsStore&)> write;
    // Getting -7 back means the key holds no integer, just as "none" below means it holds no text.
    // Every case expects exactly one of the two defaults, because a value is never converted: text
    // "5" reads as -7 through GetInt.
    int expectedInt;              // from GetInt("k", -7)
    std::string expectedString;   // from GetString("k", "none")
};

TEST_P(SettingsStoreTest, ReadsAreTyped) {
    const TypedReadCase cases[] = {
        {"integer", [](SettingsStore& s) { s.SetInt("k", 5); }, 5, "none"},
        {"text that looks like a number", [](SettingsStore& s) { s.SetString("k", "5"); }, -7, "5"},
        {"empty text", [](SettingsStore& s) { s.SetString("k", ""); }, -7, ""},
        {"zero", [](SettingsStore& s) { s.SetInt("k", 0); }, 0, "none"},
        {"smallest int", [](SettingsStore& s) { s.SetInt("k", INT_MIN); }, INT_MIN, "none"},
        {"largest int", [](SettingsStore& s) { s.SetInt("k", INT_MAX); }, INT_MAX, "none"},
        {"integer replaced by text", [](SettingsStore& s) { s.SetInt("k", 3); s.SetString("k", "x"); }, -7, "x"},
        {"text replaced by integer", [](SettingsStore& s) { s.SetString("k", "x"); s.SetInt("k", 4); }, 4, "none"},
        {"overwritten integer", [](SettingsStore& s) { s.SetInt("k", 1); s.SetInt("k", 2); }, 2, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The inner scope closes this store before the file is opened again below.
            auto store = Open();
            // The cases share one folder, so on disk the key left by the case before is still
            // there. Without this, a write that did nothing could pass on an old value.
            store->DeleteAll();
            c.write(*store);
            EXPECT_TRUE(store->HasKey("k"));
            EXPECT_EQ(store->GetInt("k", -7), c.expectedInt);
            EXPECT_EQ(store->GetString("k", "none"), c.expectedString);
            ASSERT_TRUE(store->Save());
        }
        // Repeats both reads from a fresh store, which shows that the type is saved along with the
        // value. An empty text must come back as empty text, not as a missing key.
        if (GetParam().onDisk) {
            auto reopened = Open();
            EXPECT_EQ(reopened->GetInt("k", -7), c.expectedInt);
            EXPECT_EQ(reopened->GetString("k", "none"), c.expectedString);
        }
    }
}

TEST_P(SettingsStoreTest, AllListsEveryKeyWithItsType) {
    auto store = Open();
    store->SetInt("RemainLife", 6);
    store->SetString("StartTime", "5249980183776919552");
    auto all = store->All();
    ASSERT_EQ(all.size(), 2u);
    // Integers are listed as 64-bit values even though SetInt takes an int, so the expected value
    // has to be spelled as std::int64_t to match.
    EXPECT_EQ(all.at("RemainLife"), SettingsStore::Value{std::int64_t{6}});
    // These digits would fit a 64-bit integer, yet they were written as text and must be listed as
    // text.
    EXPECT_EQ(all.at("StartTime"), SettingsStore::Value{std::string("5249980183776919552")});
}

TEST_P(SettingsStoreTest, DeleteAllForgetsEveryKey) {
    auto store = Open();
    store->SetInt("CompleteScene", 3);
    store->SetString("StartTime", "1");
    ASSERT_TRUE(store->Save());
    // The deletion shows at once in this store, before any save.
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("CompleteScene"));
    EXPECT_EQ(store->GetInt("CompleteScene", -1), -1);
    // Written after the deletion but before the save, so both go out together. The deletion must
    // apply first: the file ends with RemainLife alone, neither keeping CompleteScene nor losing
    // the new key.
    store->SetInt("RemainLife", 2);
    ASSERT_TRUE(store->Save());
    if (GetParam().onDisk) {
        auto all = Open()->All();
        EXPECT_EQ(all, (std::map<std::string, SettingsStore::Value>{{"RemainLife", std::int64_t{2}}}));
    }
}

TEST_P(SettingsStoreTest, KeysAndValuesAreStoredVerbatim) {
    // Text that would change the meaning of SQL if it were ever pasted into a statement.
    const std::string texts[] = {
        "'",
        "\"",
        "it's",
        "'); DROP TABLE settings; --",
        "x' OR '1'='1",
        "Robert'); DELETE FROM settings WHERE ('1'='1",
        "%_*?",
        "; VACUUM;",
        "two\nlines\tand a tab \\ backslash",
        std::string("nul\0inside", 10),
        "\xe3\x83\x89\xe3\x83\xbc\xe3\x83\x8a\xe3\x83\x84",
        "",
    };
    {
        auto store = Open();
        // Each text serves as a key and as a value. The prefix keeps the keys apart from the bare
        // one written next, and the empty text still gets a key that is not empty. The text with a
        // NUL in it is built with its length, 10, or it would end at the third character.
        for (const auto& text : texts) store->SetString("key " + text, text);
        store->SetInt("'); DROP TABLE settings; --", 7);
        ASSERT_TRUE(store->Save());
    }
    auto store = GetParam().onDisk ? Open() : nullptr;
    if (!store) return;  // the memory store has nothing to reopen
    // Twelve texts and the one integer make 13 keys. A key cut at its NUL or merged with another
    // would show here or in the reads below.
    EXPECT_EQ(store->All().size(), std::size(texts) + 1);
    for (const auto& text : texts) EXPECT_EQ(store->GetString("key " + text, "missing"), text);
    EXPECT_EQ(store->GetInt("'); DROP TABLE settings; --", 0), 7);
}

// The only kind that sets onDisk to false; the folder it is handed goes unused.
const StoreKind kMemory{"Memory", [](const TempFolder&) { return platform::MakeMemorySettings(); }, false};
const StoreKind kSqliteFile{"SqliteFile",
                            [](const TempFolder& f) { return platform::OpenSqliteSettings(f.File("settings.sqlite")); }};
const StoreKind kWholeFile{"WholeFile", [](const TempFolder& f) {
                               return platform::OpenWholeFileSettings(f.File("settings.store"), {});
                           }};

// Runs every SettingsStoreTest once for each of the three kinds. The names are used as test name
// endings and must stay unique, with letters and digits only.
INSTANTIATE_TEST_SUITE_P(Stores, SettingsStoreTest, ::testing::Values(kMemory, kSqliteFile, kWholeFile),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Behaviour only the files have: what reaches the disk, and when.

class FileSettingsTest : public ::testing::TestWithParam<StoreKind> {
protected:
    std::unique_ptr<SettingsStore> Open() { return GetParam().open(folder_); }
    TempFolder folder_;
};

TEST_P(FileSettingsTest, SavesOnlyWhenSomethingChanged) {
    auto store = Open();
    // Each step: what to do, then the commit count expected after a Save().
    const struct {
        const char* name;
        std::function<void()> change;
        // A running total for the one store that all steps share, not a count for the step alone.
        // A step added in the middle that commits shifts every number after it.
        std::uint64_t commits;
    } steps[] = {
        {"nothing yet", [] {}, 0},
        {"a new key", [&] { store->SetInt("RemainLife", 6); }, 1},
        {"nothing", [] {}, 1},
        {"the same value", [&] { store->SetInt("RemainLife", 6); }, 1},
        {"a new value", [&] { store->SetInt("RemainLife", 5); }, 2},
        {"a value changed and changed back", [&] { store->SetInt("RemainLife", 4); store->SetInt("RemainLife", 5); }, 3},
        {"the same digits as text", [&] { store->SetString("RemainLife", "5"); }, 4},
        {"the same text", [&] { store->SetString("RemainLife", "5"); }, 4},
        {"several keys at once", [&] { store->SetInt("a", 1); store->SetInt("b", 2); store->SetString("c", "3"); }, 5},
        {"delete all", [&] { store->DeleteAll(); }, 6},
        {"delete all of nothing", [&] { store->DeleteAll(); }, 6},
    };
    // The steps depend on their order. Setting 6 over 6 leaves nothing to save, but going from 5
    // to 4 and back to 5 commits, since each write is compared with the value held at that moment
    // and not with the last one saved. Text "5" over the integer 5 is a change of type, so it
    // commits too.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // Save returns true even when there is nothing to write, so only the counter tells a real
        // commit from an idle call.
        EXPECT_TRUE(store->Save());
        EXPECT_EQ(store->CommitCount(), step.commits);
    }
}

TEST_P(FileSettingsTest, ReopenSeesSavedValuesOnly) {
    {
        auto store = Open();
        store->SetInt("CompleteScene", 4);
        store->SetString("StartTime", "123");
        ASSERT_TRUE(store->Save());
        // Changed after the save and then dropped with the store: closing does not save, so the
        // file keeps 4 and never gets RemainLife.
        store->SetInt("CompleteScene", 5);
        store->SetInt("RemainLife", 1);
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("CompleteScene", -1), 4);
    EXPECT_EQ(store->GetString("StartTime", "0000"), "123");
    EXPECT_FALSE(store->HasKey("RemainLife"));
    // The counter belongs to the store object, and opening an existing file is not a commit.
    EXPECT_EQ(store->CommitCount(), 0u);
}

TEST_P(FileSettingsTest, UnsavedDeleteAllLeavesTheFileAlone) {
    {
        auto store = Open();
        store->SetInt("CompleteScene", 4);
        ASSERT_TRUE(store->Save());
        // Like any other change, a deletion waits for Save. The store closes here without one, so
        // the file still holds 4.
        store->DeleteAll();
    }
    EXPECT_EQ(Open()->GetInt("CompleteScene", -1), 4);
}

// The memory store is left out because these tests count commits and read files back.
INSTANTIATE_TEST_SUITE_P(Files, FileSettingsTest, ::testing::Values(kSqliteFile, kWholeFile),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Only the SQLite file is shared with other programs.

class SqliteSettingsTest : public ::testing::Test {
protected:
    std::unique_ptr<SettingsStore> Open() { return platform::OpenSqliteSettings(path_); }
    TempFolder folder_;
    std::string path_ = folder_.File("settings.sqlite");
};

TEST_F(SqliteSettingsTest, TwoOpenStoresKeepEachOthersKeys) {
    // The settings command may change a key while the game runs; each save writes only
    // the keys it changed, so neither wipes out the other.
    auto game = Open();
    // Opened before either store writes, so both begin with an empty copy and neither knows of the
    // other's key.
    auto tool = Open();
    game->SetInt("RemainLife", 3);
    tool->SetInt("CompleteScene", 10);
    ASSERT_TRUE(tool->Save());
    // Saved last, from a copy that lacks CompleteScene. Writing that whole copy over the file
    // would drop the tool's key; writing only RemainLife keeps both.
    ASSERT_TRUE(game->Save());
    auto all = Open()->All();
    EXPECT_EQ(all.at("RemainLife"), SettingsStore::Value{std::int64_t{3}});
    EXPECT_EQ(all.at("CompleteScene"), SettingsStore::Value{std::int64_t{10}});
}

}  // namespace
