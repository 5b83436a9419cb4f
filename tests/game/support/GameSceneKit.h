#pragma once
// A small game scene for tests: a temporary assets folder with plain stand-in templates for
// every piece the levels place and every board the controller shows, a scene holding the
// "GameController" object, and a bare engine (a TestGame) with a memory settings store
// stepped frame by frame.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/board/BlockMovingScript.h"
#include "game/flow/GameControlScript.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/SceneMakeScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "support/TempAssets.h"
#include "support/TestGame.h"

namespace flowtest {

// Puts every process-wide field of the game back to a fresh process's values.
void ResetGameStatics();

// The stand-in templates, by path. Tiles carry the exit and motion behaviours and a "Board"
// child with a grandchild and a great-grandchild; the donut has a kinematic body.
std::map<std::string, nlohmann::json> StandInTemplates();

class GameSceneKit {
public:
    struct Options {
        std::optional<int> storedCompleteScene = std::nullopt;  // "CompleteScene" before start
        std::optional<int> storedRemainLife = std::nullopt;   // "RemainLife" before start
        bool metPieces = true;  // the player has met every kind of piece (no introduction cards)
        bool testMode = false;                   // replay no scramble taps
        std::vector<std::string> leaveOut = {};       // template paths not to write
        std::map<std::string, nlohmann::json> replace = {};  // template paths to write differently
    };

    GameSceneKit() : GameSceneKit(Options{}) {}
    explicit GameSceneKit(Options options);

    platform::Engine& engine() { return game_.Engine(); }
    platform::Scene& scene() { return game_.Scene(); }
    platform::SettingsStore& store() { return game_.Store(); }
    platform::LogCapture& log() { return game_.Log(); }
    platform::GameObject& controllerObject() { return *controller_; }
    GameControlScript& gcs() { return *controller_->GetBehaviour<GameControlScript>(); }
    SceneMakeScript& sms() { return *controller_->GetBehaviour<SceneMakeScript>(); }
    BlockMovingScript& bms() { return *controller_->GetBehaviour<BlockMovingScript>(); }

    void Frame() { game_.Frames(1); }
    // Steps until `done` holds or `limit` frames have run; true when it held.
    bool RunUntil(const std::function<bool()>& done, int limit = 2000) { return game_.RunUntil(done, limit); }
    bool RunUntilStatus(StatusControlScript::GSE gse, int limit = 2000) { return game_.RunUntilStatus(gse, limit); }

    // Live objects named "<path>(Clone)".
    int CountInstances(const std::string& templatePath) { return game_.Instances(templatePath); }
    // The "status:" lines logged so far, without the prefix.
    std::vector<std::string> StatusLines() const { return game_.StatusLines(); }

private:
    TempAssets assets_;
    testing_support::TestGame game_;
    platform::GameObject* controller_ = nullptr;
};

}  // namespace flowtest
