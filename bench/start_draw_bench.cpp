// The costs a player sees outside play: the windowed game from nothing to its first frame
// drawn (SDL's dummy display and the software renderer, so it runs anywhere), one whole
// software draw of level 1 at 1080x1920, and the two level tools, --check-levels and
// --solve-levels.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/GameRunner.h"
#include "app/checker/LevelCheck.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Renderer.h"

namespace {

std::unique_ptr<GameRunner> Level1(bool headless, int width, int height) {
    CommandLine cl;
    cl.headless = headless;
    cl.width = width;
    cl.height = height;
    cl.assets = DONUT_SOURCE_ASSETS;
    RunnerOverrides overrides;
    overrides.settings = platform::MakeMemorySettings();
    overrides.quietLog = true;
    return std::make_unique<GameRunner>(cl, std::move(overrides));
}

void BM_StartToFirstWindowedFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    for (auto _ : state) {
        std::unique_ptr<GameRunner> game = Level1(false, 540, 960);
        game->engine().Frame(platform::kFrameTime, true);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstWindowedFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Level 1 after two seconds of play, drawn whole again and again (its sprites already made).
void BM_SoftwareDrawOfLevel1At1080x1920(benchmark::State& state) {
    std::unique_ptr<GameRunner> game = Level1(true, 1080, 1920);
    game->Step(120);
    auto renderer = platform::MakeSoftwareRenderer(game->engine().GetTemplates(), 1080, 1920);
    platform::Scene& scene = game->engine().GetScene();
    renderer->Draw(scene);
    for (auto _ : state) renderer->Draw(scene);
}
BENCHMARK(BM_SoftwareDrawOfLevel1At1080x1920)->Unit(benchmark::kMillisecond);

void BM_WholeLevelSolve(benchmark::State& state) {
    platform::Log::SetStderr(false);
    const std::string out = (std::filesystem::temp_directory_path() / "donut-bench-solutions.json").string();
    for (auto _ : state) {
        std::ostringstream log;
        if (checker::RunLevelSolve(DONUT_SOURCE_ASSETS, out, log) != 0) state.SkipWithError("a level found no win");
    }
    std::filesystem::remove(out);
}
BENCHMARK(BM_WholeLevelSolve)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
