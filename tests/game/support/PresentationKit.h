#pragma once
// A bare engine for the presentation pieces (a TestGame): the game's own templates and behaviours, a
// memory settings store, a chosen language and screen size, and frames of any length.
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "support/SavingAsTold.h"
#include "support/TestGame.h"

namespace presentationtest {

class PresentationKit {
public:
    struct Options {
        std::string language = "en";
        int width = 1080;
        int height = 1920;
        std::string assets = DONUT_SOURCE_ASSETS;
        // When set, the memory store says it is saving only while this holds.
        std::shared_ptr<const bool> saving = nullptr;
    };

    PresentationKit() : PresentationKit(Options{}) {}
    explicit PresentationKit(const Options& options) : game_(HowToShow(options)) {}

    platform::Engine& engine() { return game_.Engine(); }
    platform::Scene& scene() { return game_.Scene(); }
    platform::Camera& camera() { return scene().MainCamera(); }
    // The store that says it is saving as told (Options::saving), or null.
    testing_support::SavingAsTold* savingStore() { return game_.SavingStore(); }

    void Frame(float dt = platform::kFrameTime) { engine().Frame(dt); }
    void Frames(int n, float dt = platform::kFrameTime) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Live, not yet destroyed objects with this exact name.
    int Count(const std::string& name) {
        int n = 0;
        for (auto* o : scene().Objects())
            if (o->Name() == name && !o->IsDestroyed()) ++n;
        return n;
    }

private:
    static testing_support::TestGameBuilder HowToShow(const Options& options) {
        testing_support::TestGameBuilder how;
        how.BareEngine().Assets(options.assets).Language(options.language).Screen(options.width, options.height);
        if (options.saving) how.SavingWhile(options.saving);
        return how;
    }

    testing_support::TestGame game_;
};

}  // namespace presentationtest
