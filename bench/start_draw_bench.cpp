// The costs a player sees outside play: the windowed game from nothing to its first frame
// drawn (SDL's dummy display and the software renderer, so it runs anywhere), in the process
// and as a whole process from its launch, one whole
// software draw of level 1 at 1080x1920 (a new player's, under the first piece card, and a
// player's who has met every piece, the board alone), a window frame of level 1 where only
// the roll button's swinging circle changes, and the two level tools, --check-levels and
// --solve-levels.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "LaunchTimer.h"
#include "app/GameRunner.h"
#include "app/checker/LevelCheck.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Window.h"
#include "game/ui/PieceCardScript.h"

namespace {

void DummyDisplay() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
}

std::unique_ptr<GameRunner> Level1(bool headless, int width, int height, bool metPieces = false) {
    CommandLine cl;
    cl.headless = headless;
    cl.width = width;
    cl.height = height;
    cl.assets = DONUT_SOURCE_ASSETS;
    RunnerOverrides overrides;
    overrides.settings = platform::MakeMemorySettings();
    if (metPieces) PieceCardScript::MarkAllMet(*overrides.settings);
    overrides.quietLog = true;
    return std::make_unique<GameRunner>(cl, std::move(overrides));
}

void BM_StartToFirstWindowedFrame(benchmark::State& state) {
    DummyDisplay();
    for (auto _ : state) {
        std::unique_ptr<GameRunner> game = Level1(false, 540, 960);
        game->engine().Frame(platform::kFrameTime, true);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstWindowedFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// A new player's start as a whole process: from the exec (the dynamic loader binding every
// shared library first) to the window's first frame presented, with a fresh settings file.
void BM_LaunchToFirstFrameShown(benchmark::State& state) {
    DummyDisplay();
    const std::filesystem::path settings = std::filesystem::temp_directory_path() / "donut-bench-start.sqlite";
    const auto removeSettings = [&settings] {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(settings.string() + suffix);
    };
    const std::vector<std::string> game{DONUTDROP_BINARY, "--frames", "1", "--assets", DONUT_SOURCE_ASSETS,
                                        "--settings", settings.string()};
    for (auto _ : state) {
        removeSettings();
        const launch_timer::Launch launch = launch_timer::TimeLaunch(game, "window: first frame shown");
        if (launch.milliseconds < 0) {
            state.SkipWithError("the game showed no frame");
            break;
        }
        state.SetIterationTime(launch.milliseconds / 1000.0);
    }
    removeSettings();
}
BENCHMARK(BM_LaunchToFirstFrameShown)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// Level 1 after two seconds of play, drawn whole again and again (its sprites already made).
void SoftwareDrawOfLevel1(benchmark::State& state, bool metPieces) {
    std::unique_ptr<GameRunner> game = Level1(true, 1080, 1920, metPieces);
    game->Step(120);
    auto renderer = platform::MakeSoftwareRenderer(game->engine().GetTemplates(), 1080, 1920);
    platform::Scene& scene = game->engine().GetScene();
    renderer->Draw(scene);
    for (auto _ : state) renderer->Draw(scene);
}
void BM_SoftwareDrawOfLevel1At1080x1920(benchmark::State& state) { SoftwareDrawOfLevel1(state, false); }
void BM_SoftwareDrawOfLevel1BoardAt1080x1920(benchmark::State& state) { SoftwareDrawOfLevel1(state, true); }
BENCHMARK(BM_SoftwareDrawOfLevel1At1080x1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareDrawOfLevel1BoardAt1080x1920)->Unit(benchmark::kMillisecond);

// A game frame of level 1 waiting for taps in a 1080x1920 window, drawn: the roll button's
// circle swings a degree every frame and nothing else moves, so only its place is drawn
// again. The counters tell how many of the timed frames drew, and how many drew whole.
void BM_WindowFrameOfIdleLevel1At1080x1920(benchmark::State& state) {
    DummyDisplay();
    std::unique_ptr<GameRunner> game = Level1(false, 1080, 1920, true);
    platform::Engine& engine = game->engine();
    for (int i = 0; i < 120; ++i) engine.Frame(platform::kFrameTime, true);
    auto* window = dynamic_cast<platform::Window*>(engine.GetRenderer());
    if (window == nullptr) {
        state.SkipWithError("no window");
        return;
    }
    const std::uint64_t draws = window->DrawCount(), whole = window->WholeDrawCount();
    for (auto _ : state) engine.Frame(platform::kFrameTime, true);
    state.counters["draws"] = static_cast<double>(window->DrawCount() - draws) / static_cast<double>(state.iterations());
    state.counters["whole_draws"] = static_cast<double>(window->WholeDrawCount() - whole);
}
BENCHMARK(BM_WindowFrameOfIdleLevel1At1080x1920)->Unit(benchmark::kMicrosecond);

void BM_WholeLevelSolve(benchmark::State& state) {
    platform::Log::SetStderr(false);
    const std::string out = (std::filesystem::temp_directory_path() / "donut-bench-solutions.json").string();
    for (auto _ : state) {
        std::ostringstream log;
        if (checker::RunLevelSolve(DONUT_SOURCE_ASSETS, out, 1, log) != 0) state.SkipWithError("a level found no win");
    }
    std::filesystem::remove(out);
}
BENCHMARK(BM_WholeLevelSolve)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
