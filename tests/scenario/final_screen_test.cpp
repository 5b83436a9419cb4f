// The end of the game through the real game: a player who has cleared every level opens the
// game on the thank-you screen, and the win on the last level leads there.
#include <gtest/gtest.h>

#include "game/support/UiGame.h"

namespace {

using uitest::S;
using uitest::UiGame;

void ExpectTheFinalScreen(UiGame& game) {
    EXPECT_EQ(S::sGameStatus, S::GAME_END);
    EXPECT_TRUE(game.log().Contains("All complete"));
    auto* finish = game.Find("FinishObject(Clone)");
    ASSERT_NE(finish, nullptr);
    ASSERT_NE(finish->Find("CanvasThanks"), nullptr);
    EXPECT_TRUE(finish->Find("CanvasThanks")->canvas->cameraSet);
    EXPECT_EQ(game.Find("RollButton_0_5(Clone)"), nullptr) << "no level under the final screen";
}

TEST(FinalScreen, EveryLevelClearedStartsOnTheThankYouScreen) {
    UiGame game{{.stored = {{"CompleteScene", 28}}}};
    game.Frames(3);
    ExpectTheFinalScreen(game);
    EXPECT_EQ(game.StatusCount("SCENE_DATA_MADE"), 0);
}

TEST(FinalScreen, AWinOnTheLastLevelEndsOnTheThankYouScreen) {
    UiGame game{{.stored = {{"CompleteScene", 27}}}};
    // Left solved, the last level's board carries the donut into the basket.
    S::sTestMode = true;
    ASSERT_TRUE(game.RunUntilStatus(S::MADE_PUZZLE));
    ASSERT_EQ(S::sCurrentSceneNumber, 28);
    game.Tap(*game.Find("RollButton_0_5(Clone)"));
    ASSERT_TRUE(game.RunUntilStatus(S::GAME_END, 3000)) << "stuck in " << S::StatusName(S::sGameStatus);
    EXPECT_EQ(game.StatusCount("BASKET_IN"), 1);
    EXPECT_EQ(game.store().GetInt("CompleteScene", -99), 28);
    game.Frames(1);
    ExpectTheFinalScreen(game);
}

}  // namespace
