// The roll button against a real slide in the real game: pressed while a tapped tile is still
// on its way it starts nothing; pressed once the tile has landed it releases the donut, and a
// second press changes nothing more.
#include <gtest/gtest.h>

#include "game/pieces/DonutsScript.h"
#include "scenario/support/PlayKit.h"

namespace play {
namespace {

// Level 5 on its solved board: the empty cell at the right end of the top line, a flat tile
// beside it.

TEST(RollAgainstASlide, PressedDuringASlideStartsNothingAndPressedTwiceStartsOnce) {
    PlayGame game({.completeScene = kBeforeLevel5});
    ASSERT_TRUE(game.WaitForPuzzle());
    ASSERT_EQ(TemplateOf(game.Tile(0, 2)), "SpaceBlock_0_2_4");
    platform::GameObject& tile = game.Tile(0, 1);
    const platform::Vec3 from = tile.WorldPosition();
    const platform::Vec3 to = game.Tile(0, 2).WorldPosition();
    platform::GameObject& donut = game.Donut();
    const platform::Vec2 roll = game.Piece("RollButton_0_5")->WorldPosition().xy();
    const int moves = StatusControlScript::sMoveCounter;

    game.Tap(from.xy());
    ASSERT_EQ(StatusControlScript::GetMovingBlockStatus(), StatusControlScript::MOVING);
    ASSERT_EQ(StatusControlScript::sMoveCounter, moves - 1);
    game.Tap(roll);
    EXPECT_EQ(PlayGame::Status(), GSE::MADE_PUZZLE) << "the tile is still sliding";
    EXPECT_GT(tile.WorldPosition().x, from.x) << "on its way";
    EXPECT_LT(tile.WorldPosition().x, to.x);
    EXPECT_EQ(donut.body->GetType(), platform::BodyType::Kinematic);

    ASSERT_GE(game.StepUntil([] { return StatusControlScript::GetMovingBlockStatus() == StatusControlScript::STOP; }, 60), 0);
    EXPECT_NEAR(tile.WorldPosition().x, to.x, 1e-4f);
    const platform::Vec3 hanging = donut.WorldPosition();
    game.Step(30);
    EXPECT_EQ(donut.WorldPosition().y, hanging.y) << "the donut still hangs";

    game.Tap(roll);
    EXPECT_EQ(PlayGame::Status(), GSE::GAME_START);
    EXPECT_TRUE(donut.GetBehaviour<DonutsScript>()->donutsMoving);
    EXPECT_EQ(donut.body->GetType(), platform::BodyType::Dynamic);
    game.Step(10);
    game.Tap(roll);
    game.Step(10);
    EXPECT_EQ(game.CountStatus("GAME_START"), 1);
    EXPECT_EQ(game.CountStatus("MADE_PUZZLE"), 1);
    EXPECT_LT(donut.WorldPosition().y, hanging.y - 0.3f) << "released once, it falls on";
}

}  // namespace
}  // namespace play
