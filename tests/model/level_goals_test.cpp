// A level's goal and three-star mark, made from the level value alone.
#include <gtest/gtest.h>

#include "model/levels/Level.h"
#include "model/levels/LevelBoards.h"
#include "model/levels/LevelGoals.h"
#include "model/support/WrittenBoard.h"

namespace {

// Solved: the run on the top line; the scramble slides two tiles out of place.
model::Level SmallLevel(int index) {
    model::Level level;
    level.index = index;
    level.number = index;
    level.inTable = true;
    level.table.board = WrittenBoard({{"NO", "MF", "SP"}, {"ML", "NO", "MR"}});
    level.table.moves = 3;
    level.table.taps = {{0, 0}, {1, 0}};
    level.winKnown = true;
    level.winningTaps = {{0, 0}, {0, 2}};
    return level;
}

TEST(LevelGoals, TheMarkIsTheStoredFigureElseTheSearchedOne) {
    model::Level level = SmallLevel(900);
    EXPECT_EQ(tapboard::FewestSlides(level), 2);
    level.fewestSlides = 1;  // stored with the taps: taken as it stands
    EXPECT_EQ(tapboard::FewestSlides(level), 1);
}

TEST(LevelGoals, ALevelWithoutAKnownWinOrOutsideTheTableHasNoGoal) {
    model::Level unknown = SmallLevel(901);
    unknown.winKnown = false;
    EXPECT_EQ(tapboard::LevelGoal(unknown), nullptr);
    EXPECT_EQ(tapboard::FewestSlides(unknown), -1);
    model::Level outside = SmallLevel(902);
    outside.inTable = false;
    EXPECT_EQ(tapboard::LevelGoal(outside), nullptr);
}

// The checker and the level packs put other levels at an index a game used before: the goal
// kept for the index must not steer toward the old level's layout.
TEST(LevelGoals, AnotherLevelAtTheSameIndexGetsAGoalOfItsOwn) {
    model::Level first = SmallLevel(903);
    tapboard::HintGoal* before = tapboard::LevelGoal(first);
    ASSERT_NE(before, nullptr);
    tapboard::TapBoard wanted;
    ASSERT_TRUE(tapboard::ReplayPlayerTaps(first, first.winningTaps, &wanted));
    EXPECT_EQ(before->Board().Looks(), wanted.Looks());

    model::Level other = first;
    other.winningTaps = {{0, 0}};
    tapboard::TapBoard otherWanted;
    ASSERT_TRUE(tapboard::ReplayPlayerTaps(other, other.winningTaps, &otherWanted));
    ASSERT_NE(otherWanted.Looks(), wanted.Looks());
    tapboard::HintGoal* after = tapboard::LevelGoal(other);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Board().Looks(), otherWanted.Looks());
    EXPECT_EQ(tapboard::FewestSlides(other), 1);
}

}  // namespace
