#pragma once
// A bare engine for the presentation pieces: the game's own templates and behaviours, a
// memory settings store, a chosen language and screen size, and frames of any length.
#include <memory>
#include <string>

#include "game/GameStatics.h"
#include "game/Registration.h"
#include "platform/BehaviourRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

namespace presentationtest {

class PresentationKit {
public:
    struct Options {
        std::string language = "en";
        int width = 1080;
        int height = 1920;
        std::string assets = DONUT_SOURCE_ASSETS;
        std::unique_ptr<platform::SettingsStore> settings = nullptr;  // null: a fresh memory store
    };

    PresentationKit() : PresentationKit(Options{}) {}
    explicit PresentationKit(Options options) {
        ResetGameStatics();
        platform::Log::SetStderr(false);
        RegisterGameBehaviours(registry_);
        platform::EngineServices s;
        s.templates = std::make_unique<platform::Templates>(options.assets);
        s.settings = options.settings ? std::move(options.settings) : platform::MakeMemorySettings();
        s.language = options.language;
        s.screenWidth = options.width;
        s.screenHeight = options.height;
        engine_ = std::make_unique<platform::Engine>(std::move(s), registry_);
    }
    ~PresentationKit() {
        engine_.reset();
        ResetGameStatics();
    }

    platform::Engine& engine() { return *engine_; }
    platform::Scene& scene() { return engine_->GetScene(); }
    platform::Camera& camera() { return scene().MainCamera(); }

    void Frame(float dt = platform::kFrameTime) { engine_->Frame(dt); }
    void Frames(int n, float dt = platform::kFrameTime) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Live, not yet destroyed objects with this exact name.
    int Count(const std::string& name) const {
        int n = 0;
        for (auto* o : engine_->GetScene().Objects())
            if (o->Name() == name && !o->IsDestroyed()) ++n;
        return n;
    }

private:
    platform::BehaviourRegistry registry_;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace presentationtest
