// Two stores on one file, as a second game or the settings command beside a running game:
// each commit writes only the keys its store changed, on top of what is stored then; a raise
// never lowers a larger stored value; Update reads what is stored now.
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using platform::SettingsStore;
using testing_support::TempFolder;

class SettingsSharingTest : public ::testing::Test {
protected:
    // Each call gives a separate store with its own copy of the values, all on the same file. A
    // further Open() after a save therefore shows what was really stored.
    std::unique_ptr<SettingsStore> Open() { return platform::OpenSqliteSettings(path_); }
    TempFolder folder_;
    std::string path_ = folder_.File("settings.sqlite");
};

TEST_F(SettingsSharingTest, AStaleRaiseNeverLowersWhatAnotherStoreCommitted) {
    auto first = Open();
    auto second = Open();
    second->RaiseInt("CompleteScene", 27);
    ASSERT_TRUE(second->Save());
    // The first store still holds its old copy and raises from it.
    first->RaiseInt("CompleteScene", 0);
    // The raise is settled against the stored value at commit time: the larger of 27 and 0 is 27.
    // Writing the result of the local raise would have stored 0.
    ASSERT_TRUE(first->Save());
    EXPECT_EQ(Open()->GetInt("CompleteScene", -1), 27);
    EXPECT_EQ(first->GetInt("CompleteScene", -1), 27) << "the commit took in the stored value";
    first->RaiseInt("CompleteScene", 28);
    ASSERT_TRUE(first->Save());
    EXPECT_EQ(Open()->GetInt("CompleteScene", -1), 28) << "a larger raise is written";
}

TEST_F(SettingsSharingTest, ACommitWritesOnlyTheKeysItsStoreChanged) {
    auto game = Open();
    game->SetInt("RemainLife", 6);
    game->SetString("Language", "ja");
    ASSERT_TRUE(game->Save());
    auto command = Open();
    command->SetInt("RemainLife", 2);
    ASSERT_TRUE(command->Save());
    // The game's copy still says RemainLife is 6, but that key was saved before and is no longer
    // pending. Only SoundOn goes out with the next save, so the command's 2 survives.
    game->SetInt("SoundOn", 0);
    ASSERT_TRUE(game->Save());
    auto stored = Open();
    EXPECT_EQ(stored->GetInt("RemainLife", -1), 2) << "the game's old copy was written back";
    EXPECT_EQ(stored->GetInt("SoundOn", -1), 0);
    EXPECT_EQ(stored->GetString("Language", ""), "ja");
}

TEST_F(SettingsSharingTest, UpdateWorksOnWhatIsStoredNow) {
    auto game = Open();
    game->SetInt("RemainLife", 6);
    ASSERT_TRUE(game->Save());
    auto command = Open();
    command->SetInt("RemainLife", 2);
    ASSERT_TRUE(command->Save());
    // Starts at a value that is never stored, so the check below also fails if the callback did
    // not run.
    int seen = -1;
    // Update brings the copy up to date before it calls the function and commits afterwards, so no
    // Save follows. The callback sees 2 and stores 1; working from the game's old 6 it would have
    // stored 5.
    ASSERT_TRUE(game->Update([&](SettingsStore& store) {
        seen = store.GetInt("RemainLife", 6);
        store.SetInt("RemainLife", seen - 1);
    }));
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(Open()->GetInt("RemainLife", -1), 1);
}

TEST_F(SettingsSharingTest, RefreshTakesInOtherCommitsAndKeepsWhatIsPending) {
    auto game = Open();
    // Kept as a baseline, since only growth of this counter is checked and not its starting value.
    const auto before = game->OutsideChanges();
    EXPECT_FALSE(game->Refresh()) << "nothing was committed elsewhere";
    game->SetInt("Stars_1", 2);  // not saved yet
    auto command = Open();
    command->SetInt("CompleteScene", 5);
    // Collides on purpose with the game's unsaved 2. Refresh must bring in CompleteScene and yet
    // leave this key at the game's value.
    command->SetInt("Stars_1", 3);
    ASSERT_TRUE(command->Save());
    EXPECT_TRUE(game->Refresh());
    EXPECT_GT(game->OutsideChanges(), before);
    EXPECT_EQ(game->GetInt("CompleteScene", -1), 5);
    EXPECT_EQ(game->GetInt("Stars_1", -1), 2) << "a pending plain write stays on top";
    // The command's commit was taken in by the call before, and the game's own pending write does
    // not count as a change from outside.
    EXPECT_FALSE(game->Refresh());
}

TEST_F(SettingsSharingTest, AResetElsewhereIsNotUndoneByAStaleCopy) {
    auto game = Open();
    game->SetInt("CompleteScene", 12);
    game->SetInt("RemainLife", 3);
    game->SetString("StartTime", "-8584000000000000000");
    ASSERT_TRUE(game->Save());
    auto command = Open();
    command->DeleteAll();
    ASSERT_TRUE(command->Save());
    // The game still holds the three deleted keys in its copy. Saving one new key must write that
    // key alone; writing the whole copy would bring the old progress back, and the size check
    // would find four keys.
    game->SetInt("Stars_13", 2);
    ASSERT_TRUE(game->Save());
    const auto stored = Open()->All();
    EXPECT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.count("Stars_13"), 1u);
}

TEST(SettingsRaise, KeepsTheLargerValueInOneStore) {
    auto store = platform::MakeMemorySettings();
    store->RaiseInt("Stars_4", 2);
    // A raise to 1 over 2 changes nothing: the larger value stays, whatever the order of the
    // calls.
    store->RaiseInt("Stars_4", 1);
    EXPECT_EQ(store->GetInt("Stars_4", 0), 2);
    store->SetInt("Stars_4", 1);
    EXPECT_EQ(store->GetInt("Stars_4", 0), 1) << "a plain write may lower";
    store->SetString("Stars_5", "x");
    // Text has no number to compare with, so the raise replaces it and the key becomes an integer.
    store->RaiseInt("Stars_5", 1);
    EXPECT_EQ(store->GetInt("Stars_5", 0), 1) << "a raise over text is a plain write";
}

}  // namespace
