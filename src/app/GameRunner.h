#pragma once
// Builds the game from a command line and runs it: in a window, or headless at fixed 1/60 s
// frames. Scenario tests drive the same runner in-process, one frame at a time.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/CommandLine.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/SettingsStore.h"
#include "platform/ads/SimulatedAds.h"

namespace platform { class Window; }
namespace checker { class Autoplay; }

// The game's exit codes beside 0 (done) and 2 (a bad command line, from main).
inline constexpr int kExitNotWritten = 1;       // the screenshot or the scene dump
inline constexpr int kExitCannotStart = 3;      // content, an input replay or a level pack refused
inline constexpr int kExitAutoplayGaveUp = 4;   // autoplay could not win a level

// What a test may put in place of the real thing.
struct RunnerOverrides {
    std::unique_ptr<platform::Clock> clock;
    std::unique_ptr<platform::SettingsStore> settings;
    bool quietLog = false;
    // Content already parsed by earlier games of this process on the same files.
    std::shared_ptr<platform::SharedContent> content;
    // Called with the engine before the scene loads (a test may install its own ad services).
    std::function<void(platform::Engine&)> beforeScene;
};

class GameRunner {
public:
    // Throws std::runtime_error (bad input file) or platform::TemplateError (bad content).
    explicit GameRunner(const CommandLine& commandLine, RunnerOverrides overrides = {});
    ~GameRunner();

    platform::Engine& engine() { return *engine_; }
    const CommandLine& commandLine() const { return cl_; }

    // Runs headless frames, feeding the replay's events for each frame first.
    void Step(long long frames = 1);
    // Runs until --frames or a quit; then writes the screenshot and the dump if asked.
    int Run();
    bool SaveScreenshot(const std::string& path);

    // Queues a pointer event at a world point for the next frame, as a replay would.
    void PressWorld(platform::Vec2 world, platform::PointerInput::Kind kind = platform::PointerInput::Press);

private:
    // The replay, the ads and the scene, once the engine is made.
    void StartGame(RunnerOverrides& overrides);
    void FeedReplay();
    void SetHostHooks();
    void InstallEditorProver();
    void RunWindow();
    int Finish();

    CommandLine cl_;
    std::unique_ptr<platform::Engine> engine_;
    platform::Window* window_ = nullptr;  // owned by the engine as its renderer
    std::unique_ptr<platform::ads::SimulatedAdNetwork> ads_;
    std::map<long long, std::vector<platform::ReplayEvent>> replay_;
    std::shared_ptr<checker::Autoplay> autoplay_;
    // A game started while another one runs (a try of the level editor's proof) leaves the
    // editor's proof and the process-wide hooks to the game it runs inside.
    bool nested_ = false;
};

// The game as the binary plays it: built from the command line and run to its end. Content
// that cannot load stops it with the reason logged. Returns the process's exit code: 0, or
// one of the kExit codes above.
int RunGame(const CommandLine& commandLine, RunnerOverrides overrides = {});

// Registers every behaviour the game and the engine provide (once per process).
void RegisterAllBehaviours();
