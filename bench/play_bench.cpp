// What one try of a 5x5 level costs headless (every behaviour and the physics, no drawing),
// next to the raw Box2D steps of the same world, and the whole --check-levels run.
#include <benchmark/benchmark.h>

#include <sstream>

#include <box2d/box2d.h>

#include "app/GameRunner.h"
#include "app/checker/LevelCheck.h"
#include "app/checker/RealTry.h"
#include "model/levels/Solutions.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {

constexpr int kLevel = 28;  // level 29: 5x5, warps, black holes

std::vector<tapboard::Tap> StoredTaps() {
    static const tapboard::Solutions stored = tapboard::ReadSolutions(tapboard::SolutionsPath(DONUT_SOURCE_ASSETS));
    auto it = stored.find(kLevel);
    return it == stored.end() ? std::vector<tapboard::Tap>{} : it->second.taps;
}

// Build, scramble, taps, roll, to the basket: frames per second of CPU.
void BM_OneTryOfA5x5Level(benchmark::State& state) {
    platform::Log::SetStderr(false);
    checker::SetTryAssets(DONUT_SOURCE_ASSETS);
    checker::TryOptions o;
    o.level = kLevel;
    o.taps = StoredTaps();
    long long frames = 0;
    bool won = true;
    for (auto _ : state) {
        checker::TryOutcome t = checker::PlayTry(o);
        frames += t.frames;
        won = won && t.won;
    }
    state.SetItemsProcessed(frames);
    state.counters["frames_per_try"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    if (!won) state.SkipWithError("the try did not win");
}
BENCHMARK(BM_OneTryOfA5x5Level)->Unit(benchmark::kMillisecond);

// The same world at the moment of the roll, stepped by Box2D alone for as long as the roll.
void BM_RawBox2DStepsOfThatWorld(benchmark::State& state) {
    platform::Log::SetStderr(false);
    checker::SetTryAssets(DONUT_SOURCE_ASSETS);
    checker::TryOptions o;
    o.level = kLevel;
    o.taps = StoredTaps();
    const int steps = checker::PlayTry(o).rollFrames;
    long long done = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string problem;
        std::unique_ptr<GameRunner> game = checker::OpenLevel(kLevel, 1, problem);
        if (!game || !checker::TapTiles(*game, o.taps, problem) || !checker::PressRollButton(*game, problem)) {
            state.SkipWithError(problem.c_str());
            break;
        }
        game->Step(1);  // the donut is dynamic from here on
        b2World& world = game->engine().Physics().World();
        state.ResumeTiming();
        for (int i = 0; i < steps; ++i) world.Step(1.0f / 60.0f, 8, 3);
        done += steps;
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(done);
}
BENCHMARK(BM_RawBox2DStepsOfThatWorld)->Unit(benchmark::kMillisecond);

void BM_WholeLevelCheck(benchmark::State& state) {
    platform::Log::SetStderr(false);
    for (auto _ : state) {
        std::ostringstream out;
        if (checker::RunLevelCheck(DONUT_SOURCE_ASSETS, out) != 0) state.SkipWithError("a level did not win");
    }
}
BENCHMARK(BM_WholeLevelCheck)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
