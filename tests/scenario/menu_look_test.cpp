// The menu and the level select as a player sees them, in both languages: drawn in the
// game's wood, cream and candy red, every word inside its button, and a way out of each.
#include <gtest/gtest.h>

#include <string>

#include "scenario/support/PlayKit.h"
#include "scenario/support/ScreenShots.h"

namespace lives_ads {
namespace {

bool Shown(PlayedGame& game, const std::string& path) {
    platform::GameObject* o = game.scene().FindPath(path);
    return o != nullptr && o->IsActive();
}

class MenuLook : public Screenshots, public ::testing::WithParamInterface<const char*> {
protected:
    void OpenMenu() {
        Open({.language = GetParam(), .width = 1080, .height = 1920});
        ASSERT_TRUE(game->RunUntilPlayable());
        game->Tap("MenuButton");
        game->Frames(2);
        ASSERT_TRUE(Shown(*game, "MenuButton/MenuPanel"));
    }
    std::string Language() const { return GetParam(); }
};

TEST_P(MenuLook, TheLevelSelectClosesByItsButtonAndByEsc) {
    OpenMenu();
    game->Tap("MenuButton/MenuPanel/LevelsButton");
    game->Frames(2);
    ASSERT_TRUE(Shown(*game, "MenuButton/LevelSelect"));
    // A round candy-red cross on the panel's corner: no words, so it reads in every language.
    auto shot = Shoot("level_select_" + Language());
    ASSERT_TRUE(shot->Loaded());
    platform::GameObject* close = game->scene().FindPath("MenuButton/LevelSelect/CloseButton");
    ASSERT_NE(close, nullptr);
    const platform::Vec2 at = OnScreen(close->WorldPosition());
    EXPECT_GT(CountAround(*shot, at, 30, [](platform::Color c) { return c.r > 230 && c.g > 90 && c.g < 130 && c.b < 110; }), 600);
    EXPECT_GT(CountAround(*shot, at, 12, NearWhite), 60) << "the white cross";
    // Tabs, cells and page buttons in wood and candy red: nothing slate grey (blue over red).
    const platform::Vec2 panel = OnScreen(game->scene().FindPath("MenuButton/LevelSelect")->WorldPosition());
    EXPECT_EQ(CountAround(*shot, panel, 400, [](platform::Color c) { return c.b > c.r + 8; }), 0);
    game->Tap("MenuButton/LevelSelect/CloseButton");
    EXPECT_FALSE(Shown(*game, "MenuButton/LevelSelect"));
    EXPECT_FALSE(Shown(*game, "MenuButton/MenuPanel"));

    game->Frames(play::kHoldOffFrames);  // a tap just after a cover closes reaches nothing
    game->Tap("MenuButton");
    game->Tap("MenuButton/MenuPanel/LevelsButton");
    ASSERT_TRUE(Shown(*game, "MenuButton/LevelSelect"));
    game->engine().GetInput().QueueKey("Escape");
    game->Frames(2);
    EXPECT_FALSE(Shown(*game, "MenuButton/LevelSelect"));
}

TEST_P(MenuLook, TheMenuIsWoodCreamAndCandyRedWithEveryWordInItsButton) {
    // The language stored in the menu names the other script: "English" in a Japanese menu
    // (the command line's language holds over the stored one at start).
    settings.Seed([&](platform::SettingsStore& s) { s.SetString("Language", Language() == "ja" ? "en" : "ja"); });
    OpenMenu();
    EXPECT_EQ(game->LabelAt("MenuButton/MenuPanel/LanguageButton/Label"), Language() == "ja" ? "言語: English" : "Language: 日本語");
    auto shot = Shoot("menu_" + Language());
    ASSERT_TRUE(shot->Loaded());

    // Each button's face beside its words: walnut planks, the close button candy red; nothing
    // slate grey (blue over red) on the panel.
    const auto walnut = [](platform::Color c) { return c.r > c.b + 50 && c.r < 170 && c.g < 110; };
    const auto candy = [](platform::Color c) { return c.r > 230 && c.g > 90 && c.g < 130 && c.b < 110; };
    for (const char* button : {"SoundButton", "MusicButton", "LanguageButton", "LevelsButton", "HowToPlayButton", "CloseButton"}) {
        SCOPED_TRACE(button);
        platform::GameObject* b = game->scene().FindPath(std::string("MenuButton/MenuPanel/") + button);
        ASSERT_NE(b, nullptr);
        const float face = 0.42f * b->pointer->size.x;
        const platform::Vec2 at = OnScreen(b->WorldPosition() - platform::Vec3{face, 0.05f, 0});
        EXPECT_GT(CountAround(*shot, at, 8, std::string(button) == "CloseButton" ? candy : walnut), 250);
    }
    const platform::Vec2 panel = OnScreen(game->scene().FindPath("MenuButton/MenuPanel")->WorldPosition());
    EXPECT_EQ(CountAround(*shot, panel, 400, [](platform::Color c) { return c.b > c.r + 8; }), 0) << "no slate grey";
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuLook, ::testing::Values("ja", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace lives_ads
