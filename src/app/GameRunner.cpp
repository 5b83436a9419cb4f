#include "app/GameRunner.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "app/AppIdentity.h"
#include "app/SceneDump.h"
#include "app/checker/Autoplay.h"
#include "app/checker/EditorProof.h"
#include "game/editor/LevelProver.h"
#include "game/GameStatics.h"
#include "game/Registration.h"
#include "game/levels/CodedLevels.h"
#include "game/levels/DailyLevels.h"
#include "game/ui/DisplaySettingScript.h"
#include "model/daily/CivilDate.h"
#include "model/levels/LevelCode.h"
#include "platform/Audio.h"
#include "platform/Host.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Templates.h"
#include "platform/Window.h"
#include "platform/effects/EngineBehaviours.h"
#include "platform/files/ReadAtMost.h"

#include <SDL.h>

void RegisterAllBehaviours() {
    static bool done = false;
    if (done) return;
    done = true;
    platform::RegisterEngineBehaviours(platform::BehaviourRegistry::Global());
    RegisterGameBehaviours(platform::BehaviourRegistry::Global());
}

namespace {

// A replay of a long session is a few MB; a file far past that is a mistake, not a replay.
constexpr std::size_t kMaxReplayBytes = 32 * 1024 * 1024;

// A burst of fast play leaves the rest of a 60 Hz frame for drawing.
constexpr double kBurstSeconds = 0.010;

// How long nothing but ambient sprites must have changed, with nothing going on unseen,
// before a run loop that can rest does: the roll button swings this long after the last
// change, then stands still with the rest until input comes.
constexpr double kStillSecondsBeforeRest = 2.0;

// The frames one simulated video takes from the offer's yes: its load, then its playing.
long long VideoFrames(const platform::ads::AdsConfig& ads) {
    return static_cast<long long>(std::ceil((ads.loadDelaySeconds + ads.videoSeconds) / platform::kFrameTime));
}

}  // namespace

GameRunner::GameRunner(const CommandLine& commandLine, RunnerOverrides overrides)
    : cl_(commandLine), nested_(platform::Engine::HasCurrent()) {
    RegisterAllBehaviours();
    NameDataFolder();
    // A game run inside another one shares its ad services, and so the broker's state.
    if (nested_) ResetSceneStatics();
    else ResetGameStatics();
    if (!cl_.logFile.empty() && !platform::Log::OpenFile(cl_.logFile))
        platform::Log::Error("cannot open the log file " + cl_.logFile);
    if (overrides.quietLog) platform::Log::SetStderr(false);

    platform::EngineServices s;
    s.templates = std::make_unique<platform::Templates>(
        cl_.assets.empty() ? FindGameAssets("donutdrop") : cl_.assets, overrides.content);
    s.settings = overrides.settings ? std::move(overrides.settings) : platform::OpenGameSettings(cl_.settingsPath);
    s.clock = overrides.clock ? std::move(overrides.clock) : platform::MakeSystemClock();
    if (!cl_.language.empty()) platform::SetLanguageOverride(cl_.language);
    s.language = platform::DetectLanguage();
    s.seed = cl_.seed;
    s.screenWidth = cl_.width;
    s.screenHeight = cl_.height;
    if (!cl_.headless) {
        // The window exists before the scene loads, so display fitting sees its real size.
        platform::WindowSettings ws;
        ws.title = kWindowTitle;
        ws.icon = s.templates->SpriteFile(kIconSprite);
        ws.width = cl_.width;
        ws.height = cl_.height;
        ws.widestShape = DisplaySettingScript::kPortraitAspect;
        auto window = std::make_unique<platform::Window>(*s.templates, ws);
        window->SetTextLanguage(s.language);
        window_ = window.get();
        s.screenWidth = window->Width();
        s.screenHeight = window->Height();
        s.renderer = std::move(window);
    }
    // Sound opens while the first frame is made, once the window has started SDL's video.
    s.audio = cl_.headless ? platform::MakeSilentAudio(*s.templates) : platform::MakeMixerAudioInBackground(*s.templates);
    engine_ = std::make_unique<platform::Engine>(std::move(s));
    engine_->AddFrameHook([this](float) { engine_->Audio().Poll(false); });
    try {
        StartGame(overrides);
    } catch (...) {
        engine_->Audio().Poll(true);
        throw;
    }
}

void GameRunner::StartGame(RunnerOverrides& overrides) {
    if (!cl_.inputFile.empty())
        for (const auto& e :
             platform::ParseReplay(platform::ReadFileAtMost(cl_.inputFile, kMaxReplayBytes, "an input replay")))
            replay_[e.frame].push_back(e);

    platform::ads::AdsConfig ads = cl_.ads;
    platform::ads::ReadAdIds(engine_->Settings(), ads.ids);
    if (overrides.beforeScene) overrides.beforeScene(*engine_);
    else ads_ = platform::ads::InstallSimulatedAds(*engine_, ads);

    if (!cl_.levelCode.empty()) {
        const model::DecodedLevel decoded = model::DecodeLevel(cl_.levelCode);
        if (!decoded.level) throw std::runtime_error("--level: " + decoded.error);
        CodedLevels::Play(*decoded.level);
        platform::Log::Info("playing a level from its code");
    }
    if (!nested_) InstallEditorProver();
    if (!cl_.dailyDate.empty()) {
        const std::optional<model::CivilDate> day = model::ParseIsoDate(cl_.dailyDate);
        if (!day || !DailyLevels::Play(*day)) throw std::runtime_error("--daily: no daily puzzle of " + cl_.dailyDate);
    }
    engine_->GetScene().LoadScene(cl_.scene);
    if (cl_.autoplay)
        autoplay_ = checker::InstallAutoplay(*engine_, engine_->GetTemplates().Root(), /*quitAtEnd=*/cl_.headless,
                                             VideoFrames(ads));
    // The developer controls, and the refill clock's raw elapsed time that only a developer
    // reads, are shown with --dev only.
    if (cl_.dev)
        for (platform::GameObject* o : engine_->GetScene().Objects())
            if (o->Name() == "DevControls" || o->Path() == "ClockObject/MessageText") o->SetActive(true);
    SetHostHooks();
}

void GameRunner::SetHostHooks() {
    platform::SetPageHook("dumpScene", [this] { return DumpScene(*engine_).dump(1); });
}

void GameRunner::InstallEditorProver() {
    // Each try of a proof starts a game of its own, which takes over the page's hooks and the
    // log's console; they are this game's again once it has started.
    InstallLevelProver(checker::MakeEditorProver(*engine_, engine_->GetTemplates().Root(),
                                                 [this, console = platform::Log::StderrEnabled()] {
                                                     SetHostHooks();
                                                     platform::Log::SetStderr(console);
                                                 }));
}

GameRunner::~GameRunner() {
    if (!nested_) InstallLevelProver(nullptr);
    // Sound has finished opening before the window stops SDL's video. The scene goes
    // before the ad services that its behaviours talk to.
    engine_->Audio().Poll(true);
    engine_.reset();
    ads_.reset();
}

void GameRunner::FeedReplay() {
    auto it = replay_.find(static_cast<long long>(engine_->FrameCount()));
    if (it == replay_.end()) return;
    for (const auto& e : it->second) {
        if (!e.key.empty()) {
            engine_->GetInput().QueueKey(e.key);
            continue;
        }
        platform::Vec2 screen = e.point;
        if (e.world)
            screen = engine_->GetScene().MainCamera().WorldToScreen(e.point, engine_->ScreenWidth(), engine_->ScreenHeight());
        engine_->GetInput().Queue({e.kind, screen});
    }
}

void GameRunner::PressWorld(platform::Vec2 world, platform::PointerInput::Kind kind) {
    platform::Vec2 screen =
        engine_->GetScene().MainCamera().WorldToScreen(world, engine_->ScreenWidth(), engine_->ScreenHeight());
    engine_->GetInput().Queue({kind, screen});
}

void GameRunner::Step(long long frames) {
    for (long long i = 0; i < frames && !engine_->QuitRequested(); ++i) {
        FeedReplay();
        engine_->Frame(platform::kFrameTime);
    }
}

int GameRunner::Run() {
    if (window_) RunWindow();
    else if (cl_.frames) Step(*cl_.frames);
    else
        while (!engine_->QuitRequested()) Step(1);
    return Finish();
}

void GameRunner::RunWindow() {
    // Whole game frames of exactly 1/60 s, as many as real time asks for, then one drawing:
    // a 60 Hz and a 120 Hz screen play the same game. The first pass runs the first game
    // frame at once and draws it: the first picture shown is the level laid out, not the
    // scene before its behaviours started. After that the window draws only after a game
    // frame, and only what looks different, then rests until the next frame is due (or
    // input comes). Once nothing but ambient sprites has changed for a while and nothing goes
    // on unseen, the loop rests (a page then asks for no frames at all) until input comes or a
    // clock on screen ticks; such a tick shows and the loop rests again.
    const double step = platform::kFrameTime;
    double pending = step;
    std::uint64_t last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    bool advanced = true;
    // Frames of fast play owed: the pace's speed added each tick, one taken per frame played.
    double fastShare = 0;
    const long long stillFramesBeforeRest = static_cast<long long>(std::ceil(kStillSecondsBeforeRest / step));
    long long stillFrames = 0;
    bool rested = false;
    const bool canRest = platform::LoopRests();
    engine_->GetPace().Honour(true);
    platform::RunMainLoop([=, this]() mutable {
        if (engine_->QuitRequested()) return platform::LoopStep::Done;
        window_->PumpEvents(*engine_);
        std::uint64_t now = SDL_GetPerformanceCounter();
        // Woken from a rest: one frame at once, no time owed for the rest itself.
        const bool wokenForTime = rested && engine_->GetInput().Quiet();
        if (rested) {
            pending = step;
            last = now;
            rested = false;
            if (!wokenForTime) stillFrames = 0;
        }
        pending += std::min(0.25, static_cast<double>(now - last) / ticksPerSecond);
        last = now;
        const std::uint64_t burstStart = now;
        for (int catchUp = 0; pending >= step && catchUp < 8 && !engine_->QuitRequested(); ++catchUp) {
            pending -= step;
            // Fast play: several whole game frames for this one frame of real time, read
            // again after each (the game slows down once the next try is on the board). A
            // burst stops early rather than leave no time to draw; what it skips is lost
            // speed, never a frame.
            fastShare += engine_->GetPace().FramesPerTick();
            for (int played = 0; fastShare >= 1.0 && !engine_->QuitRequested(); ++played) {
                if (played > 0 && (fastShare > engine_->GetPace().FramesPerTick() ||
                                   static_cast<double>(SDL_GetPerformanceCounter() - burstStart) / ticksPerSecond >
                                       kBurstSeconds)) {
                    fastShare = 0;
                    break;
                }
                fastShare -= 1.0;
                FeedReplay();
                engine_->Frame(platform::kFrameTime);
                advanced = true;
                if (cl_.frames && static_cast<long long>(engine_->FrameCount()) >= *cl_.frames) engine_->Quit();
            }
        }
        if (advanced || window_->NeedsRedraw()) {
            window_->Draw(engine_->GetScene());
            window_->Present();
            const bool quiet = engine_->Quiet() && !window_->NeedsRedraw();
            stillFrames = quiet && (wokenForTime || !window_->ShowedLastingChange()) ? stillFrames + 1 : 0;
            advanced = false;
        }
        if (pending >= step || engine_->QuitRequested()) return platform::LoopStep::Busy;
        if (canRest && stillFrames >= stillFramesBeforeRest) {
            platform::RestAtMost(engine_->WakeWithinSeconds());
            rested = true;
            return platform::LoopStep::Rest;
        }
        window_->WaitForEvents(static_cast<int>(std::ceil((step - pending) * 1000.0)));
        return platform::LoopStep::Busy;
    });
}

bool GameRunner::SaveScreenshot(const std::string& path) {
    auto renderer = platform::MakeSoftwareRenderer(engine_->GetTemplates(), engine_->ScreenWidth(), engine_->ScreenHeight());
    if (!renderer) return false;
    renderer->SetTextLanguage(engine_->Language());
    renderer->Draw(engine_->GetScene());
    return renderer->SaveScreenshot(path);
}

int RunGame(const CommandLine& commandLine, RunnerOverrides overrides) {
    try {
        // On the heap, not in this frame: in a page, Run hands the frames to the browser and
        // the stack unwinds past the delete, while the game goes on.
        auto* runner = new GameRunner(commandLine, std::move(overrides));
        const int code = runner->Run();
        delete runner;
        return code;
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("cannot start the game: ") + e.what());
        return kExitCannotStart;
    }
}

int GameRunner::Finish() {
    int code = 0;
    if (!cl_.screenshot.empty() && !SaveScreenshot(cl_.screenshot)) code = kExitNotWritten;
    if (!cl_.dumpScene.empty() && !WriteSceneDump(*engine_, cl_.dumpScene)) code = kExitNotWritten;
    engine_->Settings().Save();
    if (autoplay_ && autoplay_->GaveUp()) code = kExitAutoplayGaveUp;
    return code;
}
