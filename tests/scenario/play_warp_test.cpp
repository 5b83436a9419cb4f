// Warp gates in the real game: an exit set right above its entrance drops the donut back in
// again and again, and the sixth pass through the entrance ends the try as a loop, costing
// exactly one life.
#include <gtest/gtest.h>

#include "scenario/support/PlayKit.h"

namespace play {
namespace {

// Level 28 on its solved board: the entrance in the bottom right corner, the exit at the top
// of the same column, plain tiles between them.

TEST(WarpLoop, TheSixthPassEndsTheTryAsALoopAndCostsOneLife) {
    PlayGame game({.completeScene = kBeforeLevel28});
    ASSERT_TRUE(game.WaitForPuzzle());
    platform::GameObject& entrance = game.Tile(4, 4);
    platform::GameObject& exit = game.Tile(0, 4);
    ASSERT_EQ(TemplateOf(entrance), "WarpIn_0_2_7");
    ASSERT_EQ(TemplateOf(exit), "Warpout_0_2_7_1");
    ASSERT_EQ(TemplateOf(game.Tile(3, 4)), "BaseWoodTile_0_2");

    // The exit moves down onto the plain tile just above the entrance, and the donut hangs there.
    exit.SetWorldPosition(game.Tile(3, 4).WorldPosition());
    game.HangDonutAt(exit.WorldPosition());
    platform::GameObject& donut = game.Donut();
    PlayGame::Roll();

    // A pass is the request the entrance hands to the donut for its next frame.
    int passes = 0;
    while (passes < 6 && PlayGame::Status() == GSE::GAME_START) {
        ASSERT_GE(game.StepUntil([] { return StatusControlScript::sWarpIn; }, 120), 0)
            << "the donut did not reach the entrance after " << passes << " passes";
        ++passes;
        const float speed = donut.body->GetVelocity().y;
        game.Step();  // the donut's jump, and the entrance's loop test
        EXPECT_NEAR(donut.WorldPosition().x, exit.WorldPosition().x, 1e-4f) << "pass " << passes;
        EXPECT_NEAR(donut.WorldPosition().y, exit.WorldPosition().y, 0.3f) << "pass " << passes;
        EXPECT_LT(donut.body->GetVelocity().y, speed + 0.5f) << "it keeps falling as fast as it came";
        if (passes < 6) {
            ASSERT_EQ(PlayGame::Status(), GSE::GAME_START) << "pass " << passes << " is not a loop yet";
        }
    }
    EXPECT_EQ(passes, 6);
    EXPECT_EQ(game.CountStatus("DONUTS_LOOP"), 1);
    EXPECT_EQ(game.log().Count("Fail"), 1);
    EXPECT_EQ(StatusControlScript::GetRemainLife(), 5);

    // The donut drops through the entrance once more on its way out: no jump, nothing counted.
    bool jumped = false;
    const platform::ObjectRef falling = &donut, gate = &entrance;
    ASSERT_GE(game.StepUntil([&] {
                  jumped = jumped || StatusControlScript::sWarpIn;
                  return !falling || !gate || falling->WorldPosition().y < gate->WorldPosition().y - 0.5f;
              }, 120), 0);
    ASSERT_TRUE(falling && gate) << "both still on the screen when the donut passes";
    EXPECT_FALSE(jumped);
    ASSERT_TRUE(game.WaitForPuzzle(900)) << "the same level is built again";
    EXPECT_EQ(game.CountStatus("DONUTS_LOOP"), 1);
    EXPECT_EQ(game.log().Count("Fail"), 1);
    EXPECT_EQ(StatusControlScript::sCurrentSceneNumber, kBeforeLevel28 + 1);
    EXPECT_EQ(game.StoredInt("RemainLife"), 5);
    EXPECT_EQ(game.StoredInt("CompleteScene"), kBeforeLevel28);
}

}  // namespace
}  // namespace play
