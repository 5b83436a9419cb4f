// The cost of one engine frame: 60 objects each with a behaviour and a sprite, one dynamic
// circle among 60 static colliders; without drawing, and with software drawing at 1080x1920.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "platform/Engine.h"
#include "platform/Renderer.h"

namespace {

// Multiplying by the frame time ties the turn to elapsed time, and since the angle changes on each
// update, no timed frame meets tiles that stayed still.
class Spinner : public platform::Behaviour {
public:
    void Update(float dt) override { gameObject().Rotate(30 * dt); }
};

// The static is filled on the first call only, so later worlds in the same process reuse the
// folder without writing the sprite again.
std::string BenchAssets() {
    static std::string root = [] {
        std::string dir = std::filesystem::temp_directory_path() / "donut-bench-assets";
        std::filesystem::create_directories(dir + "/sprites");
        std::filesystem::create_directories(dir + "/templates");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the folder's path is handed out.
        std::ofstream(dir + "/sprites/tile.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">)"
               R"(<rect x="8" y="8" width="240" height="240" rx="24" fill="#E7C08A" stroke="#9C6B3C" stroke-width="8"/>)"
               R"(<rect x="20" y="120" width="216" height="18" fill="#6B4226"/></svg>)";
        return dir;
    }();
    return root;
}

// Members are destroyed in reverse order, so the engine goes before the registry it was built
// with; keep the registry declared first.
struct BenchWorld {
    platform::BehaviourRegistry registry;
    std::unique_ptr<platform::Engine> engine;

    BenchWorld() {
        registry.Add<Spinner>("Spinner");
        platform::EngineServices s;
        s.templates = std::make_unique<platform::Templates>(BenchAssets());
        s.screenWidth = 1080;
        s.screenHeight = 1920;
        engine = std::make_unique<platform::Engine>(std::move(s), registry);
        auto& scene = engine->GetScene();
        for (int i = 0; i < 60; ++i) {
            auto& o = scene.CreateObject("tile" + std::to_string(i));
            // Integer division gives the row: tile 0 sits at (-2.5, 3.0), and tile 59 in column 5
            // of row 9, at (2.5, -3.3).
            o.SetLocalPosition({-2.5f + (i % 6) * 1.0f, 3.0f - (i / 6) * 0.7f, 0});
            o.SetLocalScale({0.6f, 0.6f, 1});
            o.sprite = platform::SpriteRenderer{};
            o.sprite->sprite = "tile";
            platform::Collider2D plank;
            plank.size = {0.8f, 0.07f};
            // Cycles through -15, 0 and 15 as i % 3 runs through 0, 1 and 2.
            plank.angle = (i % 3 - 1) * 15.0f;
            o.colliders.push_back(plank);
            o.CollidersChanged();
            o.AddBehaviour<Spinner>();
        }
        auto& ball = scene.CreateObject("ball");
        ball.SetLocalPosition({0, 4.5f, 0});
        ball.AddBody(platform::BodyType::Dynamic);
        platform::Collider2D circle;
        circle.kind = platform::ShapeKind::Circle;
        circle.radius = 0.13f;
        ball.colliders.push_back(circle);
        ball.CollidersChanged();
        // One frame runs here, outside the timed loops, so first-frame work is not counted.
        engine->Frame();
    }
};

void BM_FrameWithoutDrawing(benchmark::State& state) {
    BenchWorld w;
    for (auto _ : state) w.engine->Frame();
}
BENCHMARK(BM_FrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

void BM_FrameWithSoftwareDrawing1080x1920(benchmark::State& state) {
    BenchWorld w;
    // The constructor's frame ran before this renderer was set, so the first drawn frame falls
    // inside the timed loop.
    w.engine->SetRenderer(platform::MakeSoftwareRenderer(w.engine->GetTemplates(), 1080, 1920));
    for (auto _ : state) w.engine->Frame(platform::kFrameTime, true);
}
BENCHMARK(BM_FrameWithSoftwareDrawing1080x1920)->Unit(benchmark::kMillisecond);

}  // namespace
