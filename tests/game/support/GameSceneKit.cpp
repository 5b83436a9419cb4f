#include "game/support/GameSceneKit.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

#include "game/GameStatics.h"
#include "game/Registration.h"
#include "game/ads/AdsHandleScript.h"
#include "game/lives/TimeHandleScript.h"
#include "game/ui/PieceCardScript.h"
#include "platform/Templates.h"

namespace flowtest {
namespace fs = std::filesystem;
using nlohmann::json;

void ResetGameStatics() { ::ResetGameStatics(); }

namespace {

// A body without a collider has no mass and never falls, so every stand-in piece carries a
// small trigger on its root.
json MassTrigger() { return {{"type", "Collider2D"}, {"circle", {{"radius", 0.1}}}, {"trigger", true}}; }

json Tile(const std::string& name) {
    return {{"name", name},
            {"sprite", "tile_frame"},
            {"components", json::array({{{"type", "DefaultGOScript"}}, {{"type", "BlockScript"}}, MassTrigger()})},
            {"children",
             json::array({{{"name", "Board"},
                           {"sprite", "plank"},
                           {"children",
                            json::array({{{"name", "Edge"},
                                          {"sprite", "edge"},
                                          {"children", json::array({{{"name", "Tip"}, {"sprite", "tip"}}})}}})}},
                          {{"name", "Badge"}, {"sprite", "badge"}}})}};
}

json Piece(const std::string& name) {
    return {{"name", name}, {"sprite", "piece"}, {"components", json::array({{{"type", "DefaultGOScript"}}, MassTrigger()})}};
}

}  // namespace

std::map<std::string, json> StandInTemplates() {
    std::map<std::string, json> t;
    for (int kind = 0; kind <= 20; ++kind) {
        std::string path = SceneMakeScript::GetBlockName(static_cast<SceneMakeScript::BN>(kind));
        if (path.empty() || path.rfind("Nail", 0) == 0) continue;
        t[path] = Tile(path);
    }
    for (const char* path : {"Nail_0_2_3", "Nail2_0_2_3_1", "Nail3_0_2_3_2", "Tong_0_4", "RollButton_0_5",
                             "CounterBoard_0_6", "Basket_0_2_5"})
        t[path] = Piece(path);
    json donut = Piece("Donuts_0_1");
    donut["components"].push_back({{"type", "Rigidbody2D"}, {"body", "kinematic"}});
    donut["components"].push_back({{"type", "Collider2D"}, {"circle", {{"radius", 0.3}}}});
    t["Donuts_0_1"] = donut;
    for (const char* path : {"TrainingObject", "AdsBoard", "FinishObject", "NGSound", "FireWork"})
        t[path] = {{"name", path}, {"position", {0, 0, 0}}};
    return t;
}

GameSceneKit::GameSceneKit(Options options) {
    static std::atomic<int> counter{0};
    root_ = fs::temp_directory_path() /
            ("flowkit_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::create_directories(root_ / "templates");
    fs::create_directories(root_ / "scenes");

    auto templates = StandInTemplates();
    for (auto& [path, description] : options.replace) templates[path] = description;
    for (const auto& path : options.leaveOut) templates.erase(path);
    for (const auto& [path, description] : templates) std::ofstream(root_ / "templates" / (path + ".json")) << description.dump(1);

    json controller = {{"name", "GameController"},
                       {"components", json::array({{{"type", "StatusControlScript"}},
                                                   {{"type", "GameControlScript"}},
                                                   {{"type", "SceneMakeScript"}},
                                                   {{"type", "BlockMovingScript"}}})}};
    std::ofstream(root_ / "scenes" / "game.json") << json{{"objects", json::array({controller})}}.dump(1);

    ResetGameStatics();
    StatusControlScript::sTestMode = options.testMode;
    platform::Log::SetStderr(false);
    log_ = std::make_unique<platform::LogCapture>();
    RegisterGameBehaviours(registry_);

    platform::EngineServices services;
    services.templates = std::make_unique<platform::Templates>(root_.string());
    services.settings = platform::MakeMemorySettings();
    engine_ = std::make_unique<platform::Engine>(std::move(services), registry_);
    if (options.storedCompleteScene) store().SetInt("CompleteScene", *options.storedCompleteScene);
    if (options.storedRemainLife) store().SetInt("RemainLife", *options.storedRemainLife);
    if (options.metPieces) PieceCardScript::MarkAllMet(store());
    store().Save();

    scene().LoadScene("game");
    controller_ = scene().Find("GameController");
}

GameSceneKit::~GameSceneKit() {
    engine_.reset();
    log_.reset();
    ResetGameStatics();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

bool GameSceneKit::RunUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        Frame();
    }
    return done();
}

bool GameSceneKit::RunUntilStatus(StatusControlScript::GSE gse, int limit) {
    return RunUntil([gse] { return StatusControlScript::sGameStatus == gse; }, limit);
}

int GameSceneKit::CountInstances(const std::string& templatePath) const {
    int n = 0;
    for (auto* o : engine_->GetScene().Objects())
        if (o->Name() == templatePath + "(Clone)" && !o->IsDestroyed()) ++n;
    return n;
}

std::vector<std::string> GameSceneKit::StatusLines() const {
    std::vector<std::string> lines;
    for (const auto& line : log_->Lines())
        if (line.rfind("status:", 0) == 0) lines.push_back(line.substr(7));
    return lines;
}

}  // namespace flowtest
