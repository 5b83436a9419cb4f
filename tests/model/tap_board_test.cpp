// The board model on boards written out by hand: slides, turns, mirrors, a replay, a hint.
#include <gtest/gtest.h>

#include <string>

#include "model/board/HintSearch.h"
#include "model/board/TapBoard.h"
#include "model/support/WrittenBoard.h"

namespace {

using tapboard::Hint;
using tapboard::HintGoal;
using tapboard::TapBoard;

TEST(TapBoardModel, ATapInLineWithTheEmptyCellSlidesTheWholeRun) {
    TapBoard b = TapBoard::Solved(WrittenBoard({{"NO", "MF", "SP"}, {"NO", "NO", "NO"}}));
    int moves = 3;
    EXPECT_TRUE(b.PlayerTap(0, 0, moves));
    // The run of two tiles costs one move, not two: NO goes from column 0 to 1, MF from 1 to 2,
    // and the empty cell ends up where the tap was.
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(b.Empty(), (tapboard::Tap{0, 0}));
    EXPECT_EQ(b.At(0, 2).kind, model::SLOPE_MID_FLAT);
    EXPECT_EQ(b.At(0, 1).kind, model::NONE);
}

TEST(TapBoardModel, AFixedTileOrNoMovesLeftRefusesTheSlide) {
    TapBoard b = TapBoard::Solved(WrittenBoard({{"NO", "[MF]", "SP"}}));
    int moves = 3;
    // The tapped tile is free, but the run to the empty cell would have to push the fixed tile at
    // column 1, so nothing moves and no move is spent.
    EXPECT_FALSE(b.PlayerTap(0, 0, moves));
    EXPECT_EQ(moves, 3);
    EXPECT_FALSE(b.CanSlide(0, 1, 3));
    // The last argument is the moves left: with 0 even a free tile beside the empty cell can't
    // slide.
    EXPECT_FALSE(TapBoard::Solved(WrittenBoard({{"NO", "SP"}})).CanSlide(0, 0, 0));
}

TEST(TapBoardModel, TurningAndMirroringTilesChangeTheirLookWhenTapped) {
    TapBoard b = TapBoard::Solved(WrittenBoard({{"[RMF]", "[FMR]", "SP"}}));
    const std::string before = b.Looks();
    int moves = 1;
    b.PlayerTap(0, 0, moves);
    EXPECT_EQ(b.At(0, 0).quarterTurns, 1);
    // One quarter turn shows as 270 degrees, not 90, so the count and the angle run in opposite
    // directions.
    EXPECT_EQ(b.At(0, 0).ScreenAngle(), 270);
    b.PlayerTap(0, 1, moves);
    EXPECT_TRUE(b.At(0, 1).mirrored);
    EXPECT_NE(b.Looks(), before);
    // A turn and a mirror are free: the single move is still there after both taps.
    EXPECT_EQ(moves, 1);
}

TEST(TapBoardModel, ReplayingTheScrambleBackwardsGivesTheSolvedLook) {
    const TapBoard solved = TapBoard::Solved(WrittenBoard({{"NO", "MF", "SP"}, {"ML", "NO", "MR"}}));
    TapBoard start = solved;
    // The empty cell goes from (0, 2) to (0, 0), then down to (1, 0). The way back taps the cells
    // it came from, last first: (0, 0), then (0, 2).
    start.Scramble({{0, 0}, {1, 0}}, 2);
    EXPECT_NE(start.Looks(), solved.Looks());
    TapBoard end;
    int slides = 0;
    ASSERT_TRUE(tapboard::ReplayTaps(start, 2, {{0, 0}, {0, 2}}, &end, &slides));
    EXPECT_EQ(slides, 2);
    EXPECT_EQ(end.Looks(), solved.Looks());
    EXPECT_FALSE(tapboard::ReplayTaps(start, 2, {{5, 0}}));
}

TEST(TapBoardModel, TheHintPointsAtTheNextSlideTowardTheGoal) {
    const TapBoard solved = TapBoard::Solved(WrittenBoard({{"NO", "MF", "SP"}, {"ML", "NO", "MR"}}));
    TapBoard start = solved;
    start.Scramble({{0, 0}, {1, 0}}, 2);
    HintGoal goal(solved, 2);
    goal.CompleteTable();
    const Hint h = goal.Next(start, 2);
    ASSERT_EQ(h.kind, Hint::Kind::Tap);
    EXPECT_EQ(h.cell, (tapboard::Tap{0, 0}));
    EXPECT_EQ(h.slides, 2);
    // On the solved look there is nothing left to slide, so the hint is to roll; below, one move
    // can't cover the two slides needed, so there is no win.
    EXPECT_EQ(goal.Next(solved, 2).kind, Hint::Kind::Roll);
    EXPECT_EQ(goal.Next(start, 1).kind, Hint::Kind::NoWin);
}

TEST(TapBoardModel, TheFewestSlidesToTheGoalAreCountedWithinTheBudget) {
    const TapBoard solved = TapBoard::Solved(WrittenBoard({{"NO", "MF", "SP"}, {"ML", "NO", "MR"}}));
    TapBoard start = solved;
    start.Scramble({{0, 0}, {1, 0}}, 2);
    HintGoal goal(solved, 3);
    EXPECT_EQ(tapboard::FewestSlidesFrom(goal, start, 3), 2);
    // -1 means not reachable within the budget, as two slides are needed and one is allowed; 0 is
    // kept for a board already at the goal.
    EXPECT_EQ(tapboard::FewestSlidesFrom(goal, start, 1), -1);
    EXPECT_EQ(tapboard::FewestSlidesFrom(goal, solved, 3), 0);
}

}  // namespace
