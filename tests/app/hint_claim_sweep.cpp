// The hint's claim in the real game: from random boards a player can reach, the taps that got
// there and then the hinted taps, played through the real input path, end in the basket; and
// where the hint says no win is within the moves left, every layout those moves can still
// make loses in the real game (on the levels whose layouts were searched completely).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/checker/LevelCheck.h"
#include "app/checker/RealTry.h"
#include "game/levels/ExtraLevels.h"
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
using tapboard::Tap;
using tapboard::TapBoard;

// A "no win" board whose remaining layouts are more than this is not played out.
constexpr std::size_t kLayoutsPlayedOut = 1500;

struct Tally {
    int followed = 0;   // boards whose hints were played to a win
    int noWin = 0;      // "no win" boards played out
    long losing = 0;    // layouts played out from them, every one lost
};

// Random taps from the scrambled start (only those that change the board), then the hints;
// plays them in the real game at table index `index`.
void CheckRandomBoards(int index, const model::Level& level, int boards, std::mt19937& random, Tally& tally) {
    tapboard::HintGoal* goal = tapboard::LevelGoal(level);
    ASSERT_NE(goal, nullptr);
    goal->CompleteTable();
    const TapBoard start = tapboard::ScrambledBoard(level);
    for (int b = 0; b < boards; ++b) {
        TapBoard board = start;
        int moves = level.table.moves;
        std::vector<Tap> taps;
        const int wanted = b == 0 ? 0 : 1 + static_cast<int>(random() % 8);
        for (int guard = 0; guard < 60 && static_cast<int>(taps.size()) < wanted; ++guard) {
            const Tap t{static_cast<int>(random() % start.Lines()), static_cast<int>(random() % start.Columns())};
            const std::string before = board.Looks();
            board.PlayerTap(t.first, t.second, moves);
            if (board.Looks() != before) taps.push_back(t);
        }
        SCOPED_TRACE(std::to_string(taps.size()) + " random taps, " + std::to_string(moves) + " slides left");
        Hint h = goal->Next(board, moves);
        if (h.kind == Hint::Kind::NoWin) {
            if (!level.known.bound.complete) continue;
            std::vector<tapboard::ReachedLayout> rest;
            tapboard::SearchBound bound;
            rest = tapboard::ReachableLayouts(board, moves, kLayoutsPlayedOut, &bound);
            if (!bound.complete) continue;
            ++tally.noWin;
            for (const tapboard::ReachedLayout& l : rest) {
                checker::TryOptions o;
                o.level = index;
                o.taps = taps;
                o.taps.insert(o.taps.end(), l.taps.begin(), l.taps.end());
                ASSERT_FALSE(checker::PlayTry(o).won) << "\"no win\", yet a layout within the moves left wins";
                ++tally.losing;
            }
            continue;
        }
        for (int guard = 0; guard < 80 && h.kind == Hint::Kind::Tap; ++guard) {
            taps.push_back(h.cell);
            board.PlayerTap(h.cell.first, h.cell.second, moves);
            h = goal->Next(board, moves);
        }
        ASSERT_EQ(h.kind, Hint::Kind::Roll);
        checker::TryOptions o;
        o.level = index;
        o.taps = taps;
        const checker::TryOutcome out = checker::PlayTry(o);
        EXPECT_TRUE(out.won) << "the hints' layout ends in " << out.end << out.problem;
        ++tally.followed;
    }
}

TEST(HintClaimInTheRealGame, OnRandomBoardsOfEveryLevelFollowingTheHintsWinsAndNoWinMeansNone) {
    const int levels = checker::LevelCount();
    ASSERT_EQ(levels, 29);
    const tapboard::Solutions stored = tapboard::ReadSolutions(tapboard::SolutionsPath(DONUT_SOURCE_ASSETS));
    std::mt19937 random(2027);
    Tally tally;
    for (int index = 0; index < levels; ++index) {
        SCOPED_TRACE("level " + std::to_string(index + 1));
        model::Level level = LevelLookup::TableEntry(index);
        level.winKnown = true;
        level.winningTaps = stored.at(index).taps;
        level.known = stored.at(index).known;
        CheckRandomBoards(index, level, 6, random, tally);
        if (HasFatalFailure()) return;
    }
    EXPECT_GE(tally.followed, 29 * 3);
    EXPECT_GT(tally.noWin, 0) << "no \"no win\" board was played out";
    RecordProperty("followed", tally.followed);
    RecordProperty("no_win_boards", tally.noWin);
}

TEST(HintClaimInTheRealGame, OnRandomBoardsOfPackLevels) {
    std::mt19937 random(361);
    Tally tally;
    for (const std::string& path : levelpack::ShippedPackPaths(DONUT_SOURCE_ASSETS)) {
        const levelpack::LevelPack pack = levelpack::ReadPack(path);
        gExtraLevels.clear();
        for (std::size_t n = 0; n < pack.levels.size(); n += 12) gExtraLevels.push_back(levelpack::ToTableLevel(pack.levels[n]));
        const int builtIn = checker::LevelCount() - static_cast<int>(gExtraLevels.size());
        for (std::size_t k = 0, n = 0; n < pack.levels.size(); ++k, n += 12) {
            SCOPED_TRACE(path + " level " + std::to_string(n + 1));
            model::Level level;
            level.index = builtIn + static_cast<int>(k);
            level.inTable = true;
            level.table = gExtraLevels[k];
            level.winKnown = true;
            level.winningTaps = pack.levels[n].solution;
            level.known = pack.levels[n].known;
            CheckRandomBoards(level.index, level, 3, random, tally);
            if (HasFatalFailure()) return;
        }
    }
    gExtraLevels.clear();
    // Every sampled level's scrambled start at least; a pack's budget is one slide over the
    // fewest, so most random boards have no win left.
    EXPECT_GE(tally.followed, 30);
    EXPECT_GT(tally.noWin, 0) << "no \"no win\" board was played out";
}

}  // namespace
