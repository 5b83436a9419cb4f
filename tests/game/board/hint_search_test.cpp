// Hints on the board model, for every level: from the scrambled start the hints alone reach
// the stored winning layout within the budget; from boards a player can reach, a hint is
// given whenever a win is still within the moves left, and following it always gets there.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "game/board/LevelBoards.h"
#include "game/support/StoredLevels.h"
#include "game/levels/SceneMakeScript.h"
#include "model/board/HintSearch.h"
#include "model/levels/Solutions.h"

namespace {

using SMS = SceneMakeScript;
using tapboard::Hint;
using tapboard::HintGoal;
using tapboard::Tap;
using tapboard::TapBoard;

class HintSearchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        solutions = stored_levels::BuildTableAndReadSolutions();
        for (int level = 0; level < static_cast<int>(SMS::sSceneArray.size()); ++level) {
            TapBoard goal;
            tapboard::ReplayPlayerTaps(level, solutions.at(level).taps, &goal);
            goals.push_back(std::make_unique<HintGoal>(goal, SMS::sMoveCounter[level]));
            goals.back()->CompleteTable();
        }
    }
    static void TearDownTestSuite() {
        goals.clear();
        stored_levels::ForgetTable();
    }

    // Plays hints from `board` until they say roll; the slides they used, or -1 when they
    // stop short of the winning layout.
    static int FollowHints(int level, TapBoard board, int moves) {
        const HintGoal& goal = *goals[level];
        int used = 0;
        for (int guard = 0; guard < 200; ++guard) {
            const Hint h = goal.Next(board, moves);
            if (h.kind == Hint::Kind::Roll) return board.Looks() == goal.Board().Looks() ? used : -1;
            if (h.kind == Hint::Kind::NoWin) return -1;
            if (board.PlayerTap(h.cell.first, h.cell.second, moves)) ++used;
        }
        return -1;
    }

    static inline tapboard::Solutions solutions;
    static inline std::vector<std::unique_ptr<HintGoal>> goals;
};

TEST_F(HintSearchTest, FromEveryScrambledStartTheHintsAloneMakeTheWinningLayout) {
    for (int level = 0; level < static_cast<int>(goals.size()); ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        int storedSlides = 0;
        tapboard::ReplayPlayerTaps(level, solutions.at(level).taps, nullptr, &storedSlides);
        const int used = FollowHints(level, tapboard::ScrambledLevel(level), SMS::sMoveCounter[level]);
        EXPECT_GE(used, 0);
        EXPECT_LE(used, storedSlides) << "never more slides than the stored taps";
    }
}

TEST_F(HintSearchTest, SaysSoWhenTheMovesLeftCannotReachAWin) {
    // Level 2 gives three slides and needs two: sliding away and back leaves one.
    const int level = 1;
    TapBoard board = tapboard::ScrambledLevel(level);
    int moves = SMS::sMoveCounter[level];
    const Tap empty = board.Empty();
    const Hint first = goals[level]->Next(board, moves);
    ASSERT_EQ(first.kind, Hint::Kind::Tap);
    EXPECT_EQ(first.slides, 2);
    // The hinted slide and straight back again.
    board.PlayerTap(first.cell.first, first.cell.second, moves);
    board.PlayerTap(empty.first, empty.second, moves);
    ASSERT_EQ(moves, 1);
    EXPECT_EQ(goals[level]->Next(board, moves).kind, Hint::Kind::NoWin);
}

// Random boards a player can reach: k random taps from the scrambled start. While going back
// and then playing the stored taps fits the moves left, a win is within reach and the hints
// must find it; whatever they give must play out to the winning layout.
TEST_F(HintSearchTest, FromReachableBoardsAHintIsGivenWheneverAWinIsInReachAndItLeadsThere) {
    std::mt19937 random(7);
    for (int level = 0; level < static_cast<int>(goals.size()); ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        int storedSlides = 0;
        tapboard::ReplayPlayerTaps(level, solutions.at(level).taps, nullptr, &storedSlides);
        const int budget = SMS::sMoveCounter[level];
        for (int trial = 0; trial < 6; ++trial) {
            TapBoard board = tapboard::ScrambledLevel(level);
            int moves = budget;
            const int wanted = static_cast<int>(random() % (budget + 1));
            for (int guard = 0; guard < 40 && budget - moves < wanted; ++guard)
                board.PlayerTap(static_cast<int>(random() % board.Lines()), static_cast<int>(random() % board.Columns()), moves);
            const int slid = budget - moves;
            const Hint h = goals[level]->Next(board, moves);
            if (2 * slid + storedSlides <= budget) {
                EXPECT_NE(h.kind, Hint::Kind::NoWin) << slid << " slides in";
            }
            if (h.kind != Hint::Kind::NoWin) {
                EXPECT_EQ(FollowHints(level, board, moves), h.slides);
            }
        }
    }
}

}  // namespace
