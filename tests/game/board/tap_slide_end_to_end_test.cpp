// The whole game on level 1: after the scramble, a pointer press at the tile's place on
// screen slides it back into the empty cell.
#include <gtest/gtest.h>

#include "app/GameRunner.h"
#include "game/support/board_fixture.h"
#include "support/TestGame.h"

namespace {

using SCS = StatusControlScript;

TEST(TapSlideEndToEnd, APressOnTheTileSlidesItIntoTheEmptyCell) {
    testing_support::TestGame played(testing_support::TestGameBuilder().MetEveryPiece());  // no introduction card
    GameRunner& game = played.Runner();

    for (int i = 0; i < 600 && SCS::sGameStatus != SCS::MADE_PUZZLE; ++i) game.Step(1);
    ASSERT_EQ(SCS::sGameStatus, SCS::MADE_PUZZLE);
    auto* bms = game.engine().GetScene().Find("GameController")->GetBehaviour<BlockMovingScript>();
    ASSERT_NE(bms, nullptr);
    // The scramble slid (2,1) into (2,0); sliding it back is the level's one move.
    ASSERT_EQ(bms->mSpaceLine, 2);
    ASSERT_EQ(bms->mSpaceColumn, 1);
    platform::GameObject* tile = bms->allocateDatas[2][0]->blockObject.get();
    platform::GameObject* space = bms->allocateDatas[2][1]->blockObject.get();
    const platform::Vec3 from = tile->WorldPosition();
    const platform::Vec3 to = space->WorldPosition();
    const int moves = SCS::sMoveCounter;

    const platform::Camera& camera = game.engine().GetScene().MainCamera();
    const platform::Vec2 screen =
        camera.WorldToScreen(from.xy(), game.engine().ScreenWidth(), game.engine().ScreenHeight());
    game.engine().GetInput().Queue({platform::PointerInput::Press, screen});
    game.Step(1);

    EXPECT_EQ(bms->allocateDatas[2][1]->blockObject.get(), tile);
    EXPECT_EQ(SCS::sMoveCounter, moves - 1);
    EXPECT_EQ(SCS::getTouchCount(), 1);
    EXPECT_EQ(SCS::GetMovingBlockStatus(), SCS::MOVING);
    EXPECT_EQ(space->WorldPosition(), from);
    game.engine().GetInput().Queue({platform::PointerInput::Release, screen});
    game.Step(19);
    EXPECT_EQ(SCS::GetMovingBlockStatus(), SCS::STOP);
    EXPECT_NEAR(tile->WorldPosition().x, to.x, 1e-5f);
    EXPECT_NEAR(tile->WorldPosition().y, to.y, 1e-5f);
}

}  // namespace
