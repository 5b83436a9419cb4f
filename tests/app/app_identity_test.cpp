// The names the game is known by on the machine: the title of its window and the folder that
// holds the players' stored progress, which must never move.
#include "app/AppIdentity.h"
#include "app/GameRunner.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/Templates.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

TEST(AppIdentity, TheWindowIsTitledWithTheGamesName) {
    CommandLine cl;
    cl.frames = 1;
    RunnerOverrides overrides;
    overrides.settings = platform::MakeMemorySettings();
    overrides.quietLog = true;
    GameRunner runner(cl, std::move(overrides));
    std::optional<std::string> title;
    for (Uint32 id = 1; id < 16 && !title; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) title = SDL_GetWindowTitle(window);
    ASSERT_TRUE(title);
    EXPECT_EQ(*title, "Donut Drop");
}

// The icon is drawn from the game's own sprite; a sprite renamed away would leave the
// system's icon and an error in the log.
TEST(AppIdentity, TheWindowShowsTheDonutAsItsIcon) {
    platform::LogCapture log;
    CommandLine cl;
    cl.frames = 1;
    RunnerOverrides overrides;
    overrides.settings = platform::MakeMemorySettings();
    overrides.quietLog = true;
    GameRunner runner(cl, std::move(overrides));
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("no window icon"), std::string::npos) << line;
    SDL_Surface* icon = IMG_Load((std::string(DONUT_SOURCE_ASSETS) + "/sprites/" + kIconSprite + ".svg").c_str());
    ASSERT_NE(icon, nullptr);
    EXPECT_GE(icon->w, 32);
    SDL_FreeSurface(icon);
}

TEST(AppIdentity, StoredProgressStaysInTheGamesDataFolder) {
    testing_support::TempFolder folder;
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
    setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    NameDataFolder();
    const std::filesystem::path path = platform::DefaultSettingsPath();
    if (before) setenv("XDG_DATA_HOME", before->c_str(), 1); else unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(path, folder.Path() / "DonutDrop" / "DonutDrop" / "settings.sqlite");
}

TEST(AppIdentity, AnAssetsFolderNamedInTheEnvironmentComesFirst) {
    const char* saved = std::getenv("DONUTDROP_ASSETS");
    const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
    setenv("DONUTDROP_ASSETS", "/somewhere/assets", 1);
    const std::string named = FindGameAssets("donutdrop");
    unsetenv("DONUTDROP_ASSETS");
    const std::string found = FindGameAssets("donutdrop");
    if (before) setenv("DONUTDROP_ASSETS", before->c_str(), 1);
    EXPECT_EQ(named, "/somewhere/assets");
    EXPECT_EQ(found, platform::Templates::FindAssetsRoot("donutdrop", kInstalledName));
}

}  // namespace
