#pragma once
// The real game, headless, for the play controls (a TestGame): real templates, real physics,
// a memory settings store seeded before the scene loads, and pointer presses through the
// real input path.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/GameRunner.h"
#include "game/flow/StatusControlScript.h"
#include "platform/Log.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"
#include "support/TestGame.h"

namespace uitest {

using S = StatusControlScript;

struct UiGameOptions {
    std::map<std::string, int> stored;  // settings keys written before the scene loads
    bool dev = false;
    std::string language = "en";
};

inline testing_support::TestGameBuilder HowToPlay(const UiGameOptions& options) {
    testing_support::TestGameBuilder how;
    how.Dev(options.dev).Language(options.language).MetEveryPiece().Seed(
        [stored = options.stored](platform::SettingsStore& store) {
            for (const auto& [key, value] : stored) store.SetInt(key, value);
        });
    return how;
}

class UiGame {
public:
    explicit UiGame(const UiGameOptions& options = {}) : game_(HowToPlay(options)) {}

    GameRunner& runner() { return game_.Runner(); }
    platform::Engine& engine() { return game_.Engine(); }
    platform::Scene& scene() { return game_.Scene(); }
    platform::SettingsStore& store() { return game_.Store(); }
    platform::LogCapture& log() { return game_.Log(); }

    void Frames(int n = 1) { game_.Frames(n); }
    bool RunUntil(const std::function<bool()>& done, int limit = 3000) { return game_.RunUntil(done, limit); }
    bool RunUntilStatus(S::GSE gse, int limit = 3000) { return game_.RunUntilStatus(gse, limit); }

    // A press and, a frame later, a release at an object's world position.
    void Tap(const platform::GameObject& object) {
        Press(object);
        Release(object);
    }
    void Press(const platform::GameObject& object) { game_.Press(object.WorldPosition().xy()); }
    void Release(const platform::GameObject& object) { game_.Release(object.WorldPosition().xy()); }

    platform::GameObject* Find(const std::string& name) { return scene().Find(name); }
    int StatusCount(const std::string& name) const { return game_.CountStatus(name); }

private:
    testing_support::TestGame game_;
};

// The text a label shows, or a mark that it has none.
inline std::string TextOf(platform::GameObject* o) { return o && o->text ? o->text->text : "<no label>"; }

}  // namespace uitest
