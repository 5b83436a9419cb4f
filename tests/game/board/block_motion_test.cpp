// Tile motion: frame-counted moves, the moving-tile count, the turning sound and the reveal
// once the puzzle is ready.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/support/board_fixture.h"

namespace board_test {
namespace {

using SCS = StatusControlScript;

// Places loose tiles in a bare scene, orders moves on them and steps frames by hand to pin down
// where a tile stands, how many tiles count as moving, which clip it carries and when its masks
// come off. MoveTo raises the shared sMovingBlockCount at once; Frames then carries the tile to
// its target, where the count is given back. Unit scale and game status are statics, so a test
// sets them before the moves and frames that depend on them. One test goes through a built board
// instead.
class BlockMotionTest : public BoardFixture {
protected:
    // The clip gets a known word before the behaviour is added, so a test can tell whether the
    // behaviour replaced it. The default spot lies off whole coordinates, which leaves rounding in
    // the steps and makes an exact landing worth checking.
    BlockScript& MakeTile(const std::string& name, platform::Vec3 at = {0.3f, -0.7f, 0}) {
        auto& tile = Scene().CreateObject(name);
        tile.SetWorldPosition(at);
        tile.AddAudio().clip = "slide";
        return tile.AddBehaviour<BlockScript>();
    }
};

struct MotionCase {
    const char* name;
    Direction direction;
    float unit;
    platform::Vec3 toward;  // one cell in this direction
};
void PrintTo(const MotionCase& c, std::ostream* os) { *os << c.name; }

class AnimatedMoveTest : public BlockMotionTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(AnimatedMoveTest, TwentyEqualStepsThenAnExactLanding) {
    const MotionCase& tc = GetParam();
    SCS::sUnitScale = tc.unit;
    BlockScript& block = MakeTile("BaseWoodTile_0_2(Clone)");
    const platform::Vec3 start = block.gameObject().WorldPosition();
    const platform::Vec3 target = start + tc.toward * tc.unit;

    block.MoveTo(tc.direction, true);
    EXPECT_EQ(SCS::sMovingBlockCount, 1);
    EXPECT_EQ(block.movingCounter, BlockScript::DEFAULT_COUNTER);
    EXPECT_EQ(block.targetPosition, target);

    // Stops at frame 19 because the landing is checked exactly below. Going down at unit 0.8 a
    // step is 0.8 / 20 = 0.04, so after frame 5 y is -0.7 - 0.2 = -0.9; the tolerance covers the
    // rounding of repeated additions.
    for (int frame = 1; frame < 20; ++frame) {
        Frames(1);
        const platform::Vec3 at = block.gameObject().WorldPosition();
        EXPECT_NEAR(at.x, start.x + tc.toward.x * tc.unit / 20.0f * frame, 1e-5f) << "frame " << frame;
        EXPECT_NEAR(at.y, start.y + tc.toward.y * tc.unit / 20.0f * frame, 1e-5f) << "frame " << frame;
        EXPECT_EQ(SCS::GetMovingBlockStatus(), SCS::MOVING) << "frame " << frame;
    }
    Frames(1);
    EXPECT_EQ(block.gameObject().WorldPosition(), target);  // exactly: no drift from 20 additions
    EXPECT_EQ(SCS::sMovingBlockCount, 0);
    // Idle frames show that a landed tile neither creeps on nor gives its count back twice, which
    // would drive the total below zero.
    Frames(3);
    EXPECT_EQ(block.gameObject().WorldPosition(), target);
    EXPECT_EQ(SCS::sMovingBlockCount, 0);
}

// The uneven units are 4 divided by the column count: 4 / 3 for three columns, 4 / 5 = 0.8 for
// five.
INSTANTIATE_TEST_SUITE_P(
    Motion, AnimatedMoveTest,
    ::testing::Values(MotionCase{"RightAtUnitOne", Direction::RIGHT, 1.0f, {1, 0, 0}},
                      MotionCase{"LeftAtUnitOne", Direction::LEFT, 1.0f, {-1, 0, 0}},
                      MotionCase{"UpOnAThreeColumnBoard", Direction::UP, 4.0f / 3.0f, {0, 1, 0}},
                      MotionCase{"DownOnAFiveColumnBoard", Direction::DOWN, 0.8f, {0, -1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlockMotionTest, AtUnitOneATileAdvancesAPieceOfOneTwentiethPerFrame) {
    BlockScript& block = MakeTile("BaseWoodTile_0_2(Clone)", {0, 0, 0});
    // Leaves sUnitScale alone and so depends on it being 1 here: 1 / 20 gives the step of 0.05.
    block.MoveTo(Direction::RIGHT, true);
    EXPECT_FLOAT_EQ(block.moveVector.x, 0.05f);
    Frames(1);
    EXPECT_FLOAT_EQ(block.gameObject().WorldPosition().x, 0.05f);
    Frames(19);
    EXPECT_EQ(block.gameObject().WorldPosition(), (platform::Vec3{1.0f, 0, 0}));
}

TEST_F(BlockMotionTest, AScrambleMoveLandsInTheNextFrame) {
    SCS::sUnitScale = 0.8f;
    BlockScript& block = MakeTile("BaseWoodTile_0_2(Clone)");
    const platform::Vec3 start = block.gameObject().WorldPosition();
    block.MoveTo(Direction::UP, false);
    // The count rises inside the call, so the board already reads as moving before the tile has
    // left its place.
    EXPECT_EQ(SCS::sMovingBlockCount, 1);
    EXPECT_EQ(block.gameObject().WorldPosition(), start);  // nothing moves inside the click
    Frames(1);
    EXPECT_EQ(block.gameObject().WorldPosition(), (start + platform::Vec3{0, 0.8f, 0}));
    EXPECT_EQ(SCS::sMovingBlockCount, 0);
}

TEST_F(BlockMotionTest, ASlideOfThreeCountsThreeUntilTheyAllLand) {
    Build({"NO NO NO SP"});
    SCS::SetGameStatus(SCS::MADE_PUZZLE);
    bms->CallOnClickBlock(home[0][0]);
    EXPECT_EQ(SCS::sMovingBlockCount, 3);
    // The three tiles start in one tap and run the same 20 frames, so the count falls from 3 to 0
    // in a single frame rather than tile by tile.
    Frames(19);
    EXPECT_EQ(SCS::sMovingBlockCount, 3);
    Frames(1);
    EXPECT_EQ(SCS::sMovingBlockCount, 0);
}

TEST_F(BlockMotionTest, AMoveOrderedDuringAMoveLandsTheFirstAndKeepsTheCountBalanced) {
    BlockScript& block = MakeTile("BaseWoodTile_0_2(Clone)", {0, 0, 0});
    block.MoveTo(Direction::RIGHT, true);
    Frames(5);
    // After 5 frames the tile is at x = 0.25. The second order must start from the first target
    // (1, 0); starting from 0.25 would end at (0.25, 1), between cells. The first move's count is
    // given back as the new one is taken, hence 1 and not 2.
    block.MoveTo(Direction::UP, true);
    EXPECT_EQ(SCS::sMovingBlockCount, 1);
    Frames(20);
    EXPECT_EQ(SCS::sMovingBlockCount, 0);
    EXPECT_EQ(block.gameObject().WorldPosition(), (platform::Vec3{1, 1, 0}));
}

// Turning and mirroring tiles sound the ratchet from their first frame; others keep their clip.
struct SoundCase {
    const char* name;
    const char* tileName;
    const char* clip;
};
void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

class TileSoundTest : public BlockMotionTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(TileSoundTest, ClipFromTheFirstActiveFrame) {
    SCS::sGameStatus = SCS::ON_MAKING_PUZZLE;
    BlockScript& block = MakeTile(GetParam().tileName);
    // One frame is enough, and the status is still ON_MAKING_PUZZLE, so the clip does not wait for
    // the finished puzzle.
    Frames(1);
    EXPECT_EQ(block.gameObject().audio->clip, GetParam().clip);
}

INSTANTIATE_TEST_SUITE_P(
    Motion, TileSoundTest,
    ::testing::Values(SoundCase{"Rotate", "RotateMidFlat_0_2_1_1_1(Clone)", "BGM/rotateSound"},
                      SoundCase{"Flip", "FlipTriangle_0_2_1_5_2(Clone)", "BGM/rotateSound"},
                      SoundCase{"Plain", "BaseWoodTile_0_2(Clone)", "slide"},
                      SoundCase{"LowerCaseIsNotATurningTile", "rotateish(Clone)", "slide"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlockMotionTest, RevealedInTheFirstFrameOfTheReadyPuzzle) {
    BlockScript& block = MakeTile("SlopeMidFlat_0_2_1_1(Clone)");
    platform::GameObject& tile = block.gameObject();
    tile.sprite.emplace();
    // The chain of tile, Board, Nail and Deep puts sprites at depths 0 to 3, so the test can see
    // where the reveal stops.
    auto& child = Scene().CreateObject("Board", &tile);
    auto& grandchild = Scene().CreateObject("Nail", &child);
    auto& deep = Scene().CreateObject("Deep", &grandchild);
    Scene().CreateObject("NoSprite", &tile);  // skipped, not an error
    for (platform::GameObject* o : {&tile, &child, &grandchild, &deep}) {
        if (!o->sprite) o->sprite.emplace();
        o->sprite->mask = platform::MaskInteraction::VisibleInsideMask;
    }

    SCS::sGameStatus = SCS::ON_MAKING_PUZZLE;
    Frames(3);
    EXPECT_FALSE(block.visible);
    EXPECT_EQ(tile.sprite->mask, platform::MaskInteraction::VisibleInsideMask);

    SCS::sGameStatus = SCS::MADE_PUZZLE;
    Frames(1);
    EXPECT_TRUE(block.visible);
    EXPECT_EQ(tile.sprite->mask, platform::MaskInteraction::None);
    EXPECT_EQ(child.sprite->mask, platform::MaskInteraction::None);
    EXPECT_EQ(grandchild.sprite->mask, platform::MaskInteraction::None);
    // Two levels down only.
    EXPECT_EQ(deep.sprite->mask, platform::MaskInteraction::VisibleInsideMask);

    // The reveal happens once: the tile does not touch its sprites again.
    tile.sprite->mask = platform::MaskInteraction::VisibleInsideMask;
    Frames(1);
    EXPECT_EQ(tile.sprite->mask, platform::MaskInteraction::VisibleInsideMask);
}

TEST_F(BlockMotionTest, ATileMadeInTheReadyPuzzleIsRevealedInItsFirstFrame) {
    // The status is ready before the tile exists, so the reveal has to follow from the current
    // status and not from seeing it change.
    SCS::sGameStatus = SCS::MADE_PUZZLE;
    BlockScript& block = MakeTile("BaseWoodTile_0_2(Clone)");
    block.gameObject().sprite.emplace();
    block.gameObject().sprite->mask = platform::MaskInteraction::VisibleInsideMask;
    Frames(1);
    EXPECT_EQ(block.gameObject().sprite->mask, platform::MaskInteraction::None);
}

}  // namespace
}  // namespace board_test
