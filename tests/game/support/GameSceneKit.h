#pragma once
// A small game scene for tests: a temporary assets folder with plain stand-in templates for
// every piece the levels place and every board the controller shows, a scene holding the
// "GameController" object, and an engine with a memory settings store stepped frame by frame.
#include <cstdint>
#include <filesystem>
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
#include "platform/BehaviourRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"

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
    ~GameSceneKit();

    platform::Engine& engine() { return *engine_; }
    platform::Scene& scene() { return engine_->GetScene(); }
    platform::SettingsStore& store() { return engine_->Settings(); }
    platform::LogCapture& log() { return *log_; }
    platform::GameObject& controllerObject() { return *controller_; }
    GameControlScript& gcs() { return *controller_->GetBehaviour<GameControlScript>(); }
    SceneMakeScript& sms() { return *controller_->GetBehaviour<SceneMakeScript>(); }
    BlockMovingScript& bms() { return *controller_->GetBehaviour<BlockMovingScript>(); }

    void Frame() { engine_->Frame(); }
    // Steps until `done` holds or `limit` frames have run; true when it held.
    bool RunUntil(const std::function<bool()>& done, int limit = 2000);
    bool RunUntilStatus(StatusControlScript::GSE gse, int limit = 2000);

    // Live objects named "<path>(Clone)".
    int CountInstances(const std::string& templatePath) const;
    // The "status:" lines logged so far, without the prefix.
    std::vector<std::string> StatusLines() const;

private:
    std::filesystem::path root_;
    std::unique_ptr<platform::LogCapture> log_;
    platform::BehaviourRegistry registry_;
    std::unique_ptr<platform::Engine> engine_;
    platform::GameObject* controller_ = nullptr;
};

}  // namespace flowtest
