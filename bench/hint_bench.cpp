// The hint search: for each level, the next tap from random boards a player can reach (up to
// the whole budget of random taps from the scrambled start, some with no win left), with the
// level's distance table already grown as the game grows it while the player thinks; and the
// growing of that table once per level. The goal: every search under 50 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "game/GameStatics.h"
#include "game/board/LevelBoards.h"
#include "game/levels/SceneMakeScript.h"
#include "model/board/HintSearch.h"
#include "model/levels/Solutions.h"
#include "platform/Log.h"

namespace {

using SMS = SceneMakeScript;

struct Level {
    std::unique_ptr<tapboard::HintGoal> goal;
    std::vector<std::pair<tapboard::TapBoard, int>> boards;  // a board and its moves left
};

tapboard::TapBoard GoalBoard(int level) {
    static const tapboard::Solutions solutions = tapboard::ReadSolutions(tapboard::SolutionsPath(DONUT_SOURCE_ASSETS));
    tapboard::TapBoard goal;
    tapboard::ReplayPlayerTaps(level, solutions.at(level).taps, &goal);
    return goal;
}

std::vector<Level>& Levels() {
    static std::vector<Level> levels = [] {
        platform::Log::SetStderr(false);
        ResetGameStatics();
        SceneMakeScript maker;
        maker.MakeSceneData();
        std::mt19937 random(2026);
        std::vector<Level> out;
        for (int level = 0; level < static_cast<int>(SMS::sSceneArray.size()); ++level) {
            Level l;
            l.goal = std::make_unique<tapboard::HintGoal>(GoalBoard(level), SMS::sMoveCounter[level]);
            l.goal->CompleteTable();
            const int budget = SMS::sMoveCounter[level];
            for (int trial = 0; trial < 64; ++trial) {
                tapboard::TapBoard board = tapboard::ScrambledLevel(level);
                int moves = budget;
                const int wanted = static_cast<int>(random() % (budget + 1));
                for (int guard = 0; guard < 400 && budget - moves < wanted; ++guard)
                    board.PlayerTap(static_cast<int>(random() % board.Lines()), static_cast<int>(random() % board.Columns()), moves);
                l.boards.emplace_back(board, moves);
            }
            out.push_back(std::move(l));
        }
        return out;
    }();
    return levels;
}

// One search per iteration, cycling through the level's boards; the slowest is reported too.
void BM_HintFromReachableBoards(benchmark::State& state) {
    Level& level = Levels().at(static_cast<std::size_t>(state.range(0)));
    std::size_t i = 0;
    double slowest = 0;
    for (auto _ : state) {
        const auto& [board, moves] = level.boards[i++ % level.boards.size()];
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(level.goal->Next(board, moves));
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_HintFromReachableBoards)->DenseRange(0, 28)->Unit(benchmark::kMicrosecond);

// The whole distance table of a level, from nothing.
void BM_HintTable(benchmark::State& state) {
    Levels();
    const int level = static_cast<int>(state.range(0));
    const tapboard::TapBoard goal = GoalBoard(level);
    for (auto _ : state) {
        tapboard::HintGoal g(goal, SMS::sMoveCounter[level]);
        g.CompleteTable();
    }
}
BENCHMARK(BM_HintTable)->Arg(25)->Arg(28)->Unit(benchmark::kMillisecond);

}  // namespace
