// The roll button in the real game: it starts the roll only on a ready puzzle with every tile
// at rest, shows its shade while held, and swings its inner circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/support/UiGame.h"

namespace {

using uitest::S;
using uitest::UiGame;
using platform::MaskInteraction;

class RollButton : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.RunUntilStatus(S::MADE_PUZZLE));
        button = game.Find("RollButton_0_5(Clone)");
        ASSERT_NE(button, nullptr);
    }
    MaskInteraction Shade() { return button->Find("shade")->sprite->mask; }

    // Past the first levels, whose tutorial and instruction pictures would lie over the board.
    UiGame game{{.stored = {{"CompleteScene", 3}}}};
    platform::GameObject* button = nullptr;
};

TEST_F(RollButton, PressOnAReadyPuzzleReleasesTheDonutWithItsSound) {
    EXPECT_EQ(Shade(), MaskInteraction::VisibleInsideMask);
    game.Press(*button);
    EXPECT_EQ(S::sGameStatus, S::GAME_START);
    EXPECT_EQ(Shade(), MaskInteraction::None) << "held down";
    EXPECT_TRUE(button->audio->IsPlaying());
    game.Release(*button);
    EXPECT_EQ(Shade(), MaskInteraction::VisibleInsideMask);

    auto* donut = game.Find("Donuts_0_1(Clone)");
    ASSERT_NE(donut, nullptr);
    float before = donut->WorldPosition().y;
    game.Frames(20);
    EXPECT_LT(donut->WorldPosition().y, before - 0.05f) << "the released donut falls";
}

TEST_F(RollButton, PressWhileATileSlidesOnlyShowsTheShade) {
    S::CountUpMovingBlock();
    game.Tap(*button);
    EXPECT_EQ(S::sGameStatus, S::MADE_PUZZLE);
    EXPECT_EQ(game.StatusCount("GAME_START"), 0);
    EXPECT_FALSE(button->audio->IsPlaying());

    S::CountDownMovingBlock();
    game.Tap(*button);
    EXPECT_EQ(S::sGameStatus, S::GAME_START);
}

TEST_F(RollButton, SecondPressAfterTheStartChangesNothing) {
    game.Tap(*button);
    ASSERT_EQ(S::sGameStatus, S::GAME_START);
    button->audio->Stop();
    game.Press(*button);
    EXPECT_EQ(game.StatusCount("GAME_START"), 1);
    EXPECT_FALSE(button->audio->IsPlaying()) << "no second pop";
    EXPECT_EQ(Shade(), MaskInteraction::None) << "the shade still answers the press";
}

TEST(RollButtonBeforeThePuzzle, PressDuringTheScrambleDoesNotStart) {
    UiGame game{{.stored = {{"CompleteScene", 3}}}};
    ASSERT_TRUE(game.RunUntilStatus(S::ON_MAKING_PUZZLE, 5));
    auto* button = game.Find("RollButton_0_5(Clone)");
    ASSERT_NE(button, nullptr);
    game.Tap(*button);
    EXPECT_NE(S::sGameStatus, S::GAME_START);
    ASSERT_TRUE(game.RunUntilStatus(S::MADE_PUZZLE));
    EXPECT_EQ(game.StatusCount("GAME_START"), 0);
}

TEST_F(RollButton, InnerCircleSwingsBetweenAboutSixtyDegreesEitherSide) {
    auto* circle = button->Find("innerCirlce");
    auto signedAngle = [&] { float a = circle->LocalRotation(); return a > 180 ? a - 360 : a; };
    float previous = signedAngle(), lowest = previous, highest = previous;
    for (int i = 0; i < 400; ++i) {
        game.Frames(1);
        float now = signedAngle();
        lowest = std::min(lowest, now);
        highest = std::max(highest, now);
        EXPECT_NEAR(std::abs(now - previous), 1.0f, 1e-3f) << "frame " << i;
        previous = now;
    }
    EXPECT_NEAR(highest, 61.0f, 1e-3f);
    EXPECT_NEAR(lowest, -61.0f, 1e-3f);
}

}  // namespace
