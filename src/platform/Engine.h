#pragma once
// The running game: the scene, the services and the frame. One frame, always in this order:
//   1. posted main-thread work (events that services queued from other threads), frame hooks
//   2. input: queued pointer events -> pointer areas (topmost first)
//   3. start steps of behaviours created since the last frame, in creation order
//   4. per-frame steps of every live behaviour, in creation order
//   5. scene time advances by the frame time; delayed calls that are due run
//   6. one physics step of 1/60 s, then trigger-begin and collision-begin callbacks
//   7. objects destroyed this frame are removed, with their bodies
//   8. drawing, when a renderer is attached and drawing is due
// Headless runs use exactly 1/60 s per frame, so the same input gives the same game.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/BehaviourRegistry.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Pace.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"
#include "platform/Templates.h"

namespace platform {

constexpr float kFrameTime = 1.0f / 60.0f;

struct EngineServices {
    std::unique_ptr<Templates> templates;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<Renderer> renderer;  // may be null: nothing is drawn
    std::string language = "en";
    std::uint64_t seed = 1;
    int screenWidth = 540;
    int screenHeight = 960;
    PhysicsSettings physics;
};

class Engine {
public:
    // Becomes the current engine until destroyed. A null settings/clock/audio gets a default
    // (memory store, system clock, silent audio).
    explicit Engine(EngineServices services, const BehaviourRegistry& registry = BehaviourRegistry::Global());
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();
    // Makes this engine the current one again: a game run inside another one (a level proved
    // in a headless game while the editor shows) hands the main thread back this way.
    void MakeCurrent();

    // Runs one frame of `dt` seconds (kFrameTime headless). `draw` asks for step 8.
    void Frame(float dt = kFrameTime, bool draw = false);
    std::uint64_t FrameCount() const { return frame_; }

    Scene& GetScene() { return *scene_; }
    Templates& GetTemplates() { return *services_.templates; }
    SettingsStore& Settings() { return *services_.settings; }
    Clock& GetClock() { return *services_.clock; }
    AudioDevice& Audio() { return *services_.audio; }
    PhysicsWorld& Physics() { return *physics_; }
    Input& GetInput() { return input_; }
    const Input& GetInput() const { return input_; }
    Random& GetRandom() { return random_; }
    // How fast the run loop plays (fast play, see Pace.h).
    Pace& GetPace() { return pace_; }
    const Pace& GetPace() const { return pace_; }
    Renderer* GetRenderer() { return services_.renderer.get(); }
    void SetRenderer(std::unique_ptr<Renderer> renderer) { services_.renderer = std::move(renderer); }

    const std::string& Language() const { return services_.language; }
    void SetLanguage(std::string language) { services_.language = std::move(language); }
    int ScreenWidth() const { return services_.screenWidth; }
    int ScreenHeight() const { return services_.screenHeight; }
    void SetScreenSize(int w, int h) { services_.screenWidth = w; services_.screenHeight = h; }

    // Stops scene time, delayed calls and physics from the next frame on (see Frame).
    void SetPaused(bool paused) { paused_ = paused; }
    bool Paused() const { return paused_; }

    // Asks the run loop to stop after this frame.
    void Quit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }

    // Thread-safe: runs `work` on the main thread at the start of the next frame.
    void Post(std::function<void()> work);
    // Runs every frame at step 1 with the frame time, until the engine goes.
    void AddFrameHook(std::function<void(float)> hook) { hooks_.push_back(std::move(hook)); }

private:
    EngineServices services_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Scene> scene_;
    Input input_;
    Random random_;
    Pace pace_;
    std::uint64_t frame_ = 0;
    bool quit_ = false;
    bool paused_ = false;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void(float)>> hooks_;
};

}  // namespace platform
