// The two ends of a try that the donut notices itself, in the real game: it comes to rest on
// a plank, or it drops off the side of the board. Either costs one life and the same level
// comes back.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "scenario/support/PlayKit.h"

namespace play {
namespace {

// Level 1 on its solved board: the fixed flat plank in the middle cell, nothing above it but
// a plain tile, and the board's frame at about x = +-2.67.

TEST(DonutAtRest, OnAFlatPlankEndsTheTryAsSleepOnceAndTheLevelIsPlayedAgain) {
    PlayGame game({.completeScene = kFirstLevel});
    ASSERT_TRUE(game.WaitForPuzzle());
    const platform::Vec3 plank = game.Tile(1, 1).WorldPosition();
    ASSERT_EQ(TemplateOf(game.Tile(1, 1)), "SlopeMidFlat_0_2_1_1");
    // A little right of the middle, a hand's breadth above the plank: it drops, bounces a
    // little and settles.
    game.HangDonutAt(plank + platform::Vec3{0.25f, 0.4f, 0});
    platform::ObjectRef donut = &game.Donut();

    PlayGame::Roll();
    bool bumped = false;
    const int frames = game.StepUntil([&] {
        bumped = bumped || (donut && donut->audio && donut->audio->IsPlaying());
        return PlayGame::Status() != GSE::GAME_START;
    }, 600);
    ASSERT_GE(frames, 0) << "the donut never came to rest";
    EXPECT_TRUE(bumped) << "landing on the plank makes its bump sound";
    EXPECT_GT(frames, 30) << "the physics waits half a second of stillness before sleeping";
    EXPECT_EQ(game.log().Count("sleep"), 1);
    EXPECT_EQ(game.CountStatus("DONUTS_SLEEP"), 1);
    ASSERT_TRUE(donut);
    EXPECT_NEAR(donut->WorldPosition().x, plank.x + 0.25f, 0.15f) << "it rested on the plank, where it fell";
    EXPECT_GT(donut->WorldPosition().y, plank.y);

    // The pieces fall away, the donut with them; it has rested, so it never reports a fall.
    ASSERT_TRUE(game.WaitForPuzzle(900)) << "the same level is built again";
    EXPECT_EQ(game.log().Count("sleep"), 1);
    EXPECT_EQ(game.CountStatus("DONUTS_SLEEP"), 1);
    EXPECT_EQ(game.CountStatus("DONUTS_FALL"), 0);
    EXPECT_EQ(game.log().Count("Fail"), 1);
    EXPECT_EQ(StatusControlScript::sCurrentSceneNumber, 0);
    EXPECT_EQ(StatusControlScript::GetRemainLife(), 5);
    EXPECT_EQ(game.StoredInt("RemainLife"), 5);
    EXPECT_EQ(game.StoredInt("CompleteScene"), kFirstLevel);
}

// The donut hangs outside the frame and drops past the board. Once it is well on its way
// down, the test moves it to a chosen height just before a frame; the frame's own test then
// sees exactly that height.
struct FallCase {
    std::string name;
    float height;
    bool endsThisFrame;
};
void PrintTo(const FallCase& c, std::ostream* os) { *os << c.name; }

class DonutOffTheSide : public ::testing::TestWithParam<FallCase> {};

TEST_P(DonutOffTheSide, EndsTheTryOnlyBelowTwentyUnitsDown) {
    const FallCase& c = GetParam();
    PlayGame game({.completeScene = kFirstLevel});
    ASSERT_TRUE(game.WaitForPuzzle());
    game.HangDonutAt({3.4f, 1.0f, 0});
    platform::GameObject& donut = game.Donut();
    PlayGame::Roll();
    ASSERT_GE(game.StepUntil([&] { return donut.WorldPosition().y < -15.0f; }, 300), 0);
    ASSERT_EQ(PlayGame::Status(), GSE::GAME_START);

    donut.SetWorldPosition({donut.WorldPosition().x, c.height, 0});
    game.Step();
    if (c.endsThisFrame) {
        EXPECT_EQ(game.CountStatus("DONUTS_FALL"), 1);
        EXPECT_NE(PlayGame::Status(), GSE::GAME_START);
    } else {
        EXPECT_EQ(PlayGame::Status(), GSE::GAME_START);
        EXPECT_LT(donut.WorldPosition().y, -20.0f) << "it went on falling in the same frame";
        game.Step();
        EXPECT_EQ(game.CountStatus("DONUTS_FALL"), 1) << "one frame later it is below";
    }
    EXPECT_EQ(StatusControlScript::GetRemainLife(), 5);
    EXPECT_EQ(game.log().Count("sleep"), 0);
}

INSTANTIATE_TEST_SUITE_P(Heights, DonutOffTheSide,
                         ::testing::Values(FallCase{"ExactlyTwenty", -20.0f, false},
                                           FallCase{"JustAbove", -19.99f, false},
                                           FallCase{"JustBelow", -20.01f, true}),
                         [](const auto& info) { return info.param.name; });

TEST(DonutFallingOffTheSide, FallingFreelyEndsInTheFirstFrameThatFindsItBelowTwentyAndIsRemovedBelowTwentyFive) {
    PlayGame game({.completeScene = kFirstLevel});
    ASSERT_TRUE(game.WaitForPuzzle());
    game.HangDonutAt({-3.4f, 1.0f, 0});
    platform::ObjectRef donut = &game.Donut();
    PlayGame::Roll();

    // The height each frame's test reads is where the previous frame's physics left the donut.
    float seen = donut->WorldPosition().y;
    while (PlayGame::Status() == GSE::GAME_START && seen > -40.0f) {
        game.Step();
        if (PlayGame::Status() == GSE::GAME_START) {
            ASSERT_GE(seen, -20.0f) << "below twenty units and still in play";
            seen = donut->WorldPosition().y;
        }
    }
    EXPECT_LT(seen, -20.0f);
    EXPECT_GT(seen, -21.0f) << "reported as soon as it was below";
    EXPECT_EQ(game.CountStatus("DONUTS_FALL"), 1);

    ASSERT_GE(game.StepUntil([&] { return !donut; }, 120), 0) << "the donut leaves the playfield";
    EXPECT_EQ(game.CountStatus("DONUTS_FALL"), 1);
    ASSERT_TRUE(game.WaitForPuzzle(900));
    EXPECT_EQ(StatusControlScript::sCurrentSceneNumber, 0);
    EXPECT_EQ(game.StoredInt("RemainLife"), 5);
}

}  // namespace
}  // namespace play
