/*
 * Judges the running game after a frame from its log, its global status, its scene and its stored
 * lives, and returns the first problem as a sentence. Referee::AfterFrame asks the StatusWatch
 * first, then checks the board, then the lives, and a later check runs only if the earlier ones
 * found nothing. The board and lives checks keep nothing between frames. The StatusWatch remembers
 * its place in the log, the last status and how long it has lasted, so it needs to be called once
 * per frame, in order.
 */
#include "reliability/support/GameInvariants.h"

#include <cmath>
#include <map>
#include <set>

#include "game/board/BlockMovingScript.h"
#include "game/board/BlockScript.h"
#include "game/flow/GameControlScript.h"
#include "game/levels/SceneMakeScript.h"

namespace reliability {
namespace {

using SCS = StatusControlScript;
using GSE = SCS::GSE;

// Compared with a tile's whole name, clone suffix included, while the tally of kinds uses names
// with the suffix taken off.
const char* const kEmptyTile = "SpaceBlock_0_2_4(Clone)";

std::string Cell(int line, int column) {
    return "(" + std::to_string(line) + "," + std::to_string(column) + ")";
}

// The template an instance was made from.
std::string TemplateOf(const std::string& instance) {
    const std::string clone = "(Clone)";
    // Takes off one suffix: "SpaceBlock_0_2_4(Clone)" gives "SpaceBlock_0_2_4". A name that is
    // nothing but the suffix is kept whole, so the result is never empty for a non-empty name.
    if (instance.size() > clone.size() && instance.compare(instance.size() - clone.size(), clone.size(), clone) == 0)
        return instance.substr(0, instance.size() - clone.size());
    return instance;
}

// Recounts from the tiles themselves, to hold against the running count in sMovingBlockCount.
int MovingTiles(platform::Scene& scene) {
    int moving = 0;
    for (platform::GameObject* o : scene.Objects()) {
        if (o->IsDestroyed()) continue;
        if (auto* block = o->GetBehaviour<BlockScript>(); block && block->movingCounter > 0) ++moving;
    }
    return moving;
}

// The statuses in which the board of a level is laid out and whole.
bool BoardInPlay(GSE status) {
    return status == SCS::ON_MAKING_PUZZLE || status == SCS::MADE_PUZZLE || status == SCS::GAME_START;
}

// Statuses that last until the player does something; all others must move on by themselves.
bool WaitsForPlayer(GSE status) {
    return status == SCS::MADE_PUZZLE || status == SCS::DONUTS_ZERO || status == SCS::GAME_END;
}

}  // namespace

std::string BoardProblem(platform::Scene& scene) {
    const int moving = MovingTiles(scene);
    // Checked in every status, even when the board itself is not.
    if (SCS::sMovingBlockCount != moving)
        return "the moving-tile count is " + std::to_string(SCS::sMovingBlockCount) + " but " +
               std::to_string(moving) + " tiles move";
    if (!BoardInPlay(SCS::sGameStatus)) return "";

    platform::GameObject* controller = scene.Find("GameController");
    auto* bms = controller ? controller->GetBehaviour<BlockMovingScript>() : nullptr;
    if (bms == nullptr) return "no board on GameController";
    const int level = SCS::sCurrentSceneNumber;
    // The level is a zero-based index into sSceneArray and must be in range before the lookup
    // below.
    if (level < 0 || level >= static_cast<int>(SceneMakeScript::sSceneArray.size()))
        return "level index " + std::to_string(level) + " is outside the level table";
    const auto& solved = SceneMakeScript::sSceneArray[level].blockArray;
    const int lines = solved.Lines(), columns = solved.Columns();
    // The loops below index the grid by the level's size, so the number of lines must match first;
    // the length of each line is checked as it is reached.
    if (bms->mSdLine != lines || bms->mSdColumn != columns || static_cast<int>(bms->allocateDatas.size()) != lines)
        return "the grid is " + std::to_string(bms->mSdLine) + "x" + std::to_string(bms->mSdColumn) + ", level " +
               std::to_string(level) + " is " + std::to_string(lines) + "x" + std::to_string(columns);

    // Tiles change cells during play, so their arrangement is not compared with the solved board,
    // only how many there are of each template.
    std::map<std::string, int> expectedKinds, kinds;
    std::set<platform::GameObject*> tiles;
    int empties = 0;
    // The board is 4 units wide whatever the level: 4 columns give cells of 1, 5 columns cells of
    // 0.8.
    const float unit = 4.0f / static_cast<float>(columns);
    for (int l = 0; l < lines; ++l) {
        if (static_cast<int>(bms->allocateDatas[l].size()) != columns) return "line " + std::to_string(l) + " is short";
        for (int c = 0; c < columns; ++c) {
            ++expectedKinds[SceneMakeScript::GetBlockName(solved.at(l, c).kind)];
            const auto& entry = bms->allocateDatas[l][c];
            platform::GameObject* tile = entry ? entry->blockObject.get() : nullptr;
            if (tile == nullptr || tile->IsDestroyed()) return "cell " + Cell(l, c) + " holds no live tile";
            if (!tiles.insert(tile).second) return tile->Name() + " is in two cells";
            ++kinds[TemplateOf(tile->Name())];
            if (tile->Name() == kEmptyTile) {
                ++empties;
                if (l != bms->mSpaceLine || c != bms->mSpaceColumn)
                    return "the empty tile is in " + Cell(l, c) + ", the grid says " +
                           Cell(bms->mSpaceLine, bms->mSpaceColumn);
            }
            // A sliding tile is between cells, so positions are checked only when the whole board
            // is at rest.
            if (moving == 0) {
                const platform::Vec3 at = tile->WorldPosition();
                const float x = ((static_cast<float>(c) - static_cast<float>(columns) * 0.5f) + 0.5f) * unit;
                const float y = 2.0f - (static_cast<float>(l) + 0.5f) * unit;
                // A refused tap wobbles its tile sideways, well inside its cell, for a moment.
                const auto* block = tile->GetBehaviour<BlockScript>();
                // The wider leeway is for x alone, 0.1 with cells of 1; y keeps the small
                // tolerance for float rounding even during a wobble.
                const float leeway = block != nullptr && block->IsShaking() ? 0.1f * unit : 1e-3f;
                if (std::fabs(at.x - x) > leeway || std::fabs(at.y - y) > 1e-3f)
                    return tile->Name() + " of cell " + Cell(l, c) + " stands at (" + std::to_string(at.x) + ", " +
                           std::to_string(at.y) + ") with nothing moving";
            }
        }
    }
    // Only a count of 0 gets here: with two empty tiles, one would be off the grid's empty cell
    // and reported above.
    if (empties != 1) return std::to_string(empties) + " empty tiles on the board";
    if (kinds != expectedKinds) return "the tile kinds differ from level " + std::to_string(level) + "'s";
    return "";
}

std::string LivesProblem(const platform::SettingsStore& store) {
    // Only the upper bound is checked, as lives may go below zero; a key not yet stored reads as 0
    // and passes.
    if (SCS::sRemainlifeCount > SCS::MAX_LIFE) return "lives at " + std::to_string(SCS::sRemainlifeCount);
    const int stored = store.GetInt("RemainLife", 0);
    if (stored > SCS::MAX_LIFE) return "stored lives at " + std::to_string(stored);
    return "";
}

// Answers for a single step between two statuses. Repeating a status is refused, except for
// DONUTS_LOOP, which is accepted from anywhere before the table is read.
bool StatusWatch::Allowed(GSE from, GSE to) {
    // The try-again control fails the try from wherever the game is.
    if (to == SCS::DONUTS_LOOP) return true;
    switch (from) {
        case SCS::BEFORE: return to == SCS::SCENE_META_DATA_MADE;
        case SCS::SCENE_META_DATA_MADE:
            return to == SCS::SCENE_DATA_MADE || to == SCS::DONUTS_ZERO || to == SCS::GAME_END;
        case SCS::SCENE_DATA_MADE: return to == SCS::ORIGINAL_ALLOCATED;
        case SCS::ORIGINAL_ALLOCATED: return to == SCS::ON_MAKING_PUZZLE;
        case SCS::ON_MAKING_PUZZLE: return to == SCS::MADE_PUZZLE;
        // The level select leaves a puzzle before its roll for another level.
        case SCS::MADE_PUZZLE: return to == SCS::GAME_START || to == SCS::GO_TO_NEXT;
        case SCS::GAME_START:
            return to == SCS::DONUTS_SLEEP || to == SCS::DONUTS_FALL || to == SCS::BASKET_IN;
        case SCS::DONUTS_SLEEP:
        case SCS::DONUTS_FALL:
        case SCS::DONUTS_LOOP: return to == SCS::GO_TO_NEXT || to == SCS::DONUTS_ZERO;
        case SCS::DONUTS_ZERO:
            // A video's outcome, or the refill-time board once a life is back.
            return to == SCS::ADS_REWARDED || to == SCS::ADS_SKIPPED || to == SCS::ADS_FAILED || to == SCS::GO_TO_NEXT;
        case SCS::ADS_REWARDED: return to == SCS::GO_TO_NEXT;
        case SCS::ADS_SKIPPED:
        case SCS::ADS_FAILED: return to == SCS::DONUTS_ZERO;
        // No case lists this status as a target, so entering it is already reported as a bad
        // change.
        case SCS::ADS_REFUSED: return false;
        case SCS::BASKET_IN: return to == SCS::GO_TO_NEXT;
        case SCS::GO_TO_NEXT: return to == SCS::ALL_CLEARED || to == SCS::GAME_END;
        // Despite its name, this status is also the way back to a level: it leads to
        // SCENE_META_DATA_MADE, where the next one starts loading.
        case SCS::ALL_CLEARED: return to == SCS::SCENE_META_DATA_MADE;
        // A pack chosen on the final screen (or a level in the level select) goes on to a level.
        case SCS::GAME_END: return to == SCS::ALL_CLEARED;
    }
    return false;
}

std::string StatusWatch::AfterFrame(const std::vector<std::string>& log) {
    // Built once by walking the enum as integers, so the values from BEFORE to GAME_END must have
    // no gaps; seen_ is sized on the same range.
    static const std::map<std::string, GSE> byName = [] {
        std::map<std::string, GSE> names;
        for (int s = SCS::BEFORE; s <= SCS::GAME_END; ++s) names[SCS::StatusName(static_cast<GSE>(s))] = static_cast<GSE>(s);
        return names;
    }();
    const std::string prefix = "status:";
    bool changed = false;
    // A frame may log several changes; each is judged against the one before it, so a status
    // passed through within a frame is not missed. An early return leaves read_ on the offending
    // line, and another call would report it again.
    for (; read_ < log.size(); ++read_) {
        const std::string& line = log[read_];
        // A scene opened afresh (the editor, or the game's scene again) starts from no status.
        if (line.rfind("scene: ", 0) == 0) {
            // The reset does not go through Allowed, which has no step back to BEFORE, and it is
            // not marked in seen_.
            current_ = SCS::BEFORE;
            changed = true;
            continue;
        }
        if (line.rfind(prefix, 0) != 0) continue;
        auto found = byName.find(line.substr(prefix.size()));
        if (found == byName.end()) return "unknown status in \"" + line + "\"";
        if (!Allowed(current_, found->second))
            return std::string("status went from ") + SCS::StatusName(current_) + " to " + SCS::StatusName(found->second);
        current_ = found->second;
        seen_[current_] = true;
        changed = true;
    }
    // Catches a status that was changed without being logged.
    if (SCS::sGameStatus != current_)
        return std::string("the status is ") + SCS::StatusName(SCS::sGameStatus) + " but the last change logged was " +
               SCS::StatusName(current_);
    // The frame of a change counts as 0. With the default limit of 90 * 60 = 5400, the problem is
    // reported on the 5401st frame after it.
    framesInStatus_ = changed ? 0 : framesInStatus_ + 1;
    if (!WaitsForPlayer(current_) && current_ != SCS::BEFORE && framesInStatus_ > stuckFrames_)
        return std::string("stuck in ") + SCS::StatusName(current_) + " for " + std::to_string(framesInStatus_) + " frames";
    return "";
}

}  // namespace reliability

#include "reliability/support/GameUnderTest.h"

namespace reliability {

namespace {

// The registered pieces still in the scene, where they are: what a wait for them waits on.
std::string LivePieces(platform::Scene& scene) {
    platform::GameObject* controller = scene.Find("GameController");
    auto* gcs = controller ? controller->GetBehaviour<GameControlScript>() : nullptr;
    if (gcs == nullptr) return "";
    std::string pieces;
    for (const auto& piece : gcs->allPieces) {
        if (platform::GameObject* o = piece.get()) {
            const platform::Vec3 at = o->WorldPosition();
            pieces += " " + o->Name() + "@(" + std::to_string(at.x) + "," + std::to_string(at.y) + ")";
        }
    }
    // Starts with "; " because the caller appends it straight to its sentence; with no piece left
    // it adds nothing.
    return pieces.empty() ? "" : "; pieces still there:" + pieces;
}

}  // namespace

std::string Referee::AfterFrame(GameUnderTest& game) {
    std::string problem = status_.AfterFrame(game.Log().Lines());
    // Relies on the wording of StatusWatch::AfterFrame: if its message no longer began with
    // "stuck", the pieces would be left out.
    if (!problem.empty() && problem.rfind("stuck", 0) == 0) problem += LivePieces(game.Engine().GetScene());
    if (problem.empty()) problem = BoardProblem(game.Engine().GetScene());
    if (problem.empty()) problem = LivesProblem(game.Engine().Settings());
    return problem;
}

}  // namespace reliability
