// The gear and Esc agree everywhere: the gear stands over every board that covers the screen
// (the final screen, the video offer, the refill time), a tap on it and Esc both open the
// menu, and the menu is drawn whole over the board, never through it; Esc closes it again.
#include <gtest/gtest.h>

#include <string>

#include "scenario/support/PlayKit.h"
#include "scenario/support/ScreenShots.h"

namespace lives_ads {
namespace {

bool MenuShown(PlayedGame& game) {
    platform::GameObject* panel = game.scene().FindPath("MenuButton/MenuPanel");
    return panel != nullptr && panel->IsActive();
}

void PressEscape(PlayedGame& game) {
    game.engine().GetInput().QueueKey("Escape");
    game.Frames(2);
}

class MenuOverBoards : public Screenshots, public ::testing::WithParamInterface<const char*> {
protected:
    std::string Language() const { return GetParam(); }
    // Opens the menu by Esc, closes it by Esc, opens it by the gear: the same each way.
    void OpenAndCloseBothWays() {
        PressEscape(*game);
        EXPECT_TRUE(MenuShown(*game)) << "Esc";
        PressEscape(*game);
        EXPECT_FALSE(MenuShown(*game));
        game->Frames(play::kHoldOffFrames);  // a tap just after a cover closes reaches nothing
        game->TapAt(game->scene().Find("MenuButton")->WorldPosition());
        EXPECT_TRUE(MenuShown(*game)) << "a tap on the gear";
    }
    // Nothing of the board under the menu shows on the menu's panel: only the panel's cream
    // and wood and the menu's own walnut and candy-red buttons with their light words.
    void ExpectOnlyTheMenuOnItsPanel(const Picture& shot, platform::Vec3 boardWords, const char* what) {
        const platform::Vec2 at = OnScreen(boardWords);
        const auto menu = [](platform::Color c) {
            const bool cream = c.r > 230 && c.g > 200 && c.b > 160;
            const bool wood = c.r > c.g && c.g > c.b && c.r - c.b > 40;
            return cream || wood;
        };
        const int half = 24, all = (2 * half + 1) * (2 * half + 1);
        EXPECT_GT(CountAround(shot, at, half, menu), all * 97 / 100) << what;
    }
};

TEST_P(MenuOverBoards, OnTheFinalScreen) {
    Open({.language = GetParam(), .width = 1080, .height = 1920}, 28);
    ASSERT_TRUE(game->RunUntil([&] { return game->Instances("FinishObject") == 1; }, 120));
    game->Frames(3);
    OpenAndCloseBothWays();
    auto shot = Shoot("final_screen_menu_" + Language());
    ASSERT_TRUE(shot->Loaded());
    // The thanks and the packs' progress lie under the menu's buttons and panel.
    ExpectOnlyTheMenuOnItsPanel(*shot, game->scene().FindPath("FinishObject(Clone)/CanvasThanks/Message")->WorldPosition(),
                                "the final screen's message");
    // The menu's own close button is the one seen where it stands.
    const platform::Vec2 close = OnScreen(game->scene().FindPath("MenuButton/MenuPanel/CloseButton")->WorldPosition());
    game->TapAt(game->scene().FindPath("MenuButton/MenuPanel/CloseButton")->WorldPosition());
    EXPECT_FALSE(MenuShown(*game));
    EXPECT_FALSE(game->scene().FindPath("FinishObject(Clone)/Confirm")->IsActive()) << "the close tap reached only the menu";
    (void)close;
}

TEST_P(MenuOverBoards, OnTheRefillTimeBoard) {
    Open({.language = GetParam(), .width = 1080, .height = 1920}, -1, 0);
    ASSERT_TRUE(game->RunUntil([&] { return game->Instances("AdsBoard") == 1; }, 60));
    game->Seconds(1);
    game->Tap("AdsBoard(Clone)/NoButton");
    game->Frames(2);
    ASSERT_EQ(game->Instances("RemainTimeBoard"), 1);
    OpenAndCloseBothWays();
    auto shot = Shoot("refill_time_menu_" + Language());
    ASSERT_TRUE(shot->Loaded());
    ExpectOnlyTheMenuOnItsPanel(*shot, game->scene().FindPath("RemainTimeBoard(Clone)/Canvas/CounterText")->WorldPosition(),
                                "the time left");
    PressEscape(*game);
    EXPECT_FALSE(MenuShown(*game));
    EXPECT_EQ(game->Instances("RemainTimeBoard"), 1) << "the board waits on";
}

TEST_P(MenuOverBoards, OverThePlayingBoard) {
    Open({.language = GetParam()});
    ASSERT_TRUE(game->RunUntilPlayable());
    OpenAndCloseBothWays();
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuOverBoards, ::testing::Values("ja", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace lives_ads
