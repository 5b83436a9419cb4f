// The board's costs: one player tap that slides a run of four tiles (legality, the slide of
// the grid, the start of four moves), and the whole 23-tap scramble of level 26 through the
// real game, in frames and CPU time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameRunner.h"
#include "game/Registration.h"
#include "game/GameStatics.h"
#include "game/board/BlockMovingScript.h"
#include "game/board/BlockScript.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/SceneMakeScript.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

namespace {

using SCS = StatusControlScript;


// One line of five cells, the empty cell at one end; taps alternate between the far ends,
// so every tap slides four tiles.
void BM_TapSlidesARunOfFour(benchmark::State& state) {
    platform::Log::SetStderr(false);
    ResetGameStatics();
    platform::BehaviourRegistry registry;
    RegisterBoardBehaviours(registry);
    platform::EngineServices services;
    services.templates = std::make_unique<platform::Templates>(DONUT_SOURCE_ASSETS);
    services.audio = platform::MakeSilentAudio(*services.templates);
    platform::Engine engine(std::move(services), registry);
    platform::Scene& scene = engine.GetScene();
    auto& controller = scene.CreateObject("GameController");
    controller.AddBehaviour<StatusControlScript>();
    auto& bms = controller.AddBehaviour<BlockMovingScript>();

    SceneMakeScript::SceneData sd;
    sd.blockArray = Grid<SceneMakeScript::BlockCell>(1, 5);
    for (int c = 0; c < 5; ++c) {
        auto& tile = scene.CreateObject(c == 0 ? "SpaceBlock_0_2_4(Clone)" : "BaseWoodTile_0_2(Clone)");
        tile.SetWorldPosition({(c - 2.0f) * 0.8f, 1.6f, 0});
        tile.AddAudio().clip = "slide";
        scene.CreateObject("Board", &tile);
        tile.AddBehaviour<BlockScript>();
        sd.blockArray.at(0, c).sceneObject = &tile;
    }
    SCS::sUnitScale = 0.8f;
    bms.SetOriginalAllocate(sd);
    SCS::sGameStatus = SCS::MADE_PUZZLE;

    for (auto _ : state) {
        SCS::sMoveCounter = 1000;
        const int far = bms.mSpaceColumn == 0 ? 4 : 0;
        bms.CallOnClickBlock(bms.allocateDatas[0][far]->blockObject.get());
        benchmark::DoNotOptimize(bms.mSpaceColumn);
    }
    ResetGameStatics();
}
BENCHMARK(BM_TapSlidesARunOfFour);

// Level 26 (index 25) from the start of the game to the ready puzzle: the layout in the first
// frame, then one scramble tap per frame while no tile moves.
void BM_ScrambleLevel26(benchmark::State& state) {
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetGameStatics();
        CommandLine cl;
        cl.headless = true;
        RunnerOverrides overrides;
        overrides.settings = platform::MakeMemorySettings();
        overrides.settings->SetInt("CompleteScene", 24);
        overrides.settings->SetInt("RemainLife", 6);
        overrides.quietLog = true;
        auto game = std::make_unique<GameRunner>(cl, std::move(overrides));
        state.ResumeTiming();

        int n = 0;
        while (SCS::sGameStatus != SCS::MADE_PUZZLE && n < 1000) {
            game->Step(1);
            ++n;
        }
        frames = n;

        state.PauseTiming();
        if (SCS::sGameStatus != SCS::MADE_PUZZLE || SCS::sCurrentSceneNumber != 25) {
            state.SkipWithError("level 26 did not reach the ready puzzle");
            break;
        }
        game.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    ResetGameStatics();
}
BENCHMARK(BM_ScrambleLevel26)->Unit(benchmark::kMillisecond);

}  // namespace
