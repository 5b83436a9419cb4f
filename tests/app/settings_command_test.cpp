// `donutdrop settings ...` as a player or support engineer would use it.
#include "app/SettingsCommand.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using platform::SettingsStore;
using testing_support::TempFolder;

// Runs the settings command inside the test process and checks its exit code, its two output
// streams and what the SQLite file holds afterwards. Run puts the test's own path in front of the
// arguments and hands over to RunRaw, which collects the result in an Outcome; tests about the
// path or the help text call RunRaw directly. Store opens the same file separately, to seed it
// before a run or to read it back after one. Exit code 0 stands for success, 1 for a key or file
// that fails, and 2 for bad usage or a refused value.
struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

class SettingsCommandTest : public ::testing::Test {
protected:
    // Runs the command on this test's file.
    Outcome Run(std::vector<std::string> args) {
        // The path goes in front because a "--" among the arguments makes what follows plain
        // operands; put at the end, the option would be taken for a value.
        args.insert(args.begin(), {"--settings", path_});
        return RunRaw(args);
    }
    Outcome RunRaw(const std::vector<std::string>& args) {
        std::ostringstream out, err;
        int code = RunSettingsCommand(args, out, err);
        return {code, out.str(), err.str()};
    }
    // Each call makes a new store object on the file, so a check after a run reads what was saved
    // and not the state of the store that seeded it.
    std::unique_ptr<SettingsStore> Store() { return platform::OpenSqliteSettings(path_); }
    // The three keys cover both types: two integers, and a string whose digits are far too large
    // for an int. The ASSERT inside leaves only this helper when it fails, so the calling test
    // still goes on.
    void Seed() {
        auto store = Store();
        store->SetInt("RemainLife", 4);
        store->SetInt("CompleteScene", 2);
        store->SetString("StartTime", "5249980183776919552");
        ASSERT_TRUE(store->Save());
    }

    // folder_ must stay declared before path_, since members are initialised in that order and
    // path_ is built from it.
    TempFolder folder_;
    std::string path_ = folder_.File("settings.sqlite");
};

TEST_F(SettingsCommandTest, ListShowsEveryKeySortedWithItsType) {
    Seed();
    auto r = Run({"list"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The keys were seeded as RemainLife, CompleteScene, StartTime, so this order comes from
    // sorting and not from insertion.
    EXPECT_EQ(r.out,
              "CompleteScene\tint\t2\n"
              "RemainLife\tint\t4\n"
              "StartTime\tstring\t5249980183776919552\n");
}

TEST_F(SettingsCommandTest, ListKeepsOneLinePerKey) {
    auto store = Store();
    // The stored value has a real newline, a real tab and one backslash. They must come out as \n,
    // \t and a doubled backslash, or one key would spread over several lines and columns.
    store->SetString("note", "two\nlines\tand \\ slash");
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(Run({"list"}).out, "note\tstring\ttwo\\nlines\\tand \\\\ slash\n");
}

TEST_F(SettingsCommandTest, ListOfAnEmptyStoreIsEmpty) {
    auto r = Run({"list"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
}

TEST_F(SettingsCommandTest, GetPrintsTheValueOrFails) {
    Seed();
    const struct {
        const char* key;
        int exitCode;
        const char* out;
    } cases[] = {
        {"RemainLife", 0, "4\n"},
        {"StartTime", 0, "5249980183776919552\n"},
        {"Missing", 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto r = Run({"get", c.key});
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.out, c.out);
        // A missing key must explain itself on stderr and leave stdout empty, so a script reading
        // stdout never takes a message for a value.
        EXPECT_EQ(r.err.empty(), c.exitCode == 0) << r.err;
    }
}

TEST_F(SettingsCommandTest, SetPicksTheTypeByTheRules) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        const char* key;
        SettingsStore::Value stored;  // what the key holds afterwards
    } cases[] = {
        {"a new key with an integer is an integer", {"set", "Level", "7"}, 0, "Level", std::int64_t{7}},
        {"a negative integer", {"set", "Level", "-3"}, 0, "Level", std::int64_t{-3}},
        {"a new key with text is text", {"set", "Name", "7 donuts"}, 0, "Name", std::string("7 donuts")},
        {"an int key stays an int", {"set", "RemainLife", "6"}, 0, "RemainLife", std::int64_t{6}},
        {"a string key stays a string", {"set", "StartTime", "42"}, 0, "StartTime", std::string("42")},
        {"--string makes text of digits", {"set", "--string", "RemainLife", "5"}, 0, "RemainLife", std::string("5")},
        {"--int makes an integer of a string key", {"set", "--int", "StartTime", "9"}, 0, "StartTime", std::int64_t{9}},
        {"flags may follow the operands", {"set", "Fresh", "08", "--string"}, 0, "Fresh", std::string("08")},
        {"-- lets a value look like a flag", {"set", "--string", "Flag", "--", "--int"}, 0, "Flag", std::string("--int")},
        {"--int with text is refused", {"set", "--int", "RemainLife", "six"}, 2, "RemainLife", std::int64_t{4}},
        {"--int beyond an int is refused", {"set", "--int", "RemainLife", "3000000000"}, 2, "RemainLife", std::int64_t{4}},
        {"text for an int key is refused", {"set", "RemainLife", "six"}, 2, "RemainLife", std::int64_t{4}},
        {"a new key with a huge number is refused", {"set", "Huge", "99999999999"}, 2, "Huge", std::string("absent")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from the seeded state. Without the reset, Level = 7 from the first row
        // would still be there in the second, where Level has to be a new key.
        ASSERT_EQ(Run({"reset"}).exitCode, 0);
        Seed();
        auto r = Run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_EQ(r.err.empty(), c.exitCode == 0) << r.err;
        // The map is held by value because the store that produced it is gone at the end of this
        // statement.
        auto all = Store()->All();
        auto it = all.find(c.key);
        // The text "absent" marks a row whose key must not exist afterwards. Huge is one:
        // 99999999999 is beyond an int, and the key must not be created as text instead.
        if (c.stored == SettingsStore::Value{std::string("absent")}) {
            EXPECT_EQ(it, all.end());
        } else {
            ASSERT_NE(it, all.end());
            EXPECT_EQ(it->second, c.stored);
        }
    }
}

TEST_F(SettingsCommandTest, ResetDeletesEveryKey) {
    Seed();
    auto r = Run({"reset"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(Store()->All().empty());
    EXPECT_EQ(Run({"reset"}).exitCode, 0) << "resetting an empty store is fine";
}

TEST_F(SettingsCommandTest, SettingsPathMayStandAnywhere) {
    EXPECT_EQ(RunRaw({"--settings", path_, "set", "A", "1"}).exitCode, 0);
    // Here the option stands between the key and its value, in the = form; B must still get 2.
    // Both keys turning up in one store shows that both spellings reached the same file.
    EXPECT_EQ(RunRaw({"set", "B", "--settings=" + path_, "2"}).exitCode, 0);
    auto all = Store()->All();
    EXPECT_EQ(all.size(), 2u);
}

TEST_F(SettingsCommandTest, BadUsageExitsWithTwoAndTouchesNothing) {
    Seed();
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"get"},
        {"get", "a", "b"},
        {"set", "OnlyKey"},
        {"list", "extra"},
        {"list", "--int"},
        {"set", "--int", "--string", "K", "1"},
        {"list", "--bogus"},
        {"list", "--settings"},
        {"list", "--settings="},
    };
    for (const auto& args : cases) {
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        SCOPED_TRACE(joined);
        // Rows that end in a --settings without a path run raw, so that no valid path comes before
        // the broken option. The empty row is tested first because back() on an empty vector is
        // undefined.
        auto r = !args.empty() && args.back().rfind("--settings", 0) == 0 ? RunRaw(args) : Run(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("usage:"), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(Store()->All().size(), 3u);
}

TEST_F(SettingsCommandTest, HelpPrintsUsage) {
    auto r = RunRaw({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("usage: donutdrop settings"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path_)) << "help opens no settings file";
}

TEST_F(SettingsCommandTest, SetReportsAFileThatCannotBeWritten) {
    // The log switch is static and outlasts the test, so it is turned back on right after the run,
    // before the checks.
    platform::Log::SetStderr(false);
    const std::string unreachable = folder_.File("missing-folder/settings.sqlite");
    auto r = RunRaw({"set", "A", "1", "--settings", unreachable});
    platform::Log::SetStderr(true);
    // The arguments are valid and the write is what fails, hence 1 and not the 2 of bad usage.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(unreachable), std::string::npos) << r.err;
}

}  // namespace
