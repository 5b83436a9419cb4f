// The board model behind the level checker: the scramble it replays, the player's taps it
// models (a tapped turning tile turns also when it slides) and the fewest-slide plans it finds.
#include <gtest/gtest.h>

#include "app/checker/RealTry.h"
#include "app/checker/TapPlans.h"
#include "game/board/LevelBoards.h"
#include "game/levels/SceneMakeScript.h"

namespace {

using tapboard::Tap;
using tapboard::TapBoard;

class TapBoardTest : public ::testing::Test {
protected:
    // The level table is built by the game itself.
    static void SetUpTestSuite() {
        checker::TryOptions o;
        o.roll = false;
        checker::PlayTry(o);
    }
};

TEST_F(TapBoardTest, LevelOneIsUndoneByItsOneSlide) {
    std::optional<checker::TapPlan> plan = checker::PlanTaps(0, tapboard::WantedLayout(0, {}));
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(plan->slides, 1);
    EXPECT_EQ(plan->taps, (std::vector<Tap>{{2, 0}}));
}

// For every level the solved board is within the move budget of the scrambled start, and the
// planned taps, replayed as a player's, make exactly the solved board's looks.
TEST_F(TapBoardTest, EverySolvedBoardIsReachedWithinTheBudget) {
    const int levels = static_cast<int>(SceneMakeScript::sSceneArray.size());
    ASSERT_EQ(levels, 29);
    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        const TapBoard wanted = tapboard::WantedLayout(level, {});
        std::optional<checker::TapPlan> plan = checker::PlanTaps(level, wanted);
        ASSERT_TRUE(plan.has_value());
        EXPECT_LE(plan->slides, SceneMakeScript::sMoveCounter[level]);
        TapBoard end;
        int slides = -1;
        ASSERT_TRUE(tapboard::ReplayPlayerTaps(level, plan->taps, &end, &slides));
        EXPECT_EQ(slides, plan->slides);
        EXPECT_EQ(end.Looks(), wanted.Looks());
        // Tiles of the same look are interchangeable: level 26's 23 scramble slides move
        // identical black holes and plain tiles, and fewer slides undo them.
        if (level == 25) {
            EXPECT_LT(plan->slides, 23);
        }
    }
}

TEST_F(TapBoardTest, TurningTilesTurnAsTheGameTurnsThem) {
    // Level 17's last scramble tap hits a loose turning tile out of line with the empty cell.
    TapBoard scrambled = tapboard::ScrambledLevel(16);
    EXPECT_EQ(scrambled.At(1, 0).quarterTurns, 1);
    // A player's tap on it with no move left turns it again and slides nothing.
    int moves = 0;
    EXPECT_FALSE(scrambled.PlayerTap(1, 0, moves));
    EXPECT_EQ(scrambled.At(1, 0).quarterTurns, 2);

    // Level 24's fixed turning tile never slides, however often it is tapped.
    TapBoard board = tapboard::SolvedLevel(23);
    moves = 7;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(board.PlayerTap(3, 4, moves));
    EXPECT_EQ(board.At(3, 4).quarterTurns, 3);
    EXPECT_EQ(moves, 7);

    // A tapped turning tile that slides turns too, where it lands.
    TapBoard b = tapboard::SolvedLevel(16);
    moves = 4;
    ASSERT_TRUE(b.PlayerTap(2, 2, moves));
    ASSERT_TRUE(b.PlayerTap(2, 0, moves));
    ASSERT_EQ(b.Empty(), (Tap{2, 0}));
    ASSERT_TRUE(b.PlayerTap(1, 0, moves));
    EXPECT_TRUE(b.At(2, 0).turns);
    EXPECT_EQ(b.At(2, 0).quarterTurns, 1);
    EXPECT_EQ(moves, 1);
}

}  // namespace
