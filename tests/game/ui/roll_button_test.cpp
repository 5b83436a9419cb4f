// The roll button in the real game: it starts the roll only on a ready puzzle with every tile
// at rest, shows its shade while held, and swings its inner circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/board/BlockMovingScript.h"
#include "game/support/UiGame.h"
#include "game/ui/ButtonClickedScript.h"

namespace {

using uitest::S;
using uitest::UiGame;
using platform::MaskInteraction;

// Presses the button in a running game and judges the result by the game status, the pop sound and
// the mask of the shade. SetUp brings a new game to a finished puzzle before each fixture test, so
// every one of them begins where a press is allowed. Press and Release are used separately where
// the held state matters, and Tap does both. The shade answers a press in any case, while the
// status and the sound change only when the roll really starts.
class RollButton : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.RunUntilStatus(S::MADE_PUZZLE));
        button = game.Find("RollButton_0_5(Clone)");
        ASSERT_NE(button, nullptr);
    }
    // VisibleInsideMask is the resting state; None draws the shade without regard to a mask, which
    // is how it looks while pressed.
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
    // Taken after the release, so the drop of at least 0.05 units over the next 20 frames is
    // measured from there.
    float before = donut->WorldPosition().y;
    game.Frames(20);
    EXPECT_LT(donut->WorldPosition().y, before - 0.05f) << "the released donut falls";
}

TEST_F(RollButton, PressWhileATileSlidesOnlyShowsTheShade) {
    // Raises the count of moving tiles directly, standing in for a slide. It has to be matched by
    // the count down below, or the button would go on refusing to start.
    S::CountUpMovingBlock();
    game.Tap(*button);
    EXPECT_EQ(S::sGameStatus, S::MADE_PUZZLE);
    EXPECT_EQ(game.StatusCount("GAME_START"), 0);
    EXPECT_FALSE(button->audio->IsPlaying());

    S::CountDownMovingBlock();
    game.Tap(*button);
    EXPECT_EQ(S::sGameStatus, S::GAME_START);
}

TEST_F(RollButton, PressWhileATapWaitsForTheTilesLetsThatTapGoFirst) {
    auto& board = *game.Find("GameController")->GetBehaviour<BlockMovingScript>();
    platform::GameObject* tile = nullptr;
    for (int l = 0; l < board.mSdLine && !tile; ++l)
        for (int c = 0; c < board.mSdColumn && !tile; ++c)
            if (std::abs(l - board.mSpaceLine) + std::abs(c - board.mSpaceColumn) == 1 && !board.allocateDatas[l][c]->fixedObject)
                tile = board.allocateDatas[l][c]->blockObject.get();
    ASSERT_NE(tile, nullptr);
    board.TapWhenStill(tile);
    board.TapWhenStill(tile);  // back again, once the first slide is over
    ASSERT_TRUE(board.HasWaitingTap());
    // The slide lands in a frame whose board step has already run: the waiting tap goes in at
    // the next one, and a press on the roll button in between must not slip before it.
    while (S::GetMovingBlockStatus() == S::MOVING) game.Frames(1);
    ASSERT_TRUE(board.HasWaitingTap());
    button->GetBehaviour<ButtonClickedScript>()->OnButtonDown();
    EXPECT_EQ(S::sGameStatus, S::MADE_PUZZLE);
    game.Frames(1);
    EXPECT_FALSE(board.HasWaitingTap());
    EXPECT_EQ(S::GetMovingBlockStatus(), S::MOVING) << "the waiting tap slides";
}

TEST_F(RollButton, SecondPressAfterTheStartChangesNothing) {
    game.Tap(*button);
    ASSERT_EQ(S::sGameStatus, S::GAME_START);
    // Silences the first pop, so any sound heard after the next press could come only from that
    // press.
    button->audio->Stop();
    game.Press(*button);
    EXPECT_EQ(game.StatusCount("GAME_START"), 1);
    EXPECT_FALSE(button->audio->IsPlaying()) << "no second pop";
    EXPECT_EQ(Shade(), MaskInteraction::None) << "the shade still answers the press";
}

TEST(RollButtonBeforeThePuzzle, PressDuringTheScrambleDoesNotStart) {
    // Needs its own game, because the fixture waits until the scramble is over.
    UiGame game{{.stored = {{"CompleteScene", 3}}}};
    ASSERT_TRUE(game.RunUntilStatus(S::ON_MAKING_PUZZLE, 5));
    auto* button = game.Find("RollButton_0_5(Clone)");
    ASSERT_NE(button, nullptr);
    game.Tap(*button);
    EXPECT_NE(S::sGameStatus, S::GAME_START);
    ASSERT_TRUE(game.RunUntilStatus(S::MADE_PUZZLE));
    // The early press is not remembered and carried out once the puzzle is ready.
    EXPECT_EQ(game.StatusCount("GAME_START"), 0);
}

TEST_F(RollButton, InnerCircleSwingsBetweenAboutSixtyDegreesEitherSide) {
    auto* circle = button->Find("innerCirlce");
    // Turns the 0 to 360 range into a signed angle, for example 350 into -10, so that both sides
    // of the swing can be compared.
    auto signedAngle = [&] { float a = circle->LocalRotation(); return a > 180 ? a - 360 : a; };
    float previous = signedAngle(), lowest = previous, highest = previous;
    // One way across is 122 degrees at one degree a frame, so a full cycle takes 244 frames and
    // 400 reach both ends from any starting angle.
    for (int i = 0; i < 400; ++i) {
        game.Frames(1);
        float now = signedAngle();
        lowest = std::min(lowest, now);
        highest = std::max(highest, now);
        // Holds at the turning points too: the circle reverses without pausing or skipping a step.
        EXPECT_NEAR(std::abs(now - previous), 1.0f, 1e-3f) << "frame " << i;
        previous = now;
    }
    EXPECT_NEAR(highest, 61.0f, 1e-3f);
    EXPECT_NEAR(lowest, -61.0f, 1e-3f);
}

// The swing keeps its speed on any display: frames of 1/30, 1/120 or 1/144 s turn it as far
// in the same time as frames of 1/60 s, and it still turns back at both ends.
TEST_F(RollButton, InnerCircleSwingsSixtyDegreesASecondAtAnyFrameRate) {
    auto* circle = button->Find("innerCirlce");
    auto* swing = button->GetBehaviour<ButtonClickedScript>();
    auto signedAngle = [&] { float a = circle->LocalRotation(); return a > 180 ? a - 360 : a; };
    for (int rate : {30, 60, 120, 144}) {
        SCOPED_TRACE(rate);
        circle->SetLocalRotation(-30.0f);  // swinging up, far from both ends
        for (int i = 0; i < rate / 2; ++i) swing->Update(1.0f / static_cast<float>(rate));
        EXPECT_NEAR(signedAngle(), 0.0f, 0.05f) << "half a second turns it 30 degrees";
        float lowest = 0, highest = 0;
        for (int i = 0; i < rate * 5; ++i) {
            swing->Update(1.0f / static_cast<float>(rate));
            lowest = std::min(lowest, signedAngle());
            highest = std::max(highest, signedAngle());
        }
        EXPECT_NEAR(highest, 61.0f, 1.0f);
        EXPECT_NEAR(lowest, -61.0f, 1.0f);
    }
    circle->SetLocalRotation(0.0f);
    swing->Update(10.0f);
    EXPECT_NEAR(std::abs(signedAngle()), 15.0f, 0.05f) << "a long pause turns it a quarter second's worth";
}

}  // namespace
