// A win clears the screen of play: while the won board leaves, Retry, the gear and the lives
// go with it, and "Clear!" with its stars stands alone under the level's name; with the next
// board they all come back. Seen in both languages.
#include <gtest/gtest.h>

#include <string>

#include "game/ui/CaptionScript.h"
#include "scenario/support/ScreenShots.h"

namespace lives_ads {
namespace {

const char* const kPlayControls[] = {"TryAgainButton", "MenuButton", "LivesRow", "NextLifeLabel"};

class WinScreen : public Screenshots, public ::testing::WithParamInterface<const char*> {};

TEST_P(WinScreen, RetryTheGearAndTheLivesLeaveWithTheWonBoardAndComeBackWithTheNext) {
    const std::string language = GetParam();
    Open({.language = language, .width = 1080, .height = 1920}, 24, 5);
    SCS::sTestMode = true;  // the solved board of level 26 rolls the donut into the basket
    ASSERT_TRUE(game->RunUntilPlayable());
    const platform::Vec3 retry = game->scene().Find("TryAgainButton")->WorldPosition();
    const platform::Vec3 gear = game->scene().Find("MenuButton")->WorldPosition();
    game->TapAt(Only("RollButton_0_5(Clone)")->WorldPosition());
    ASSERT_TRUE(game->RunUntilStatus(SCS::GO_TO_NEXT, 600));
    // A second on, while the won board is leaving.
    game->Seconds(1);
    ASSERT_EQ(game->Instances("Caption"), 1);
    for (const char* control : kPlayControls) EXPECT_FALSE(game->scene().Find(control)->IsActive()) << control;
    auto shot = Shoot("win_screen_" + language);
    ASSERT_TRUE(shot->Loaded());
    const auto candy = [](platform::Color c) { return c.r > 220 && c.g < 140 && c.b < 130; };
    const auto wood = [](platform::Color c) { return c.r > 200 && c.g > 150 && c.g < 200 && c.b < 150; };
    EXPECT_LT(CountAround(*shot, OnScreen(retry), 30, candy), 20) << "no Retry button";
    EXPECT_LT(CountAround(*shot, OnScreen(gear), 20, wood), 20) << "no gear";

    ASSERT_TRUE(game->RunUntilPlayable());
    EXPECT_EQ(game->LabelAt("LevelLabel"), "Level:27");
    for (const char* control : kPlayControls) EXPECT_TRUE(game->scene().Find(control)->IsActive()) << control;
    EXPECT_EQ(game->LifeIconsShown(), 4);
}

INSTANTIATE_TEST_SUITE_P(Languages, WinScreen, ::testing::Values("ja", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace lives_ads
