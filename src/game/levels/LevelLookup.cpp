/*
 * Gathers what is known of a level into one model::Level. TableEntry copies the layout out of the
 * table's arrays, and At adds the winning taps and marks from the coded entry, the pack or the
 * stored solutions. Current keeps one such result in shared state and looks again when the scene
 * number has moved. CodedTwinOf comes back here through TableEntry, so comparing layouts reads no
 * solutions.
 */
#include "game/levels/LevelLookup.h"

#include <memory>
#include <optional>
#include <string>

#include "game/editor/OwnLevelWins.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/CodedLevels.h"
#include "game/levels/CodedTwin.h"
#include "game/levels/LevelPacks.h"
#include "game/levels/SceneMakeScript.h"
#include "model/levels/Solutions.h"
#include "model/levels/SolutionsIndex.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Templates.h"

namespace {

using tapboard::Solution;

// The stored solutions, a level's entry read when that level is first looked up.
const Solution* StoredSolution(int index) {
    static std::unique_ptr<tapboard::SolutionsIndex> stored;
    static std::string path;
    if (!stored) {
        path = tapboard::SolutionsPath(platform::Engine::Current().GetTemplates().Root());
        try {
            stored = std::make_unique<tapboard::SolutionsIndex>(path);
        } catch (const std::exception& e) {
            platform::Log::Error(std::string("no hints: ") + e.what());
            // Sets the pointer after a failure too, so later lookups do not open the file or log
            // the failure again.
            stored = std::make_unique<tapboard::SolutionsIndex>("");
        }
        if (stored->Empty()) platform::Log::Error("no hints: no winning taps in " + path);
    }
    // A failure here costs only this lookup its taps; the index stays open for other levels.
    try {
        return stored->Find(index);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("no hints: ") + e.what());
        return nullptr;
    }
}

std::optional<model::Level>& Looked() {
    static std::optional<model::Level> level;
    return level;
}

}  // namespace

model::Level LevelLookup::TableEntry(int index) {
    using SMS = SceneMakeScript;
    model::Level level;
    level.index = index;
    level.pack = LevelPacks::PackOf(index);
    // In a pack whose first level is at table index 120, index 123 has number 3; outside a pack
    // the number is the table index.
    level.number = level.InPack() ? LevelPacks::NumberOf(index) : index;
    level.inTable = index >= 0 && index < static_cast<int>(SMS::sSceneArray.size());
    if (!level.inTable) return level;

    const Grid<SMS::BlockCell>& cells = SMS::sSceneArray[index].blockArray;
    level.table.board = Grid<model::Cell>(cells.Lines(), cells.Columns());
    for (int l = 0; l < cells.Lines(); ++l)
        for (int c = 0; c < cells.Columns(); ++c) level.table.board.at(l, c) = cells.at(l, c);
    level.table.donut = SMS::sDonutsPosion[index];
    level.table.basket = SMS::sBusketPosion[index];
    level.table.moves = SMS::sMoveCounter[index];
    level.table.taps = SMS::sPuzzleClickPosition[index].puzzleArray;
    return level;
}

model::Level LevelLookup::At(int index) {
    model::Level level = TableEntry(index);
    if (!level.inTable) return level;
    // This branch returns by itself, so the stored solutions are not asked about a coded level's
    // index.
    if (const CodedLevels::Entry* coded = CodedLevels::At(index)) {
        level.fromCode = !coded->daily;
        level.daily = coded->daily;
        level.codeId = coded->id;
        level.fewestSlides = coded->fewestSlides;
        // The first source that applies ends the search: the taps that came with the entry, then
        // the twin, then the player's own levels. A twin without known wins still counts, and the
        // own levels are then not tried.
        if (coded->winningTaps) {
            level.winKnown = true;
            level.winningTaps = *coded->winningTaps;
        } else if (const int twin = CodedTwinOf(index); twin >= 0) {
            // CodedLevels knows one table index at a time and the twin has a different one, so
            // this inner call takes the pack or stored branch and goes no deeper.
            const model::Level shipped = At(twin);
            level.winKnown = shipped.winKnown;
            level.winningTaps = shipped.winningTaps;
            level.known = shipped.known;
            // A mark that came with the entry is kept; only a negative one is filled in from the
            // twin.
            if (level.fewestSlides < 0) level.fewestSlides = shipped.fewestSlides;
        } else if (auto own = own_levels::OwnWinsOf(platform::Engine::Current().Settings(), level.table)) {
            level.winKnown = true;
            level.winningTaps = own->winningTaps;
            level.known = own->known;
        }
        return level;
    }
    if (level.InPack()) {
        if (const auto* taps = LevelPacks::WinningTaps(index)) {
            level.winKnown = true;
            level.winningTaps = *taps;
        }
        // Wins that were not searched for are left out, and the level then keeps the default mark.
        if (const auto* known = LevelPacks::KnownWinsOf(index); known && known->searched) {
            level.known = *known;
            level.fewestSlides = known->FewestSlides();
        }
    } else if (const Solution* found = StoredSolution(index)) {
        const Solution& stored = *found;
        level.winKnown = true;
        level.winningTaps = stored.taps;
        level.fewestSlides = stored.fewestSlides;
        level.known = stored.known;
    }
    return level;
}

// The reference points into the one kept level, so use it only until the next lookup or
// ResetStatics. Only the index is compared, which is why a table rebuilt under the same index
// needs ResetStatics first.
const model::Level& LevelLookup::Current() {
    if (!Looked() || Looked()->index != StatusControlScript::sCurrentSceneNumber)
        LookUpCurrent(StatusControlScript::sCurrentSceneNumber);
    return *Looked();
}

void LevelLookup::LookUpCurrent(int index) { Looked() = At(index); }

void LevelLookup::ResetStatics() { Looked().reset(); }
