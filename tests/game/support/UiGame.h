#pragma once
// The real game, headless, for the play controls: real templates, real physics, a memory
// settings store seeded before the scene loads, and pointer presses through the real input path.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/GameRunner.h"
#include "game/GameStatics.h"
#include "game/flow/StatusControlScript.h"
#include "game/ui/PieceCardScript.h"
#include "platform/Log.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"

namespace uitest {

using S = StatusControlScript;

struct UiGameOptions {
    std::map<std::string, int> stored;  // settings keys written before the scene loads
    bool dev = false;
    std::string language = "en";
};

class UiGame {
public:
    explicit UiGame(const UiGameOptions& options = {}) {
        CommandLine cl;
        cl.headless = true;
        cl.dev = options.dev;
        cl.language = options.language;
        RunnerOverrides overrides;
        overrides.settings = platform::MakeMemorySettings();
        // A player who has met every kind of piece: no introduction card over the board.
        PieceCardScript::MarkAllMet(*overrides.settings);
        for (const auto& [key, value] : options.stored) overrides.settings->SetInt(key, value);
        overrides.settings->Save();
        overrides.quietLog = true;
        log_ = std::make_unique<platform::LogCapture>();
        runner_ = std::make_unique<GameRunner>(cl, std::move(overrides));
    }
    ~UiGame() {
        runner_.reset();
        ResetGameStatics();
    }

    GameRunner& runner() { return *runner_; }
    platform::Engine& engine() { return runner_->engine(); }
    platform::Scene& scene() { return engine().GetScene(); }
    platform::SettingsStore& store() { return engine().Settings(); }
    platform::LogCapture& log() { return *log_; }

    void Frames(int n = 1) { runner_->Step(n); }
    bool RunUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            runner_->Step(1);
        }
        return done();
    }
    bool RunUntilStatus(S::GSE gse, int limit = 3000) {
        return RunUntil([gse] { return S::sGameStatus == gse; }, limit);
    }

    // A press and, a frame later, a release at an object's world position.
    void Tap(const platform::GameObject& object) {
        Press(object);
        Release(object);
    }
    void Press(const platform::GameObject& object) {
        runner_->PressWorld(object.WorldPosition().xy(), platform::PointerInput::Press);
        Frames(1);
    }
    void Release(const platform::GameObject& object) {
        runner_->PressWorld(object.WorldPosition().xy(), platform::PointerInput::Release);
        Frames(1);
    }

    platform::GameObject* Find(const std::string& name) { return scene().Find(name); }
    int StatusCount(const std::string& name) const { return log_->Count("status:" + name); }

private:
    std::unique_ptr<platform::LogCapture> log_;
    std::unique_ptr<GameRunner> runner_;
};

// The text a label shows, or a mark that it has none.
inline std::string TextOf(platform::GameObject* o) { return o && o->text ? o->text->text : "<no label>"; }

}  // namespace uitest
