// Where the game keeps its settings when no file is named.
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

class DefaultSettingsPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* value = std::getenv("XDG_DATA_HOME")) saved_ = value;
        setenv("XDG_DATA_HOME", folder_.Path().c_str(), 1);
        platform::SetDataFolderNames({"SomeMaker", "SomeApp"});
    }
    void TearDown() override {
        if (saved_) setenv("XDG_DATA_HOME", saved_->c_str(), 1); else unsetenv("XDG_DATA_HOME");
    }
    testing_support::TempFolder folder_;

private:
    std::optional<std::string> saved_;
};

TEST_F(DefaultSettingsPathTest, LivesInTheUserDataFolder) {
    const std::filesystem::path path = platform::DefaultSettingsPath();
    EXPECT_EQ(path.filename(), "settings.sqlite");
    // SDL's folder for the app, created on the way so the file can be made there.
    EXPECT_EQ(path.parent_path(), folder_.Path() / "SomeMaker" / "SomeApp");
    EXPECT_TRUE(std::filesystem::is_directory(path.parent_path()));
}

TEST_F(DefaultSettingsPathTest, AnEmptyPathOpensTheDefaultFile) {
    {
        auto store = platform::OpenSqliteSettings("");
        store->SetInt("CompleteScene", 1);
        ASSERT_TRUE(store->Save());
    }
    EXPECT_TRUE(std::filesystem::exists(platform::DefaultSettingsPath()));
    EXPECT_EQ(platform::OpenSqliteSettings(platform::DefaultSettingsPath())->GetInt("CompleteScene", -1), 1);
}

}  // namespace
