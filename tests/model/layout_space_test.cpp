// The layouts a player can make within a budget, and the hint among several winning layouts,
// on boards written out by hand.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/board/HintSearch.h"
#include "model/board/LayoutSpace.h"
#include "model/board/TapBoard.h"
#include "model/support/WrittenBoard.h"

namespace {

using tapboard::GoalLayout;
using tapboard::Hint;
using tapboard::HintGoal;
using tapboard::LayoutCost;
using tapboard::ReachedLayout;
using tapboard::SearchBound;
using tapboard::Tap;
using tapboard::TapBoard;

// One line: a plain tile, a fixed turning plank, the empty cell, a mid-flat plank.
TapBoard Line() { return TapBoard::Solved(WrittenBoard({{"NO", "[RMF]", "SP", "MF"}})); }

TEST(LayoutSpace, EveryArrangementAndTurnComesOnceCheapestFirstWithTapsThatMakeIt) {
    const TapBoard start = Line();
    SearchBound bound;
    const std::vector<ReachedLayout> all = tapboard::ReachableLayouts(start, 1, 1000, &bound);
    EXPECT_TRUE(bound.complete);
    // The plank's four turns, by the two places of the empty cell the one slide allows
    // (the fixed plank blocks the left).
    EXPECT_EQ(all.size(), 8u);
    std::set<std::string> looks;
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(looks.insert(all[i].looks).second) << "a layout twice";
        if (i > 0) {
            EXPECT_FALSE(all[i].cost < all[i - 1].cost) << "out of order";
        }
        TapBoard made;
        int slides = 0;
        ASSERT_TRUE(tapboard::ReplayTaps(start, 1, all[i].taps, &made, &slides));
        EXPECT_EQ(made.Looks(), all[i].looks);
        EXPECT_EQ(slides, all[i].cost.slides);
        EXPECT_EQ(static_cast<int>(all[i].taps.size()), all[i].cost.taps);
    }
    EXPECT_EQ(all.front().cost, (LayoutCost{0, 0}));
    EXPECT_EQ(all.back().cost, (LayoutCost{1, 4}));
}

TEST(LayoutSpace, ALimitStopsAtTheEndOfACostAndSaysWhereTheRestBegins) {
    SearchBound bound;
    // Costs (0,0) and (0,1) have one layout each: a limit of 2 stops there.
    const std::vector<ReachedLayout> some = tapboard::ReachableLayouts(Line(), 1, 2, &bound);
    EXPECT_EQ(some.size(), 2u);
    EXPECT_FALSE(bound.complete);
    EXPECT_EQ(bound.next, (LayoutCost{0, 2}));
}

TEST(LayoutSpace, OnceTheSlidesAreSpentATurningTileThatCouldSlideTurnsInPlace) {
    // The turning plank beside the empty cell can only slide while slides are left.
    const TapBoard start = TapBoard::Solved(WrittenBoard({{"RMF", "SP"}}));
    EXPECT_EQ(tapboard::ReachableLayouts(start, 0, 100).size(), 4u);
    // With one slide: slid (and turned once) or not; after the slide, turned in place too.
    EXPECT_EQ(tapboard::ReachableLayouts(start, 1, 100).size(), 5u);
}

// Two winning layouts of one board: the empty cell at either end of the top line.
class TwoWins : public ::testing::Test {
protected:
    TapBoard start = TapBoard::Solved(WrittenBoard({{"NO", "SP", "MF", "NO"}, {"[RMF]", "NO", "NO", "NO"}}));
    TapBoard Made(std::vector<Tap> taps) const {
        TapBoard b;
        tapboard::ReplayTaps(start, 9, taps, &b);
        return b;
    }
};

TEST_F(TwoWins, TheHintSteersTowardTheNearestWinThenTheRobustOneThenFewestTaps) {
    const TapBoard left = Made({{0, 0}});                    // one slide
    const TapBoard right = Made({{0, 3}});                   // one slide, the run of two
    const TapBoard far = Made({{0, 3}, {1, 3}, {1, 2}});     // three slides
    {
        HintGoal goal({{far, true}, {left, true}}, 4);
        const Hint h = goal.Next(start, 4);
        ASSERT_EQ(h.kind, Hint::Kind::Tap);
        EXPECT_EQ(h.cell, (Tap{0, 0}));
        EXPECT_EQ(h.slides, 1);
        EXPECT_EQ(goal.Next(start, 0).kind, Hint::Kind::NoWin);
    }
    {
        // Both one slide away: the one that held every perturbed try.
        HintGoal goal({{left, false}, {right, true}}, 4);
        EXPECT_EQ(goal.Next(start, 4).cell, (Tap{0, 3}));
        HintGoal other({{left, true}, {right, false}}, 4);
        EXPECT_EQ(other.Next(start, 4).cell, (Tap{0, 0}));
    }
    {
        // The same arrangement with the fixed plank turned once or three times: one tap wins.
        TapBoard once = left, thrice = left;
        int none = 0;
        once.PlayerTap(1, 0, none);
        for (int i = 0; i < 3; ++i) thrice.PlayerTap(1, 0, none);
        HintGoal goal({{thrice, true}, {once, true}}, 4);
        const Hint h = goal.Next(left, 4);
        EXPECT_EQ(h.taps, 1);
        EXPECT_EQ(h.cell, (Tap{1, 0}));
        EXPECT_TRUE(goal.IsWin(once));
        EXPECT_TRUE(goal.IsWin(thrice));
        EXPECT_FALSE(goal.IsWin(left));
    }
}

}  // namespace
