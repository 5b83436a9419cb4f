/*
 * Writes a set of JSON templates and a one-object scene into a temporary folder, then starts a
 * test game on it. The templates come from a default map, which the options can change or thin out
 * before the files are written. The engine's builder then gets the folder, the scene name and a
 * function that seeds the settings store. The files must be in place before the game is built, and
 * the constructor's initialiser keeps that order.
 */
#include "game/support/GameSceneKit.h"

#include "game/GameStatics.h"
#include "game/ads/AdsHandleScript.h"
#include "game/lives/TimeHandleScript.h"
#include "game/ui/PieceCardScript.h"
#include "platform/Templates.h"

namespace flowtest {
using nlohmann::json;

// The leading colons pick the global function; without them this one would call itself without
// end.
void ResetGameStatics() { ::ResetGameStatics(); }

namespace {

// A body without a collider has no mass and never falls, so every stand-in piece carries a
// small trigger on its root.
json MassTrigger() { return {{"type", "Collider2D"}, {"circle", {{"radius", 0.1}}}, {"trigger", true}}; }

// Board, Edge and Tip are nested three levels deep with Badge beside Board, so code that walks a
// tile's children can be tested beyond the first level.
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
        // Kinds without a path are skipped. The rfind test matches names that begin with "Nail",
        // which get the plain piece below instead of a tile with motion.
        if (path.empty() || path.rfind("Nail", 0) == 0) continue;
        t[path] = Tile(path);
    }
    for (const char* path : {"Nail_0_2_3", "Nail2_0_2_3_1", "Nail3_0_2_3_2", "Tong_0_4", "RollButton_0_5",
                             "CounterBoard_0_6", "Basket_0_2_5"})
        t[path] = Piece(path);
    json donut = Piece("Donuts_0_1");
    // Kinematic, so the donut hangs until something releases it. The second collider is solid,
    // unlike the small trigger that every piece has.
    donut["components"].push_back({{"type", "Rigidbody2D"}, {"body", "kinematic"}});
    donut["components"].push_back({{"type", "Collider2D"}, {"circle", {{"radius", 0.3}}}});
    t["Donuts_0_1"] = donut;
    // These have no behaviours, sprites or colliders: they can be made and counted but do nothing
    // themselves.
    for (const char* path : {"TrainingObject", "AdsBoard", "FinishObject", "NGSound", "FireWork"})
        t[path] = {{"name", path}, {"position", {0, 0, 0}}};
    return t;
}

namespace {

// Writes the stand-in templates and a game scene of the controller alone into `assets`.
const TempAssets& WriteStandIns(const TempAssets& assets, const GameSceneKit::Options& options) {
    auto templates = StandInTemplates();
    // Replacements are applied before removals, so a path named in both is left out. A replacement
    // may also add a path that the defaults lack.
    for (auto& [path, description] : options.replace) templates[path] = description;
    for (const auto& path : options.leaveOut) templates.erase(path);
    for (const auto& [path, description] : templates) assets.Write("templates/" + path + ".json", description.dump(1));

    json controller = {{"name", "GameController"},
                       {"components", json::array({{{"type", "StatusControlScript"}},
                                                   {{"type", "GameControlScript"}},
                                                   {{"type", "SceneMakeScript"}},
                                                   {{"type", "BlockMovingScript"}}})}};
    assets.Write("scenes/game.json", json{{"objects", json::array({controller})}}.dump(1));
    // Returning the folder lets the constructor write the files and pass the result on within one
    // initialiser.
    return assets;
}

testing_support::TestGameBuilder HowToPlay(const TempAssets& assets, const GameSceneKit::Options& options) {
    testing_support::TestGameBuilder how;
    how.BareEngine()
        .Assets(assets.Root())
        .Scramble(!options.testMode)
        .Scene("game")
        .Seed([options](platform::SettingsStore& store) {
            // An unset option leaves its key missing from the store, which is different from
            // storing 0. The options are captured by value, so the function does not depend on the
            // caller's copy still existing.
            if (options.storedCompleteScene) store.SetInt("CompleteScene", *options.storedCompleteScene);
            if (options.storedRemainLife) store.SetInt("RemainLife", *options.storedRemainLife);
            if (options.metPieces) PieceCardScript::MarkAllMet(store);
        });
    return how;
}

}  // namespace

// `assets_` is declared before `game_` and so is built first; swapping the two members would write
// into a folder that does not exist yet.
GameSceneKit::GameSceneKit(Options options) : game_(HowToPlay(WriteStandIns(assets_, options), options)) {
    // The kit's accessors dereference this pointer unchecked, so they must not be called once a
    // test has destroyed the controller.
    controller_ = scene().Find("GameController");
}

}  // namespace flowtest
