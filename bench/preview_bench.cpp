// What the roll preview costs on each level's stored winning layout (and on the longest roll): the whole preview (copy
// of the world and every frame of the roll to its end), which must stay within 30 ms, and the
// dearest slice the preview button works out in one frame of the game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/GameRunner.h"
#include "app/checker/RealTry.h"
#include "game/board/BlockMovingScript.h"
#include "game/pieces/RollPreview.h"
#include "game/ui/PreviewButtonScript.h"
#include "model/levels/Solutions.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace {

// The level's winning layout (or its scrambled start), ready to roll; null (with a reason)
// when it cannot be laid out.
std::unique_ptr<GameRunner> Layout(int level, bool winning, std::string& problem) {
    static const tapboard::Solutions stored = tapboard::ReadSolutions(tapboard::SolutionsPath(DONUT_SOURCE_ASSETS));
    platform::Log::SetStderr(false);
    checker::SetTryAssets(DONUT_SOURCE_ASSETS);
    std::unique_ptr<GameRunner> game = checker::OpenLevel(level, 1, problem);
    const std::vector<tapboard::Tap> none;
    if (!game || !checker::TapTiles(*game, winning ? stored.at(level).taps : none, problem)) return nullptr;
    game->engine().GetScene().Find("GameController")->GetBehaviour<BlockMovingScript>()->SettleForRoll();
    return game;
}

// range(0): the level index; range(1): 1 for the winning layout, 0 for the scrambled start.
void BM_Preview(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const bool winning = state.range(1) != 0;
    std::string problem;
    std::unique_ptr<GameRunner> game = Layout(level, winning, problem);
    if (!game) {
        state.SkipWithError(problem.c_str());
        return;
    }
    platform::Scene& scene = game->engine().GetScene();
    platform::GameObject* donut = scene.Find("Donuts_0_1(Clone)");
    double dearestSlice = 0;
    std::size_t places = 0;
    RollTrace::End end = RollTrace::End::None;
    for (auto _ : state) {
        RollPreview preview(scene, *donut);
        for (bool done = false; !done;) {
            const auto start = std::chrono::steady_clock::now();
            done = preview.Advance(PreviewButtonScript::FRAMES_PER_SLICE);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            dearestSlice = std::max(dearestSlice, took.count());
        }
        places = preview.Trace().points.size();
        end = preview.Trace().end;
    }
    state.counters["places"] = static_cast<double>(places);
    state.counters["dearest_slice_ms"] = dearestSlice;
    if (winning && end != RollTrace::End::Basket)
        state.SkipWithError("the preview of the winning layout did not reach the basket");
}
void PreviewedLayouts(benchmark::internal::Benchmark* b) {
    for (int level = 0; level < 29; ++level) b->Args({level, 1});
    // The dearest: level 3's start, a roll that never comes to rest, previewed to its limit.
    b->Args({2, 0});
}
BENCHMARK(BM_Preview)->Apply(PreviewedLayouts)->Unit(benchmark::kMillisecond);

}  // namespace
