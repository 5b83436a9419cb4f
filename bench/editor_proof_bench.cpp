// The level editor's proof as the player waits for it: a shipped level's board rebuilt in the
// editor and proved, every editor frame timed from the press of Prove to the verdict. The
// window stays live when the slowest frame (max_frame_ms) stays near the proof's share of a
// frame (LevelEditorScript::kProofSliceMs) plus one real try.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "app/GameRunner.h"
#include "app/LevelCodeCommand.h"
#include "game/editor/LevelEditorScript.h"
#include "model/levels/LevelCode.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_EditorProofFrames(benchmark::State& state) {
    platform::Log::SetStderr(false);
    const std::string level = std::to_string(state.range(0));
    const std::string code = model::EncodeLevel(ShippedLevel(DONUT_SOURCE_ASSETS, level));
    double worst = 0, total = 0;
    long long frames = 0, proved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CommandLine cl;
        cl.headless = true;
        cl.assets = DONUT_SOURCE_ASSETS;
        cl.scene = "editor";
        RunnerOverrides overrides;
        overrides.settings = platform::MakeMemorySettings();
        overrides.quietLog = true;
        GameRunner game(cl, std::move(overrides));
        game.Step(2);
        auto* editor = game.engine().GetScene().Find("LevelEditor")->GetBehaviour<LevelEditorScript>();
        editor->EditCode(code);
        editor->Prove();
        state.ResumeTiming();
        while (editor->Proving()) {
            const auto start = Clock::now();
            game.Step(1);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            worst = std::max(worst, ms);
            total += ms;
            ++frames;
        }
        proved += editor->Code().has_value();
    }
    state.counters["max_frame_ms"] = worst;
    state.counters["mean_frame_ms"] = frames ? total / static_cast<double>(frames) : 0;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["proved"] = static_cast<double>(proved) / static_cast<double>(state.iterations());
}
// Level 2 (3x3), 16 (4x4) and 29 (5x5, warps and black holes).
BENCHMARK(BM_EditorProofFrames)->Arg(2)->Arg(16)->Arg(29)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
