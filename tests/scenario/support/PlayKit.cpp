/*
 * Lets a test play the real game and look at the result. Options are turned into a seeded settings
 * file and a configured game; the test then taps world positions and steps frames so the game can
 * react. Lookups go through the scene's controller to its pieces and board, so they need a game
 * scene that is already up. Stored values are read and written through a separate opening of the
 * settings file, which shows what was saved and not what the running game holds in memory.
 */
#include "scenario/support/PlayKit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/levels/SceneMakeScript.h"
#include "game/ui/HintButtonScript.h"
#include "game/ui/PieceCardScript.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"

namespace play {

// "Donuts_0_1(Clone)" gives "Donuts_0_1". Just one suffix is cut, and a name that is nothing but
// "(Clone)" stays whole, so the result is empty only for an empty name.
std::string TemplateOf(const platform::GameObject& object) {
    std::string name = object.Name();
    const std::string clone = "(Clone)";
    if (name.size() > clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0)
        name.resize(name.size() - clone.size());
    return name;
}

namespace {

testing_support::TestGameBuilder HowToPlay(const PlayOptions& options) {
    testing_support::TestGameBuilder how;
    // The options are captured by value, so the seed does not depend on how long the caller's
    // object lives.
    how.FileStore().Scramble(options.scramble).Seed([options](platform::SettingsStore& store) {
        store.SetInt("CompleteScene", options.completeScene);
        store.SetInt("RemainLife", options.remainLife);
    });
    if (options.metPieces) how.MetEveryPiece();
    if (options.seed) how.Seed(options.seed);
    // Settings left empty are not passed on at all, so the builder's own defaults stay in force.
    // The clock offset counts only when a clock time is given.
    if (!options.inputFile.empty()) how.InputFile(options.inputFile);
    if (!options.levelCode.empty()) how.LevelCode(options.levelCode);
    if (!options.daily.empty()) how.Daily(options.daily);
    if (options.clockUtc) how.ManualClock(*options.clockUtc, options.clockOffset);
    if (!options.language.empty()) how.Language(options.language);
    return how;
}

}  // namespace

PlayGame::PlayGame(PlayOptions options) : game_(HowToPlay(options)) {}

// Objects fetched before this call belong to the closed game, so callers must look them up again.
void PlayGame::Reopen() {
    // The game saves every change as it happens; closing it loses nothing. The log starts
    // again with the new process.
    game_.Close();
    // Cleared between closing and opening, so counts taken later leave out the old run but include
    // the new one's first lines.
    game_.Log().Clear();
    game_.Open();
}

// Returns the frames stepped before the condition held: 0 when it held already, -1 when it never
// did. A limit of 60 means up to 61 checks but 60 steps, so callers test for >= 0, not for truth.
int PlayGame::StepUntil(const std::function<bool()>& done, int limit) {
    for (int frames = 0; frames <= limit; ++frames) {
        if (done()) return frames;
        if (frames < limit) Step();
    }
    return -1;
}

GameControlScript& PlayGame::Controller() {
    platform::GameObject* controller = scene().Find("GameController");
    if (controller == nullptr || controller->GetBehaviour<GameControlScript>() == nullptr)
        throw std::logic_error("the game scene has no controller");
    return *controller->GetBehaviour<GameControlScript>();
}

BlockMovingScript& PlayGame::Board() {
    auto* board = scene().Find("GameController")->GetBehaviour<BlockMovingScript>();
    if (board == nullptr) throw std::logic_error("the game scene has no board");
    return *board;
}

std::vector<platform::GameObject*> PlayGame::LivePieces() {
    std::vector<platform::GameObject*> live;
    // The list can still hold references to objects that are gone; those give null and are left
    // out.
    for (const platform::ObjectRef& piece : Controller().allPieces)
        if (platform::GameObject* go = piece.get()) live.push_back(go);
    return live;
}

// Gives the first live match in the controller's order, or null. Callers that cannot go on without
// the piece must check, as Donut does by throwing.
platform::GameObject* PlayGame::Piece(const std::string& templateName) {
    for (platform::GameObject* go : LivePieces())
        if (TemplateOf(*go) == templateName) return go;
    return nullptr;
}

platform::GameObject& PlayGame::Donut() {
    platform::GameObject* donut = Piece("Donuts_0_1");
    if (donut == nullptr) throw std::logic_error("the level has no donut");
    return *donut;
}

// Asking for the neighbour of an empty cell at the edge, such as column -1, throws instead of
// reading outside the board. A cell inside the board that holds no tile throws as well.
platform::GameObject& PlayGame::Tile(int line, int column) {
    BlockMovingScript& board = Board();
    if (line < 0 || line >= board.mSdLine || column < 0 || column >= board.mSdColumn)
        throw std::out_of_range("no such cell");
    platform::GameObject* tile = board.allocateDatas[line][column]->blockObject.get();
    if (tile == nullptr) throw std::logic_error("the cell has no tile");
    return *tile;
}

void PlayGame::Tap(platform::Vec2 world) { game_.Tap(world); }

void PlayGame::HangDonutAt(platform::Vec3 world) {
    platform::GameObject& donut = Donut();
    donut.SetWorldPosition(world);
    // The tongs hold it where it hangs.
    if (platform::GameObject* tongs = Piece("Tong_0_4")) tongs->SetWorldPosition(world);
}

// The change goes through a second store on the same file, so the game's own copy is left as it
// was. A failed save throws, or the test would go on against an unchanged file.
void PlayGame::StoreAsAnotherProgram(const std::function<void(platform::SettingsStore&)>& change) const {
    auto store = platform::OpenSqliteSettings(game_.StorePath());
    change(*store);
    if (!store->Save()) throw std::runtime_error("the other program could not save");
}

int PlayGame::StoredInt(const std::string& key, int missing) const {
    auto store = platform::OpenSqliteSettings(game_.StorePath());
    return store->GetInt(key, missing);
}

std::string PlayGame::StoredString(const std::string& key, const std::string& missing) const {
    auto store = platform::OpenSqliteSettings(game_.StorePath());
    return store->GetString(key, missing);
}

void PlayGame::Press(const std::string& path) {
    platform::GameObject* o = scene().FindPath(path);
    if (o == nullptr) throw std::logic_error("nothing at " + path);
    Tap(o->WorldPosition().xy());
}

void PlayGame::GiveUpTheTry() {
    Press("TryAgainButton");
    // The question does not have to appear; when it does not, the first press is the whole action.
    if (scene().Find("RetryQuestion(Clone)") != nullptr) Press("RetryQuestion(Clone)/GiveUpButton");
}

bool PlayGame::LoggedLineStarting(const std::string& prefix) const {
    const auto& lines = game_.Log().Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// Follows the hint finger: each round asks for a hint, then taps where it points, until that is
// the roll button. False means no finger appeared, the roll did not reach the basket, or 40 hints
// were used up.
bool PlayGame::WinByHints() {
    for (int tap = 0; tap < 40; ++tap) {
        Tap(scene().Find("HintButton")->WorldPosition().xy());
        platform::GameObject* finger = scene().Find(HintButtonScript::kFingerName);
        if (finger == nullptr) return false;
        // The finger is drawn shifted from its target, so the shift is taken off to get the point
        // to tap.
        const platform::Vec3 at = finger->WorldPosition() - SceneMakeScript::sFingerDiff;
        platform::GameObject* roll = Piece("RollButton_0_5");
        // Positions are floats that have been through a subtraction, so they are compared within a
        // thousandth, not for equality.
        if (roll && std::abs(at.x - roll->WorldPosition().x) < 1e-3 && std::abs(at.y - roll->WorldPosition().y) < 1e-3) {
            // Counted before the roll, so a win logged earlier in the same run is not taken for
            // this one.
            const int wins = CountStatus("BASKET_IN");
            Tap(roll->WorldPosition().xy());
            StepUntil([&] { return CountStatus("BASKET_IN") > wins || Status() == GSE::GO_TO_NEXT; }, 60 * 30);
            return CountStatus("BASKET_IN") > wins;
        }
        Tap(at.xy());
        // The slide gets its frames before the next hint is asked for, so that hint starts from
        // the moved board.
        Step(kSlideFrames);
    }
    return false;
}

}  // namespace play
