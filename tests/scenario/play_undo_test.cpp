// Undo in the real game: every tap the player made is taken back in turn, with the tiles
// sliding back the way they came, turns and mirrors undone, and the move given back, so
// undoing never buys more slides than the level allows. Level 14's scrambled start has a
// fixed turning tile, a tile that slides alone and a run of two.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/levels/SceneMakeScript.h"
#include "game/ui/SideButton.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "scenario/support/PlayKit.h"

namespace play {
namespace {

constexpr int kBeforeLevel14 = 12;

// The "undo:(line,column)" lines logged so far: one a tap taken back.
int UndoLines(const PlayGame& game) {
    const auto& lines = game.log().Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("undo:", 0) == 0; }));
}

struct CellLook {
    platform::GameObject* tile = nullptr;
    platform::Vec3 position;
    std::vector<float> boardTurns;   // the "Board" children's rotations
    std::vector<float> boardMirror;  // and their horizontal scales
};
using BoardLook = std::vector<CellLook>;

BoardLook Look(PlayGame& game) {
    BoardLook look;
    BlockMovingScript& board = game.Board();
    for (int l = 0; l < board.mSdLine; ++l)
        for (int c = 0; c < board.mSdColumn; ++c) {
            CellLook cell;
            cell.tile = &game.Tile(l, c);
            cell.position = cell.tile->WorldPosition();
            for (platform::GameObject* child : cell.tile->Children())
                if (child->Name().find("Board") != std::string::npos) {
                    cell.boardTurns.push_back(child->LocalRotation());
                    cell.boardMirror.push_back(child->LocalScale().x);
                }
            look.push_back(cell);
        }
    return look;
}

void ExpectSame(const BoardLook& want, const BoardLook& got, const char* when) {
    ASSERT_EQ(want.size(), got.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(want[i].tile, got[i].tile) << when << ": cell " << i;
        EXPECT_NEAR(want[i].position.x, got[i].position.x, 1e-5) << when << ": cell " << i;
        EXPECT_NEAR(want[i].position.y, got[i].position.y, 1e-5) << when << ": cell " << i;
        EXPECT_EQ(want[i].boardTurns, got[i].boardTurns) << when << ": cell " << i;
        EXPECT_EQ(want[i].boardMirror, got[i].boardMirror) << when << ": cell " << i;
    }
}

class Undo : public ::testing::Test {
protected:
    Undo() : game({.completeScene = kBeforeLevel14, .scramble = true}) {}

    void TapCell(int line, int column) {
        game.Tap(game.Tile(line, column).WorldPosition().xy());
        game.Step(kSlideFrames);
    }
    void Key(const char* key) {
        game.runner().engine().GetInput().QueueKey(key);
        game.Step();
    }
    platform::GameObject& Button() { return *game.scene().Find("UndoButton"); }

    PlayGame game;
};

TEST_F(Undo, TakesBackEveryTapInTurnWithTheSameMotionAndGivesTheMovesBack) {
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Step();
    ASSERT_NE(game.scene().Find("UndoButton"), nullptr);
    EXPECT_TRUE(side_button::Shown(Button()));
    EXPECT_LT(Button().sprite->tint.a, 255) << "nothing to take back yet";
    const int budget = StatusControlScript::sMoveCounter;

    const BoardLook start = Look(game);
    TapCell(0, 1);  // the fixed turning tile turns in place
    const BoardLook turned = Look(game);
    EXPECT_NE(turned[1].boardTurns, start[1].boardTurns);
    EXPECT_EQ(StatusControlScript::sMoveCounter, budget);
    TapCell(1, 0);  // slides up into the empty corner
    const BoardLook oneSlide = Look(game);
    TapCell(1, 2);  // a run of two slides left
    EXPECT_EQ(StatusControlScript::sMoveCounter, budget - 2);
    EXPECT_EQ(Button().sprite->tint.a, 255);

    platform::GameObject* far = &game.Tile(1, 1);
    const platform::Vec3 from = far->WorldPosition();
    Key("U");
    EXPECT_EQ(StatusControlScript::sMoveCounter, budget - 1) << "the move comes back at once";
    game.Step(kSlideFrames / 2 - 1);
    const float cell = StatusControlScript::sUnitScale;
    EXPECT_NEAR(far->WorldPosition().x, from.x + cell / 2, 1e-4) << "half way back after half the frames";
    game.Step(kSlideFrames / 2);
    ExpectSame(oneSlide, Look(game), "after the first undo");

    Key("Backspace");
    game.Step(kSlideFrames);
    ExpectSame(turned, Look(game), "after the second undo");
    EXPECT_EQ(StatusControlScript::sMoveCounter, budget);

    game.Tap(Button().WorldPosition().xy());
    game.Step(kSlideFrames);
    ExpectSame(start, Look(game), "back at the scrambled start");
    EXPECT_LT(Button().sprite->tint.a, 255);

    const int undone = UndoLines(game);
    ASSERT_GT(undone, 0);
    Key("U");
    EXPECT_EQ(UndoLines(game), undone) << "nothing before the scrambled start";
    ExpectSame(start, Look(game), "an undo too many");
}

TEST_F(Undo, NeverBuysMoreSlidesThanTheBudgetAndEndsWithTheRoll) {
    ASSERT_TRUE(game.WaitForPuzzle());
    const int budget = StatusControlScript::sMoveCounter;
    // Slide and take back many more times than the budget: the counter never goes below it.
    for (int i = 0; i < budget + 3; ++i) {
        TapCell(1, 0);
        EXPECT_EQ(StatusControlScript::sMoveCounter, budget - 1);
        Key("U");
        game.Step(kSlideFrames);
        EXPECT_EQ(StatusControlScript::sMoveCounter, budget);
    }
    // Spend the budget: the last slide refused stays refused after undoing nothing.
    for (int i = 0; i < budget; ++i) TapCell(game.Board().mSpaceLine == 0 ? 1 : 0, 0);
    EXPECT_EQ(StatusControlScript::sMoveCounter, 0);
    const BoardLook spent = Look(game);
    TapCell(game.Board().mSpaceLine == 0 ? 1 : 0, 0);
    ExpectSame(spent, Look(game), "a slide past the budget");

    PlayGame::Roll();
    game.Step();
    EXPECT_FALSE(side_button::Shown(Button())) << "no undo once the donut rolls";
    const int undone = UndoLines(game);
    ASSERT_GT(undone, 0);
    Key("U");
    EXPECT_EQ(UndoLines(game), undone);
    EXPECT_EQ(StatusControlScript::sMoveCounter, 0);
}

TEST(UndoOnTheFirstLevel, PutsTheTutorialFingerBackOnTheBoard) {
    PlayGame game({.scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Step(2);
    BlockMovingScript& board = game.Board();
    // The first level is won by the tile beside the empty cell; tap it, then take it back.
    const int line = board.mSpaceLine, column = board.mSpaceColumn == 0 ? 1 : board.mSpaceColumn - 1;
    game.Tap(game.Tile(line, column).WorldPosition().xy());
    game.Step(kSlideFrames);
    ASSERT_EQ(StatusControlScript::getTouchCount(), 1);
    game.Step();
    platform::GameObject* finger = game.scene().Find("Finger(Clone)");
    ASSERT_NE(finger, nullptr);
    EXPECT_NEAR(finger->WorldPosition().y, SceneMakeScript::sFingerVector2.y, 0.02f) << "on the roll button";

    game.runner().engine().GetInput().QueueKey("U");
    game.Step(kSlideFrames + 2);
    EXPECT_EQ(StatusControlScript::getTouchCount(), 0);
    ASSERT_EQ(game.Instances("Finger"), 1);
    finger = game.scene().Find("Finger(Clone)");
    EXPECT_NEAR(finger->WorldPosition().x, SceneMakeScript::sFingerVector1.x, 0.02f);
    EXPECT_NEAR(finger->WorldPosition().y, SceneMakeScript::sFingerVector1.y, 0.02f);
}

}  // namespace
}  // namespace play
