// A tap the board refuses is still answered, in the real game: the tapped tile wobbles and
// comes back exactly to its cell, a soft knock sounds, and with no moves left the counter
// board swells once. Nothing else changes: not the board, the counters or the status.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "game/board/BlockScript.h"
#include "game/ui/CounterBoardScript.h"
#include "scenario/support/PlayKit.h"

namespace play {
namespace {

using SCS = StatusControlScript;

// A board position; both numbers stay -1 when the search finds nothing, so a test checks for a
// negative line before it indexes the board.
struct Cell {
    int line = -1, column = -1;
};

// The first cell, line by line, that passes `wanted`.
Cell FindCell(BlockMovingScript& board, const std::function<bool(int, int, const platform::GameObject&)>& wanted) {
    for (int l = 0; l < board.mSdLine; ++l)
        for (int c = 0; c < board.mSdColumn; ++c) {
            // Cells without an entry or without a tile object are passed over before `wanted`
            // runs, which lets the predicates read the entry with no null check of their own.
            const auto& entry = board.allocateDatas[l][c];
            if (entry && entry->blockObject && wanted(l, c, *entry->blockObject.get())) return {l, c};
        }
    return {};
}

// Goes by the object's name. Turning tiles are kept out of the picks because a tap on one can turn
// it wherever the empty cell is.
bool Turns(const platform::GameObject& tile) {
    return tile.Name().find("Rotate") != std::string::npos || tile.Name().find("Flip") != std::string::npos;
}

// A plain sliding tile right beside the empty cell: a tap on it slides while moves are left.
bool SlidesNext(BlockMovingScript& b, int l, int c, const platform::GameObject& t) {
    // The two distances add up to 1 only for the four cells that share an edge with the space:
    // with the space at (2, 2), cell (1, 2) gives 1, the diagonal (1, 1) gives 2.
    return std::abs(l - b.mSpaceLine) + std::abs(c - b.mSpaceColumn) == 1 && !Turns(t) && !b.allocateDatas[l][c]->fixedObject;
}

struct RefusedCase {
    const char* name;
    int completeScene;  // the level played is this index + 1
    bool noMovesLeft;
    // Picks the tile to tap on the solved board.
    std::function<bool(BlockMovingScript&, int, int, const platform::GameObject&)> pick;
};

// Each pick leaves one reason to refuse. The out-of-line tile shares neither line nor column with
// the space, and is neither bolted nor a turning tile; the last case takes a tile that would
// slide, so only the missing moves can stop it.
const RefusedCase kCases[] = {
    {"BoltedTile", 16, false,
     [](BlockMovingScript& b, int l, int c, const platform::GameObject&) { return b.allocateDatas[l][c]->fixedObject; }},
    {"TileOutOfLine", -1, false,
     [](BlockMovingScript& b, int l, int c, const platform::GameObject& t) {
         return l != b.mSpaceLine && c != b.mSpaceColumn && !Turns(t) && !b.allocateDatas[l][c]->fixedObject;
     }},
    {"NoMovesLeft", -1, true, SlidesNext},
};

class RefusedTap : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTap, ShakesTheTileKnocksSoftlyAndChangesNothingElse) {
    const RefusedCase& refused = GetParam();
    PlayGame game({.completeScene = refused.completeScene});
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Step(2);
    // Set once the level is on the board and before `moves` is read, so the closing check expects
    // 0 here and not the level's own allowance.
    if (refused.noMovesLeft) SCS::sMoveCounter = 0;

    BlockMovingScript& board = game.Board();
    const Cell cell = FindCell(board, [&](int l, int c, const platform::GameObject& t) { return refused.pick(board, l, c, t); });
    ASSERT_GE(cell.line, 0) << "the level has such a tile";
    platform::GameObject& tile = game.Tile(cell.line, cell.column);
    // Everything that must stay unchanged is copied before the tap; the tile's own position moves
    // while it wobbles.
    const platform::Vec3 home = tile.WorldPosition();
    const int moves = SCS::sMoveCounter, touches = SCS::getTouchCount();
    const int spaceLine = board.mSpaceLine, spaceColumn = board.mSpaceColumn;
    platform::GameObject* sign = game.scene().Find("CounterBoard_0_6(Clone)");
    ASSERT_NE(sign, nullptr);
    const platform::Vec3 signScale = sign->LocalScale();

    game.Tap(home.xy());
    EXPECT_EQ(game.log().Count("tap refused"), 1);
    EXPECT_TRUE(tile.GetBehaviour<BlockScript>()->IsShaking());
    platform::GameObject* controller = game.scene().Find("GameController");
    ASSERT_TRUE(controller->audio);
    EXPECT_EQ(controller->audio->clip, "refuse");
    EXPECT_TRUE(controller->audio->IsPlaying());
    EXPECT_EQ(SCS::GetMovingBlockStatus(), SCS::MBE::STOP) << "a wobble holds up nothing";

    float widest = 0, tallest = 0, signWidest = 0;
    // Running for both lengths added together leaves the shake and the swell finished at the end,
    // even if one followed the other. The exact comparisons after the loop need that.
    for (int f = 0; f < BlockScript::SHAKE_FRAMES + CounterBoardScript::PULSE_FRAMES; ++f) {
        widest = std::max(widest, std::fabs(tile.WorldPosition().x - home.x));
        tallest = std::max(tallest, std::fabs(tile.WorldPosition().y - home.y));
        // Measured against the sign's own starting scale, so 1 means untouched and 1.15 means 15
        // percent wider.
        signWidest = std::max(signWidest, sign->LocalScale().x / signScale.x);
        game.Step();
    }
    EXPECT_GT(widest, 0.02f) << "the player sees it wobble";
    EXPECT_LT(widest, 0.1f) << "but it never leaves its cell";
    // Zero exactly: the wobble is sideways only.
    EXPECT_EQ(tallest, 0.0f);
    EXPECT_EQ(tile.WorldPosition().x, home.x) << "back exactly in its cell";
    EXPECT_EQ(tile.WorldPosition().y, home.y);
    if (refused.noMovesLeft)
        EXPECT_GT(signWidest, 1.15f) << "the counter board swells";
    else
        EXPECT_EQ(signWidest, 1.0f);
    EXPECT_EQ(sign->LocalScale().x, signScale.x);

    EXPECT_EQ(SCS::sMoveCounter, moves);
    EXPECT_EQ(SCS::getTouchCount(), touches);
    EXPECT_EQ(board.mSpaceLine, spaceLine);
    EXPECT_EQ(board.mSpaceColumn, spaceColumn);
    // The same object must still stand in the cell; its position alone would not show that the
    // board's own table is unchanged.
    EXPECT_EQ(&game.Tile(cell.line, cell.column), &tile);
    EXPECT_EQ(PlayGame::Status(), GSE::MADE_PUZZLE);
}

INSTANTIATE_TEST_SUITE_P(Taps, RefusedTap, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the NoMovesLeft case: the same kind of tile, with the moves left alone. The
// touch count of 1 shows that the tap was taken, not merely left unanswered.
TEST(AllowedTap, ASlideIsNotAnsweredAsARefusal) {
    PlayGame game;
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Step(2);
    BlockMovingScript& board = game.Board();
    const Cell cell = FindCell(board, [&](int l, int c, const platform::GameObject& t) { return SlidesNext(board, l, c, t); });
    ASSERT_GE(cell.line, 0);
    game.Tap(game.Tile(cell.line, cell.column).WorldPosition().xy());
    EXPECT_EQ(game.log().Count("tap refused"), 0);
    EXPECT_EQ(SCS::getTouchCount(), 1);
}

}  // namespace
}  // namespace play
