// What a game frame costs next to the physics inside it: a frame of level 29 while the donut
// rolls, and a frame of level 1 waiting for taps, each beside the raw Box2D step of the same
// world in the same process (compare the per-item times of each pair). Then the whole game
// played by autoplay from a fresh store, headless, in CPU time.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include "app/GameRunner.h"
#include "app/checker/RealTry.h"
#include "model/levels/Solutions.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {

constexpr int kRollLevel = 28;  // level 29: 5x5, warps, black holes
constexpr int kIdleLevel = 0;   // level 1
// Frames of the roll timed per try: well inside every roll of level 29, so each timed frame
// is a frame with the donut moving.
constexpr int kRollFrames = 120;
constexpr int kIdleFrames = 600;

std::vector<tapboard::Tap> StoredTaps(int level) {
    static const tapboard::Solutions stored = tapboard::ReadSolutions(tapboard::SolutionsPath(DONUT_SOURCE_ASSETS));
    auto it = stored.find(level);
    return it == stored.end() ? std::vector<tapboard::Tap>{} : it->second.taps;
}

// Level 29 with its winning taps done and the roll button pressed, one frame on: the donut
// is falling from here.
std::unique_ptr<GameRunner> RollingLevel(std::string& problem) {
    std::unique_ptr<GameRunner> game = checker::OpenLevel(kRollLevel, 1, problem);
    if (!game || !checker::TapTiles(*game, StoredTaps(kRollLevel), problem) || !checker::PressRollButton(*game, problem))
        return nullptr;
    game->Step(1);
    return game;
}

// Times `frames` of a world through `advance`, building a fresh world outside the timing for
// each batch; one item is one frame.
template <class Make, class Advance>
void TimeFrames(benchmark::State& state, int frames, Make make, Advance advance) {
    platform::Log::SetStderr(false);
    checker::SetTryAssets(DONUT_SOURCE_ASSETS);
    long long done = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string problem;
        std::unique_ptr<GameRunner> game = make(problem);
        if (!game) {
            state.SkipWithError(problem.c_str());
            break;
        }
        state.ResumeTiming();
        for (int i = 0; i < frames; ++i) advance(*game);
        done += frames;
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(done);
}

void GameFrame(GameRunner& game) { game.Step(1); }
void RawStep(GameRunner& game) { game.engine().Physics().World().Step(platform::kFrameTime, 8, 3); }

std::unique_ptr<GameRunner> IdleLevel(std::string& problem) { return checker::OpenLevel(kIdleLevel, 1, problem); }

void BM_RollFrameOfLevel29(benchmark::State& state) { TimeFrames(state, kRollFrames, RollingLevel, GameFrame); }
void BM_RollFrameOfLevel29RawStep(benchmark::State& state) { TimeFrames(state, kRollFrames, RollingLevel, RawStep); }
void BM_IdleFrameOfLevel1(benchmark::State& state) { TimeFrames(state, kIdleFrames, IdleLevel, GameFrame); }
void BM_IdleFrameOfLevel1RawStep(benchmark::State& state) { TimeFrames(state, kIdleFrames, IdleLevel, RawStep); }
BENCHMARK(BM_RollFrameOfLevel29)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RollFrameOfLevel29RawStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleFrameOfLevel1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleFrameOfLevel1RawStep)->Unit(benchmark::kMillisecond);

// donutdrop --autoplay --headless from an empty store: every level to the final screen.
void BM_HeadlessAutoplayWholeGame(benchmark::State& state) {
    long long frames = 0;
    for (auto _ : state) {
        CommandLine cl;
        cl.headless = true;
        cl.autoplay = true;
        RunnerOverrides overrides;
        overrides.settings = platform::MakeMemorySettings();
        overrides.quietLog = true;
        GameRunner game(cl, std::move(overrides));
        while (!game.engine().QuitRequested()) game.Step(1);
        frames = static_cast<long long>(game.engine().FrameCount());
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["frames_per_cpu_second"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_HeadlessAutoplayWholeGame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

}  // namespace
