/*
 * Plays a level in a headless game through the same presses a player would make, and reports what
 * happened. PlayTry opens the level, taps the tiles, applies the perturbation, presses the roll
 * button and then follows the donut frame by frame until a status ends the roll. OpenLevel,
 * TapTiles and PressRollButton also serve the nested try, and must be called in that order.
 * SetTryAssets has to come first, since every game opened here reads its files from that root.
 */
#include "app/checker/RealTry.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "app/GameRunner.h"
#include "app/checker/SceneLookup.h"
#include "app/checker/StatusWatch.h"
#include "game/board/BlockMovingScript.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/SceneMakeScript.h"
#include "game/pieces/DonutsScript.h"
#include "game/ui/PieceCardScript.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"

namespace checker {

using tapboard::Tap;
namespace {

using SCS = StatusControlScript;

std::string gAssets;
std::shared_ptr<platform::SharedContent> gContent;  // the files every try reads, parsed once

constexpr int kSettleFrames = 120;   // a slide takes 20 frames
constexpr int kPuzzleFrames = 1200;  // building and scrambling the longest level takes far less
// How close the donut must come to a cell, in cells beyond its own radius, for the cell to
// count as met: turning tiles decided later than this would still be reached in time.
constexpr float kNearMargin = 0.3f;

// Returns at once when nothing moves. The loop looks before each step, so the last step needs the
// extra look at the end.
bool WaitForRest(GameRunner& game) {
    for (int i = 0; i < kSettleFrames; ++i) {
        if (SCS::GetMovingBlockStatus() == SCS::STOP) return true;
        game.Step(1);
    }
    return SCS::GetMovingBlockStatus() == SCS::STOP;
}

void ScaleFriction(platform::Scene& scene, float scale) {
    if (scale == 1.0f) return;
    for (platform::GameObject* o : scene.Objects()) {
        if (!o || o->colliders.empty()) continue;
        for (auto& c : o->colliders) c.friction *= scale;
        o->CollidersChanged();
    }
}

void NoteApproach(const platform::Vec3& p, int lines, int columns, std::vector<Tap>& order, std::set<Tap>& seen) {
    const float s = 4.0f / static_cast<float>(columns);
    const float reach = (0.13f + kNearMargin) * s;
    const int c0 = static_cast<int>(std::floor((p.x - reach + 2.0f) / s));
    const int c1 = static_cast<int>(std::floor((p.x + reach + 2.0f) / s));
    const int l0 = static_cast<int>(std::floor((2.0f - (p.y + reach)) / s));
    const int l1 = static_cast<int>(std::floor((2.0f - (p.y - reach)) / s));
    std::vector<std::pair<float, Tap>> fresh;
    for (int l = std::max(0, l0); l <= std::min(lines - 1, l1); ++l) {
        for (int c = std::max(0, c0); c <= std::min(columns - 1, c1); ++c) {
            // A cell enters the order once, at its first approach, which is what lets SearchLevel
            // take the first open tile the donut met.
            if (seen.count({l, c})) continue;
            const float cx = ((c - columns * 0.5f) + 0.5f) * s, cy = 2.0f - (l + 0.5f) * s;
            fresh.push_back({std::hypot(cx - p.x, cy - p.y), {l, c}});
        }
    }
    std::sort(fresh.begin(), fresh.end());
    for (auto& [d, cell] : fresh) {
        seen.insert(cell);
        order.push_back(cell);
    }
}

}  // namespace

void SetTryAssets(const std::string& root) {
    // Content parsed from another root must not be reused; setting the same root again keeps it.
    if (root != gAssets) gContent.reset();
    gAssets = root;
}

std::string Perturbation::Name() const {
    std::ostringstream s;
    if (donutShift == 0 && frictionScale == 1 && waitFrames == 0) return "as laid out";
    // A wait is named alone. A shift of 0.02 with friction 0.9 reads "donut +0.02, friction x0.9".
    if (waitFrames != 0) return "roll after " + std::to_string(waitFrames) + " frames";
    if (donutShift != 0) s << "donut " << (donutShift > 0 ? "+" : "") << donutShift;
    if (frictionScale != 1) {
        if (donutShift != 0) s << ", ";
        s << "friction x" << frictionScale;
    }
    return s.str();
}

bool TapTiles(GameRunner& game, const std::vector<Tap>& taps, std::string& problem) {
    platform::GameObject* controller = game.engine().GetScene().Find("GameController");
    auto* bms = controller ? controller->GetBehaviour<BlockMovingScript>() : nullptr;
    if (!bms) {
        problem = "no board";
        return false;
    }
    for (auto [line, column] : taps) {
        // A tap names a place on the board, not a tile, so the slide before it has to finish
        // before the tile there is looked up.
        if (!WaitForRest(game)) {
            problem = "the tiles never came to rest";
            return false;
        }
        if (line < 0 || line >= bms->mSdLine || column < 0 || column >= bms->mSdColumn) {
            problem = "a tap outside the board";
            return false;
        }
        platform::GameObject* tile = bms->allocateDatas[line][column]->blockObject.get();
        if (!tile) {
            problem = "no tile to tap";
            return false;
        }
        const platform::Vec3 at = tile->WorldPosition();
        game.PressWorld({at.x, at.y}, platform::PointerInput::Press);
        // Press and release each get a frame of their own, so the game sees the button go down and
        // come up.
        game.Step(1);
        game.PressWorld({at.x, at.y}, platform::PointerInput::Release);
        game.Step(1);
    }
    // The last slide must end too: the callers go on to read the move counter, perturb the scene
    // or roll.
    if (!WaitForRest(game)) {
        problem = "the tiles never came to rest";
        return false;
    }
    return true;
}

bool PressRollButton(GameRunner& game, std::string& problem) {
    platform::GameObject* button = FindByName(game.engine().GetScene(), "RollButton_0_5(Clone)");
    if (!button) {
        problem = "no roll button";
        return false;
    }
    const platform::Vec3 at = button->WorldPosition();
    game.PressWorld({at.x, at.y}, platform::PointerInput::Press);
    game.Step(1);
    // No frame is stepped after the release; the caller's roll loop goes on from here.
    game.PressWorld({at.x, at.y}, platform::PointerInput::Release);
    return true;
}

// Gives a game whose level is built and scrambled, or null with the reason in problem. Settings
// live in memory, so no stored progress is read or changed.
std::unique_ptr<GameRunner> OpenLevel(int level, std::uint64_t seed, std::string& problem) {
    CommandLine cl;
    cl.headless = true;
    cl.seed = seed;
    cl.assets = gAssets;
    RunnerOverrides overrides;
    overrides.settings = platform::MakeMemorySettings();
    // The game goes on from the level after the last completed one, so level 0 needs -1 here.
    overrides.settings->SetInt("CompleteScene", level - 1);
    overrides.settings->SetInt("RemainLife", SCS::MAX_LIFE);
    // The checker plays as a player who has met every kind of piece: no card between it and the board.
    PieceCardScript::MarkAllMet(*overrides.settings);
    overrides.quietLog = true;
    // Every try reads the same files: they are parsed, and the scene's templates checked, once.
    if (!gContent) gContent = std::make_shared<platform::SharedContent>();
    overrides.content = gContent;
    auto game = std::make_unique<GameRunner>(cl, std::move(overrides));
    for (int i = 0; i < kPuzzleFrames && SCS::sGameStatus != SCS::MADE_PUZZLE; ++i) game->Step(1);
    // A finished puzzle is not enough: if the game opened some other level, the taps would be
    // played on the wrong board.
    if (SCS::sGameStatus != SCS::MADE_PUZZLE || SCS::sCurrentSceneNumber != level) {
        problem = "the puzzle was never ready";
        return nullptr;
    }
    return game;
}

// How far the try got shows in the outcome: ready is false if the level never opened, and end
// stays empty if the taps failed or no roll was asked for. The listener is declared before the
// game, so it outlives it.
TryOutcome PlayTry(const TryOptions& options) {
    TryOutcome out;
    StatusWatch listener;
    std::unique_ptr<GameRunner> opened = OpenLevel(options.level, options.seed, out.problem);
    if (!opened) return out;
    GameRunner& game = *opened;
    platform::Scene& scene = game.engine().GetScene();
    out.ready = true;
    const int movesBefore = SCS::sMoveCounter;
    if (!TapTiles(game, options.taps, out.problem)) return out;
    // The move counter runs down: 12 before the taps and 9 after them make 3 slides.
    out.slides = movesBefore - SCS::sMoveCounter;
    if (!options.roll) return out;

    if (options.perturbation.donutShift != 0) {
        if (platform::GameObject* donut = FindByName(scene, DonutsScript::kInstanceName)) {
            platform::Vec3 p = donut->WorldPosition();
            p.x += options.perturbation.donutShift * SCS::sUnitScale;
            donut->SetWorldPosition(p);
        }
    }
    ScaleFriction(scene, options.perturbation.frictionScale);
    // The wait runs on the perturbed scene and before the listener is armed, so it changes when
    // the roll starts but is no part of rollFrames.
    game.Step(options.perturbation.waitFrames);

    listener.Arm();
    if (!PressRollButton(game, out.problem)) return out;
    const int lines = SceneMakeScript::sSceneArray.at(options.level).blockArray.Lines();
    const int columns = SceneMakeScript::sSceneArray.at(options.level).blockArray.Columns();
    std::set<Tap> seen;
    bool tracked = false;
    float lastX = 0;
    for (int frame = 1; frame <= options.maxRollFrames; ++frame) {
        // Positions count only while the roll is on and no end has been heard, so whatever the
        // game does with the donut afterwards adds no approached cells and no sideways travel.
        if (listener.End().empty() && SCS::sGameStatus == SCS::GAME_START)
            if (platform::GameObject* donut = FindByName(scene, DonutsScript::kInstanceName)) {
                const platform::Vec3 p = donut->WorldPosition();
                NoteApproach(p, lines, columns, out.approached, seen);
                // Adds up movement in both directions: 0.2 to the left and 0.2 back make 0.4, not
                // 0. The first position seen only sets the starting point.
                if (tracked) out.sideways += std::fabs(p.x - lastX) / SCS::sUnitScale;
                tracked = true;
                lastX = p.x;
            }
        if (!listener.End().empty()) {
            out.rollFrames = frame;
            break;
        }
        game.Step(1);
    }
    if (listener.End().empty()) {
        // Tells a donut that ran out of frames from a press that did not start the roll, or a game
        // that has left that state.
        out.end = SCS::sGameStatus == SCS::GAME_START ? "still rolling" : "never rolled";
        out.rollFrames = options.maxRollFrames;
        return out;
    }
    out.end = listener.End();
    out.won = out.end == "BASKET_IN";
    out.frames = static_cast<long long>(game.engine().FrameCount());
    return out;
}

}  // namespace checker
