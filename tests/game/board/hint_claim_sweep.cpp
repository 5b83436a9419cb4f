// What the hint claims, held against the board model with every known win of each level
// (the game's hint): from any board the player can reach within the budget, following the
// hints makes a winning layout within the moves left, at the fewest slides any known win
// takes from there (brute force over the layouts reachable from the board says which), no
// hinted tap leaves the board as it was, and "no win" comes exactly when no known win is
// within reach. On every reachable board of the levels that have few enough, on random
// reachable boards of the rest and of the packs. That the known wins win in the real game,
// and the other layouts lose, is the solver's proof; tests/app/hint_claim_sweep.cpp plays
// samples of both.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/support/StoredLevels.h"
#include "game/levels/LevelLookup.h"
#include "game/levels/SceneMakeScript.h"
#include "model/board/HintSearch.h"
#include "model/board/LayoutSpace.h"
#include "model/levels/LevelBoards.h"
#include "model/levels/LevelGoals.h"
#include "model/levels/LevelPack.h"
#include "model/levels/Solutions.h"

namespace {

using tapboard::Hint;
using tapboard::HintGoal;
using tapboard::TapBoard;

// Boards a level may have for all of them to be checked; the rest get random ones.
constexpr std::size_t kEveryBoardUpTo = 2500;
constexpr int kRandomBoards = 25;

struct Reached {
    TapBoard board;
    int movesLeft = 0;
};

// Every board the player can reach, with the moves it leaves (the same board with other moves
// left is another case); empty when there are more than `limit`.
std::vector<Reached> EveryBoard(const TapBoard& start, int budget, std::size_t limit) {
    std::vector<Reached> out{{start, budget}};
    std::set<std::pair<std::string, int>> seen{{start.Looks(), budget}};
    for (std::size_t at = 0; at < out.size(); ++at) {
        for (int l = 0; l < start.Lines(); ++l)
            for (int c = 0; c < start.Columns(); ++c) {
                Reached next = out[at];
                next.board.PlayerTap(l, c, next.movesLeft);
                if (!seen.insert({next.board.Looks(), next.movesLeft}).second) continue;
                if (out.size() >= limit) return {};
                out.push_back(std::move(next));
            }
    }
    return out;
}

// Layouts tried by brute force from one board: enough for the small levels' every board.
constexpr std::size_t kBruteForceLayouts = 20000;

// The nearest known win from `from` within `moves`, by brute force over the layouts reachable
// from it, cheapest first: its slides, or -1 when none was met; `complete` when every layout
// was tried, else `beyond` is the fewest slides a layout not tried takes.
struct Truth {
    int slides = -1;
    bool complete = true;
    int beyond = 0;
};
Truth NearestWin(const HintGoal& goal, const TapBoard& from, int moves) {
    Truth t;
    const tapboard::SearchBound bound =
        tapboard::ForEachLayout(from, moves, kBruteForceLayouts, [&](const tapboard::ReachedLayout& l) {
            TapBoard b;
            tapboard::ReplayTaps(from, moves, l.taps, &b);
            if (!goal.IsWin(b)) return true;
            t.slides = l.cost.slides;
            return false;
        });
    t.complete = t.slides >= 0 || bound.complete;
    t.beyond = bound.next.slides;
    return t;
}

class HintClaim : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        solutions = stored_levels::BuildTableAndReadSolutions();
    }
    static void TearDownTestSuite() {
        stored_levels::ForgetTable();
    }

    static model::Level Level(int index) {
        model::Level level = LevelLookup::TableEntry(index);
        const tapboard::Solution& s = solutions.at(index);
        level.winKnown = true;
        level.winningTaps = s.taps;
        level.fewestSlides = s.fewestSlides;
        level.known = s.known;
        return level;
    }

    // Checks the claim on one board, failing the test where it does not hold.
    static void CheckBoard(const HintGoal& goal, const Reached& r) {
        const Truth truth = NearestWin(goal, r.board, r.movesLeft);
        const Hint first = goal.Next(r.board, r.movesLeft);
        if (truth.slides < 0 && truth.complete) {
            EXPECT_EQ(first.kind, Hint::Kind::NoWin) << "a hint where no known win is within reach";
            return;
        }
        if (truth.slides >= 0) {
            ASSERT_NE(first.kind, Hint::Kind::NoWin) << "\"no win\" with a win " << truth.slides << " slides away";
            EXPECT_EQ(first.slides, truth.slides);
        } else if (first.kind == Hint::Kind::NoWin) {
            return;  // too many layouts to say by brute force; none near
        } else {
            EXPECT_GE(first.slides, truth.beyond) << "a win the brute force passed over";
        }
        TapBoard board = r.board;
        int moves = r.movesLeft, used = 0;
        for (int guard = 0; guard < 80; ++guard) {
            const Hint h = goal.Next(board, moves);
            ASSERT_NE(h.kind, Hint::Kind::NoWin) << "the hints lost their way after " << guard << " taps";
            if (h.kind == Hint::Kind::Roll) {
                EXPECT_TRUE(goal.IsWin(board));
                EXPECT_EQ(used, first.slides);
                return;
            }
            const std::string before = board.Looks();
            if (board.PlayerTap(h.cell.first, h.cell.second, moves)) ++used;
            ASSERT_NE(board.Looks(), before) << "a hinted tap on (" << h.cell.first << "," << h.cell.second
                                             << ") changed nothing";
        }
        FAIL() << "the hints never said roll";
    }

    static inline tapboard::Solutions solutions;
};

TEST_F(HintClaim, HoldsOnEveryReachableBoardOfTheSmallLevelsAndOnRandomBoardsOfTheRest) {
    std::mt19937 random(25);
    int everyBoard = 0;
    for (int index = 0; index < static_cast<int>(SceneMakeScript::sSceneArray.size()); ++index) {
        SCOPED_TRACE("level " + std::to_string(index + 1));
        const model::Level level = Level(index);
        ASSERT_TRUE(level.known.searched) << "the stored solutions list no wins";
        HintGoal* goal = tapboard::LevelGoal(level);
        ASSERT_NE(goal, nullptr);
        goal->CompleteTable();
        const TapBoard start = tapboard::ScrambledBoard(level);
        std::vector<Reached> boards = EveryBoard(start, level.table.moves, kEveryBoardUpTo);
        if (!boards.empty()) {
            ++everyBoard;
        } else {
            for (int n = 0; n < kRandomBoards; ++n) {
                Reached r{start, level.table.moves};
                const int taps = static_cast<int>(random() % 12);
                for (int t = 0; t < taps; ++t)
                    r.board.PlayerTap(static_cast<int>(random() % start.Lines()),
                                      static_cast<int>(random() % start.Columns()), r.movesLeft);
                boards.push_back(r);
            }
        }
        for (const Reached& r : boards) {
            CheckBoard(*goal, r);
            if (HasFatalFailure() || HasNonfatalFailure()) return;
        }
        // From the scrambled start the nearest known win is the three-star mark.
        EXPECT_EQ(goal->Next(start, level.table.moves).slides, level.fewestSlides);
    }
    EXPECT_GE(everyBoard, 20) << "levels checked on every board";
}

// Every shipped pack keeps at least 100 levels after the levels that won with fewer slides
// than they said were dropped; each lists its wins, searched at least below the slides it
// says, the fewest of which is those slides; and the hint's claim holds on random boards of
// every fifth level.
TEST_F(HintClaim, HoldsOnThePackLevelsWhichSayTheirTrueFewestSlides) {
    std::mt19937 random(6);
    int index = 1000;
    for (const std::string& path : levelpack::ShippedPackPaths(DONUT_SOURCE_ASSETS)) {
        SCOPED_TRACE(path);
        const levelpack::LevelPack pack = levelpack::ReadPack(path);
        EXPECT_GE(pack.levels.size(), 100u);
        for (std::size_t n = 0; n < pack.levels.size(); ++n) {
            SCOPED_TRACE("level " + std::to_string(n + 1));
            const levelpack::PackLevel& p = pack.levels[n];
            model::Level level;
            level.index = index++;
            level.inTable = true;
            level.table = levelpack::ToTableLevel(p);
            level.winKnown = true;
            level.winningTaps = p.solution;
            level.known = p.known;
            ASSERT_TRUE(p.known.searched);
            // Searched completely, or at least every layout with fewer slides than it says.
            EXPECT_TRUE(p.known.bound.complete || p.known.bound.next.slides > p.slides);
            EXPECT_EQ(p.known.FewestSlides(), p.slides);
            if (n % 5 != 0) continue;
            HintGoal* goal = tapboard::LevelGoal(level);
            ASSERT_NE(goal, nullptr);
            goal->CompleteTable();
            const TapBoard start = tapboard::ScrambledBoard(level);
            EXPECT_EQ(goal->Next(start, level.table.moves).slides, p.slides);
            for (int b = 0; b < 4; ++b) {
                Reached r{start, level.table.moves};
                const int taps = static_cast<int>(random() % 8);
                for (int t = 0; t < taps; ++t)
                    r.board.PlayerTap(static_cast<int>(random() % start.Lines()),
                                      static_cast<int>(random() % start.Columns()), r.movesLeft);
                CheckBoard(*goal, r);
                if (HasFatalFailure() || HasNonfatalFailure()) return;
            }
        }
    }
}

}  // namespace
