// A black hole in the real game: the donut that drops onto it is pulled in and shrunk for 29
// frames, held for five, dropped twenty units in the 35th and then lost as a fall.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scenario/support/PlayKit.h"

namespace play {
namespace {

// Level 18 on its solved board: a black hole at the left end of the second line, a plain
// tile above it.

void ExpectAt(const platform::GameObject& donut, platform::Vec3 p, const std::string& when) {
    EXPECT_NEAR(donut.WorldPosition().x, p.x, 1e-4f) << when;
    EXPECT_NEAR(donut.WorldPosition().y, p.y, 1e-4f) << when;
}

// Stepping is one frame at a time from the capture to the fall, with the expected path computed
// beside the game's own, so a pull, rest or drop that is one frame early or late fails at the
// frame it happens.
TEST(BlackHoleCapture, PullsTwentyNineFramesRestsFiveDropsAtThirtyFiveAndEndsAsAFall) {
    PlayGame game({.completeScene = kBeforeLevel18});
    ASSERT_TRUE(game.WaitForPuzzle());
    platform::GameObject& hole = game.Tile(1, 0);
    ASSERT_EQ(TemplateOf(hole), "BlackHole_0_2_6");
    ASSERT_EQ(TemplateOf(game.Tile(0, 0)), "BaseWoodTile_0_2");
    // The tenth of a unit to the right gives the pull a sideways part as well as a vertical one.
    game.HangDonutAt(game.Tile(0, 0).WorldPosition() + platform::Vec3{0.1f, 0, 0});
    platform::GameObject& donut = game.Donut();
    PlayGame::Roll();

    ASSERT_GE(game.StepUntil([] { return StatusControlScript::sBlackHoleIn; }, 120), 0);
    EXPECT_EQ(game.log().Count("BlacHoleDonuts_0_1(Clone) (CircleCollider2D)"), 1);
    EXPECT_EQ(StatusControlScript::sBlackHoleObject.get(), &hole);

    // Read in the frame that first shows the capture flag, before any pull is counted, so the next
    // step is pull frame 1.
    const platform::Vec3 h = hole.WorldPosition();
    const platform::Vec3 start = donut.WorldPosition();
    const float startScale = donut.LocalScale().x;
    platform::Vec3 p = start;
    float scale = startScale;
    // Each frame closes a thirtieth of the gap that is left, not of the first gap, so the expected
    // point has to be carried from frame to frame.
    for (int count = 1; count <= 29; ++count) {
        game.Step();
        p = p + (h - p) / 30.0f;
        scale *= 0.98f;
        ExpectAt(donut, p, "pull frame " + std::to_string(count));
        EXPECT_NEAR(donut.LocalScale().x, scale, 1e-5f) << "pull frame " << count;
        EXPECT_EQ(donut.body->GetType(), platform::BodyType::Kinematic) << "pull frame " << count;
    }
    // After 29 frames (29/30)^29, about 0.374, of the gap remains, so the donut never reaches the
    // centre; its size is 0.98^29, about 0.557, of what it was.
    const float left = std::hypot(p.x - h.x, p.y - h.y) / std::hypot(start.x - h.x, start.y - h.y);
    EXPECT_NEAR(left, 0.374f, 0.001f);
    EXPECT_NEAR(donut.LocalScale().x / startScale, 0.557f, 0.001f);

    // Neither p nor scale is updated here: the donut must stay exactly where frame 29 left it.
    for (int count = 30; count <= 34; ++count) {
        game.Step();
        ExpectAt(donut, p, "rest frame " + std::to_string(count));
        EXPECT_NEAR(donut.LocalScale().x, scale, 1e-5f) << "rest frame " << count;
        EXPECT_EQ(donut.body->GetType(), platform::BodyType::Kinematic) << "rest frame " << count;
    }
    EXPECT_EQ(PlayGame::Status(), GSE::GAME_START);

    game.Step();  // count 35
    EXPECT_EQ(donut.body->GetType(), platform::BodyType::Dynamic);
    // The body is dynamic again within this frame, so height gets a wider tolerance than x.
    EXPECT_NEAR(donut.WorldPosition().x, p.x, 1e-3f);
    EXPECT_NEAR(donut.WorldPosition().y, p.y - 20.0f, 0.01f) << "dropped twenty, then one step of gravity";
    EXPECT_FALSE(StatusControlScript::sBlackHoleIn);
    EXPECT_NEAR(donut.LocalScale().x, scale, 1e-5f) << "it keeps its reduced size";

    ASSERT_GE(game.StepUntil([] { return PlayGame::Status() != GSE::GAME_START; }, 60), 0);
    EXPECT_EQ(game.CountStatus("DONUTS_FALL"), 1);
    EXPECT_EQ(game.log().Count("sleep"), 0) << "held still by the hole, it was never taken as resting";
    EXPECT_EQ(StatusControlScript::GetRemainLife(), 5);
    ASSERT_TRUE(game.WaitForPuzzle(900));
    // Scene numbers count from zero and run one past the last completed scene, so this is the same
    // level again.
    EXPECT_EQ(StatusControlScript::sCurrentSceneNumber, kBeforeLevel18 + 1);
    EXPECT_EQ(game.log().Count("BlacHoleDonuts_0_1(Clone) (CircleCollider2D)"), 1);
}

}  // namespace
}  // namespace play
